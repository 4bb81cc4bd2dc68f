// Set-up and linkage solution of the Allan straight-link model. The solver starts both
// relaxations from the state the call before left, so every test calls it in a fixed order
// from a fresh set-up.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/revolution.h"
#include "tuv1_fixture.h"

namespace {

using geartest::RowText;
using geartest::Tuv1Test;
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180 / kPi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(Tuv1Test, StartUpAndSetUp) {
  EXPECT_DOUBLE_EQ(M().aCAJ, -M().aCAE);
  EXPECT_DOUBLE_EQ(C().BobbinWidth, 0.2);
  EXPECT_DOUBLE_EQ(C().PortWidth, 0.125);

  EXPECT_DOUBLE_EQ(R().V.X, -5.8);
  EXPECT_EQ(R().V.Y, 0.0);
  EXPECT_EQ(R().R.X, -3.5);
  EXPECT_EQ(R().R.Y, -1.0);
  EXPECT_EQ(R().G0.X, -7.0);
  EXPECT_EQ(R().G0.Y, 0.0);
  EXPECT_DOUBLE_EQ(R().LinkTol, 0.00125);
  EXPECT_DOUBLE_EQ(R().LinkAng, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(R().LinkAcross, 2 * kPi);
  EXPECT_EQ(R().LinkShift, 0.0);
  EXPECT_EQ(R().MarkSize, 1.0);
  // Every moving joint is parked at O until the first solution.
  for (const geom::Point& P : {R().G, R().C, R().E, R().J, R().F, R().K, R().B, R().M, R().L,
                               R().T, R().U, R().Q1, R().Q2})
    EXPECT_TRUE(P.X == 0 && P.Y == 0);
  // The set-up reports nothing, and the start-up wrote nothing.
  const gearcommon::SetupReport Report = tuv1::SetupGear();
  EXPECT_TRUE(Report.AtCursor.empty() && Report.Rows.empty() && Report.Row == 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(row), std::string(80, ' ')) << row;
}

TEST_F(Tuv1Test, ReversingLeverTurnsWithTheGear) {
  for (double g : {1.0, 0.0, -1.0, 2.0}) {
    tuv1::CalcGear(0, g);
    const double t = 25 * g / kDeg;
    EXPECT_NEAR(R().L.X, -3.5 + 0.5 * std::cos(t), 1e-12) << g;
    EXPECT_NEAR(R().L.Y, -1.0 + 0.5 * std::sin(t), 1e-12) << g;
    EXPECT_NEAR(R().T.X, -3.5 - 0.5 * std::cos(t), 1e-12) << g;
    EXPECT_NEAR(R().T.Y, -1.0 - 0.5 * std::sin(t), 1e-12) << g;
  }
  tuv1::CalcGear(0, 1);
  EXPECT_NEAR(std::atan2(R().L.Y - R().R.Y, R().L.X - R().R.X) * kDeg, 25, 1e-9);
  EXPECT_NEAR(std::atan2(R().T.Y - R().R.Y, R().T.X - R().R.X) * kDeg + 360, 205, 1e-9);
}

TEST_F(Tuv1Test, FirstSolutionsFromTheSetUp) {
  tuv1::CalcGear(0, 1);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_EQ(tuv1::S.LinkPasses, 4);
  EXPECT_NEAR(R().LinkAng * kDeg, 265.17, 5e-3);
  EXPECT_NEAR(R().LinkShift, 0.146, 5e-4);
  EXPECT_EQ(tuv1::S.RodPasses, 2);
  EXPECT_NEAR(R().V.X, -5.999, 5e-4);
  EXPECT_EQ(R().V.Y, 0.0);
  EXPECT_NEAR(C().ValveDispRaw, -0.109, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
  EXPECT_TRUE(C().FailureReport.empty());
  // The crank points from the axle to the cylinder; the gudgeon is at its back dead centre.
  EXPECT_NEAR(R().C.X, -1.0, 1e-12);
  EXPECT_NEAR(R().G.X, -7.0, 1e-12);
  EXPECT_NEAR(tuv1::Definition().PistonPercent(), 0.0, 1e-9);
  // The linkage closes: rods, links and the die block on the slot line.
  const double Tol = R().LinkTol;
  EXPECT_NEAR(geom::Distance(R().M, R().L), M().LM, 1e-9);
  EXPECT_NEAR(geom::Distance(R().E, R().F), M().EF, Tol);
  EXPECT_NEAR(geom::Distance(R().J, R().K), M().JK, Tol);
  EXPECT_NEAR(geom::Distance(R().T, R().U), M().TU, 1e-9);
  EXPECT_NEAR(geom::Distance(R().B, R().V), M().BV, 1e-9);
  const double cross = (R().Q2.X - R().Q1.X) * (R().B.Y - R().Q1.Y) -
                       (R().Q2.Y - R().Q1.Y) * (R().B.X - R().Q1.X);
  EXPECT_NEAR(cross, 0, 1e-9);

  // Again with the same arguments: one pass each, a result within the tolerance.
  const double First = C().ValveDispRaw;
  tuv1::CalcGear(0, 1);
  EXPECT_EQ(tuv1::S.LinkPasses, 1);
  EXPECT_EQ(tuv1::S.RodPasses, 1);
  EXPECT_LT(std::fabs(C().ValveDispRaw - First), R().LinkTol);
  EXPECT_NE(C().ValveDispRaw, First);  // it did start from where the first call ended

  // A new set-up starts the relaxations afresh: the first call's figures again.
  tuv1::SetupGear();
  tuv1::CalcGear(0, 1);
  EXPECT_EQ(C().ValveDispRaw, First);
  EXPECT_EQ(tuv1::S.LinkPasses, 4);
}

TEST_F(Tuv1Test, SweepsOverTheGearRangeSettleInFewPasses) {
  int MaxLink = 0, MaxRod = 0;
  for (int gi = -10; gi <= 10; ++gi) {
    tuv1::SetupGear();
    for (int i = 0; i <= 360; ++i) {
      tuv1::CalcGear(i * kPi / 180, gi / 10.0);
      ASSERT_FALSE(C().SolutionFailed) << gi << " " << i;
      MaxLink = std::max(MaxLink, tuv1::S.LinkPasses);
      MaxRod = std::max(MaxRod, tuv1::S.RodPasses);
    }
  }
  EXPECT_LE(MaxLink, 8);
  EXPECT_LE(MaxRod, 4);
  std::printf("passes, most over 21 gears x 361 steps: link %d, valve rod %d\n", MaxLink, MaxRod);
}

// Every way the linkage can fail to close: the report, the flag, the last good solution kept
// whole, and the relaxation state finite.
TEST_F(Tuv1Test, FailuresKeepTheLastGoodSolution) {
  struct Case {
    const char* what;
    void (*spoil)(tuv1::ModelBlock&);
    const char* report;
    bool BeforeLinkPasses;  // the failure comes before the link relaxation's first pass
    bool Crank = true;      // the crank side is placed: the gudgeon where the sound model puts it
  } cases[] = {
      {"connecting rod cannot reach the piston line",
       [](tuv1::ModelBlock& m) { m.Common.WheelLift = 10; }, "\aCannot get G", true, false},
      {"no piston line (G0 at O)", [](tuv1::ModelBlock& m) { m.CG = -m.AC; }, "\aCannot get G",
       true, false},
      {"huge crank", [](tuv1::ModelBlock& m) { m.AC = 1e300; }, "\aCannot get G", true, false},
      {"negative crank throw", [](tuv1::ModelBlock& m) { m.AC = -5; }, "\aCannot get G", true,
       false},
      {"crank throw 0", [](tuv1::ModelBlock& m) { m.AC = 0; }, "\aCannot get G", true, false},
      {"lifting link too short", [](tuv1::ModelBlock& m) { m.LM = 0.01; }, "\aCannot get M",
       false},
      {"infinite eccentric rod", [](tuv1::ModelBlock& m) { m.EF = kInf; }, "\aCannot get M",
       false},
      {"NaN eccentric throw", [](tuv1::ModelBlock& m) { m.AE = kNaN; }, "\aCannot get M", false,
       false},
      {"rod pins level", [](tuv1::ModelBlock& m) { m.KMy = m.FMy; }, "\aCannot turn link", true},
      {"rod pins level within rounding",
       [](tuv1::ModelBlock& m) { m.KMy = m.FMy + 1e-300; }, "\aCannot turn link", true},
      {"port spacing 0", [](tuv1::ModelBlock& m) { m.Common.PortSpacing = 0; },
       "\aCannot settle M", true},
      {"port spacing negative", [](tuv1::ModelBlock& m) { m.Common.PortSpacing = -1.25; },
       "\aCannot settle M", true},
      {"port spacing NaN", [](tuv1::ModelBlock& m) { m.Common.PortSpacing = kNaN; },
       "\aCannot settle M", true},
      {"lift link too short", [](tuv1::ModelBlock& m) { m.TU = 0.01; }, "Cannot get U\a",
       false},
      {"die block at the lift link pin", [](tuv1::ModelBlock& m) { m.BU = m.BV; },
       "Cannot get U\a", false},
      {"NaN slot offset", [](tuv1::ModelBlock& m) { m.BMx = kNaN; }, "\aCannot get B", false},
      {"valve line out of reach", [](tuv1::ModelBlock& m) { m.GVy = 3; m.BU = -1; },
       "\aCannot get V", false},
  };
  const double Angles[3] = {0.0, 1.0, 4.0};
  for (const Case& c : cases) {
    Start("");
    geom::Point SoundG[3];
    for (int i = 0; i < 3; ++i) {
      tuv1::CalcGear(Angles[i], 1);
      SoundG[i] = R().G;
    }
    tuv1::CalcGear(0.5, 1);
    ASSERT_FALSE(C().SolutionFailed);
    const double GoodDisp = C().ValveDisp, GoodRaw = C().ValveDispRaw;
    c.spoil(M());
    tuv1::SetupGear();
    const tuv1::RunTime Fresh = R();
    for (int i = 0; i < 3; ++i) {
      const double a = Angles[i];
      tuv1::Model().CalcGear(a, 1);
      EXPECT_TRUE(tuv1::Model().LastSolutionFailed()) << c.what << " " << a;
      ASSERT_EQ(C().FailureReport, std::vector<std::string>{c.report}) << c.what << " " << a;
      EXPECT_EQ(C().FailurePauseMs, 1000);
      if (c.BeforeLinkPasses) {
        EXPECT_EQ(tuv1::S.LinkPasses, 0) << c.what;
      }
      EXPECT_LE(tuv1::S.LinkPasses, tuv1::kMaxPasses);
      EXPECT_LE(tuv1::S.RodPasses, tuv1::kMaxPasses);
      // The gudgeon takes the crank angle where it can, the link once it has settled (the
      // failures of the valve-rod relaxation); the valve eye is the one the set-up left (the
      // last good solution of this model).
      const std::string Report = c.report;
      const bool LinkSettled = Report == "Cannot get U\a" || Report == "\aCannot get V";
      EXPECT_EQ(R().G.X, c.Crank ? SoundG[i].X : Fresh.G.X) << c.what << " " << a;
      EXPECT_EQ(R().M.X == Fresh.M.X, !LinkSettled) << c.what;
      EXPECT_EQ(R().V.X, Fresh.V.X) << c.what;
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
      EXPECT_EQ(C().ValveDispRaw, GoodRaw) << c.what;
      EXPECT_TRUE(std::isfinite(R().LinkAng) && std::isfinite(R().LinkShift)) << c.what;
      EXPECT_EQ(R().LinkAcross, R().LinkAng + kPi / 2) << c.what;
    }
    // A non-finite relaxation puts back the angle and shift it started from.
    if (std::string(c.what).find("NaN eccentric") == 0 ||
        std::string(c.what).find("infinite") == 0) {
      EXPECT_EQ(R().LinkAng, Fresh.LinkAng);
      EXPECT_EQ(R().LinkShift, Fresh.LinkShift);
    }
  }
}

TEST_F(Tuv1Test, FailureKeepsTheJointsBeforeTheFailingStep) {
  tuv1::CalcGear(0.5, 1);
  tuv1::CalcGear(1.5, 1);
  const tuv1::RunTime Sound = R();
  Start("");
  tuv1::CalcGear(0.5, 1);
  const tuv1::RunTime Good = R();
  M().TU = 0.01;  // takes effect without a set-up: the valve-rod relaxation fails
  tuv1::CalcGear(1.5, 1);
  ASSERT_TRUE(C().SolutionFailed);
  // The lever, the crank side and the settled link are new; the valve-rod relaxation's
  // joints and the valve eye are those of the last good solution.
  for (auto [P, Q] : {std::pair{R().C, Sound.C}, {R().G, Sound.G}, {R().L, Sound.L},
                      {R().E, Sound.E}, {R().M, Sound.M}, {R().Q1, Sound.Q1},
                      {R().U, Good.U}, {R().B, Good.B}, {R().V, Good.V}})
    EXPECT_TRUE(P.X == Q.X && P.Y == Q.Y) << P.X << " " << Q.X;
  EXPECT_NE(R().G.X, Good.G.X);
  // The link relaxation had settled at the new crank angle: it keeps its corrections.
  EXPECT_EQ(R().LinkAng, Sound.LinkAng);
  EXPECT_NE(R().LinkAng, Good.LinkAng);
  M().TU = 1.0;
  tuv1::CalcGear(1.5, 1);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(C().FailureReport.empty());
}

TEST_F(Tuv1Test, ValveRodRelaxationIsCappedNearTheLimitOfClosure) {
  // Far past full backward gear the relaxation creeps; the cap ends it as a failure.
  int Capped = 0, Failed = 0;
  for (int i = 0; i <= 360; ++i) {
    tuv1::CalcGear(i * kPi / 180, -3.5);
    if (!C().SolutionFailed) continue;
    ++Failed;
    if (C().FailureReport == std::vector<std::string>{"Cannot settle V\a"}) {
      EXPECT_EQ(tuv1::S.RodPasses, tuv1::kMaxPasses);
      ++Capped;
    }
  }
  EXPECT_GT(Capped, 0);
  EXPECT_LT(Failed, 361);
}

TEST_F(Tuv1Test, FailedSweepShowsOneEndedReportAndCountsEveryStep) {
  state::Global.SolutionSteps = 60;
  C().PortSpacing = 0;
  tuv1::SetupGear();
  plat::GotoXY(1, 5);
  const int Bells = plat::BellCount();
  const long long Before = backend::HeadlessClockMs();
  shell::StepArray A{}, P{}, V{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  tuv1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Ev.FailedSteps, 61);
  // One report (its bell) and one pause of a second for the whole sweep.
  EXPECT_EQ(plat::BellCount(), Bells + 1);
  const long long Paused = backend::HeadlessClockMs() - Before;
  EXPECT_GE(Paused, 1000);
  EXPECT_LT(Paused, 2000);

  // Single solutions: a report and a pause each.
  const long long Before2 = backend::HeadlessClockMs();
  tuv1::Model().CalcGear(0, 1);
  tuv1::Model().CalcGear(0, 1);
  EXPECT_EQ(plat::BellCount(), Bells + 3);
  EXPECT_GE(backend::HeadlessClockMs() - Before2, 2000);
}

}  // namespace
