// Set-up and linkage solution of the Baker model: the example's figures, the relaxation, the
// backlash, and every way the linkage can fail to close.
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/report.h"
#include "gears/common/solve.h"
#include "platform/backend/headless.h"
#include "pib1_fixture.h"
#include "shell/events.h"

namespace {

using geartest::Pib1Test;
using geom::Point;
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180 / kPi;

void ExpectAt(const Point& P, double X, double Y, double Tol = 1e-9) {
  EXPECT_NEAR(P.X, X, Tol);
  EXPECT_NEAR(P.Y, Y, Tol);
}

bool Same(const Point& A, const Point& B) { return A.X == B.X && A.Y == B.Y; }

TEST_F(Pib1Test, StartUpState) {
  EXPECT_EQ(C().InsideAdm, 1.0);
  EXPECT_DOUBLE_EQ(C().BobbinWidth, 0.2);
  EXPECT_DOUBLE_EQ(C().PortWidth, 0.125);
  EXPECT_DOUBLE_EQ(C().BobbinSpacing / 2 + C().BobbinWidth, 0.75);
  EXPECT_DOUBLE_EQ(C().PortSpacing / 2 + C().PortWidth, 0.75);
  EXPECT_EQ(C().Clearance, 10.0);
}

TEST_F(Pib1Test, SetupFixesThePivotsAndParksTheJoints) {
  ExpectAt(R().O, 0, 0, 0);
  ExpectAt(R().A, 0, 0, 0);
  ExpectAt(R().P, -8.797, 3.552, 1e-12);
  ExpectAt(R().L, -7.8, 2.1, 1e-12);
  ExpectAt(R().G0, -12.733, 0, 1e-12);
  EXPECT_NEAR(R().XZ, 2.7059, 5e-5);
  EXPECT_NEAR(R().SickleSkew * kDeg, 3.772, 5e-4);
  EXPECT_NEAR(R().BellTol, 0.0031, 1e-12);
  EXPECT_EQ(R().MarkSize, 1.233);

  // The moving joints go back to O; R keeps the last solution's place; wheel lift and
  // displacement move the axle alone.
  pib1::CalcGear(1.0, 1.0);
  const Point R0 = R().R;
  C().WheelLift = 0.2;
  C().WheelDisplacement = -0.1;
  EXPECT_TRUE(pib1::SetupGear().AtCursor.empty());
  ExpectAt(R().A, -0.1, 0.2, 0);
  ExpectAt(R().P, -8.797, 3.552, 1e-12);
  ExpectAt(R().G0, -12.733, 0, 1e-12);
  for (const Point* J : {&R().G, &R().C, &R().E, &R().D, &R().U, &R().V, &R().T, &R().B,
                         &R().Z, &R().Y, &R().X})
    ExpectAt(*J, 0, 0, 0);
  EXPECT_TRUE(Same(R().R, R0));
}

TEST_F(Pib1Test, ExampleSolutionAtCrankAngleZero) {
  pib1::CalcGear(0, 1.0);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(C().FailureReport.empty());
  ExpectAt(R().C, -1.233, 0, 1e-12);
  ExpectAt(R().G, -12.733, 0, 1e-9);  // at G0
  ExpectAt(R().D, -12.733, -0.5, 1e-9);
  EXPECT_EQ(pib1::S.LastPasses, 3);
  EXPECT_NEAR(pib1::S.LastBeta * kDeg, -16.44, 5e-3);
  EXPECT_NEAR(C().ValveDispRaw, -0.109, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
  // The linkage closes: every link at its length, the pins on their lines.
  const pib1::ModelBlock& m = M();
  const pib1::RunTime& r = R();
  EXPECT_NEAR(geom::Distance(r.Y, r.R), m.RY, r.BellTol);
  EXPECT_NEAR(geom::Distance(r.E, r.X), m.EX, 1e-9);
  EXPECT_NEAR(geom::Distance(r.Z, r.X), r.XZ, 1e-9);
  EXPECT_NEAR(geom::Distance(r.Z, r.Y), m.YZ, 1e-9);
  EXPECT_NEAR(geom::Distance(r.P, r.Z), m.PZ, 1e-9);
  EXPECT_NEAR(geom::Distance(r.P, r.B), m.BP, 1e-9);
  EXPECT_NEAR(geom::Distance(r.B, r.T), m.BT, 1e-9);
  EXPECT_NEAR(geom::Distance(r.T, r.U), m.UV + m.TV, 1e-9);
  EXPECT_NEAR(geom::Distance(r.D, r.U), m.DU, 1e-9);
  EXPECT_NEAR(r.T.Y, m.GVy + m.TV, 1e-9);
  EXPECT_NEAR(r.V.Y, m.GVy, 1e-12);
  EXPECT_NEAR(geom::Distance(r.L, r.R), m.LR, 1e-12);
  EXPECT_NEAR(geom::Distance(r.A, r.E), m.AE, 1e-12);
}

TEST_F(Pib1Test, TheYokeTurnsWithTheGear) {
  for (const auto& [Gear, Degrees] : {std::pair{1.0, 106.5}, {-1.0, 66.5}, {0.0, 86.5}}) {
    pib1::CalcGear(0.3, Gear);
    EXPECT_NEAR(geom::ArcTanXY(R().R.X - R().L.X, R().R.Y - R().L.Y) * kDeg, Degrees, 1e-9);
  }
}

TEST_F(Pib1Test, RelaxationPassesOverTheGearRange) {
  // The example settles within 4 passes at full gear; no gear within -1 to 1 fails, and a
  // solution that settles at any gear within -2 to 2 needs at most 20 passes: far from the
  // pass limit.
  int MaxFull = 0, MaxAny = 0;
  for (int i = 0; i < 360; i += 3) {
    pib1::CalcGear(i / kDeg, 1.0);
    ASSERT_FALSE(C().SolutionFailed) << i;
    MaxFull = std::max(MaxFull, pib1::S.LastPasses);
    for (int k = -20; k <= 20; ++k) {
      pib1::CalcGear(i / kDeg, k / 10.0);
      if (std::abs(k) <= 10) {
        ASSERT_FALSE(C().SolutionFailed) << i << " " << k;
      }
      if (!C().SolutionFailed) MaxAny = std::max(MaxAny, pib1::S.LastPasses);
    }
  }
  EXPECT_LE(MaxFull, 4);
  EXPECT_GE(MaxFull, 3);
  EXPECT_LE(MaxAny, 20);
}

TEST_F(Pib1Test, BacklashDeadBand) {
  // With the valve reference moved, the same linkage gives the raw values 0, 0.05, 0.2, 0.15.
  pib1::CalcGear(0, 1.0);
  const double V0 = R().V.X;
  C().HalfBacklash = 0.1;
  C().ValveDispLast = 0;
  const double Raw[] = {0.0, 0.05, 0.20, 0.15}, Valve[] = {0.0, 0.0, 0.10, 0.10};
  for (int i = 0; i < 4; ++i) {
    M().AdjustValvePosition = V0 - Raw[i];
    pib1::CalcGear(0, 1.0);
    EXPECT_NEAR(C().ValveDispRaw, Raw[i], 1e-12) << i;
    EXPECT_NEAR(C().ValveDisp, Valve[i], 1e-12) << i;
    EXPECT_EQ(C().ValveDispLast, C().ValveDisp);
  }
}

TEST_F(Pib1Test, WithoutAnUpperSickleYLiesOnZ) {
  M().YZ = 0;
  pib1::SetupGear();
  pib1::CalcGear(0.5, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(Same(R().Y, R().Z));
  EXPECT_NEAR(geom::Distance(R().Z, R().R), M().RY, R().BellTol);
}

// A failed solution: the flag, the report, the valve values of the last good solution, and
// which joints moved.
struct FailCase {
  const char* Name;
  std::function<void(pib1::ModelBlock&)> Change;
  double Angle, Gear;
  std::vector<std::string> Report;
  bool EarlierJointsMove;  // R, C, G, D, E solved before the failing step
  bool ZMoves;
  bool CrankPinMoves = false;  // C placed, the gudgeon not
};

TEST_F(Pib1Test, EveryFailureKeepsTheLastGoodSolution) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string Sickle = "\x07" "Error  -2 in CalcGear: Ecc rod cannot reach Sickle";
  const std::string Radius = "\x07" "Error   0 in CalcGear: Radius bar cannot reach Sickle";
  const FailCase Cases[] = {
      {"eccentric rod too short", [](pib1::ModelBlock& m) { m.EX = 4; }, 1.0, 1.0,
       {Sickle, "XZ,EX    2.706   4.000"}, true, true},
      {"eccentric rod too long", [](pib1::ModelBlock& m) { m.EX = 40; }, 1.0, 1.0,
       {"\x07" "Error  -3 in CalcGear: Ecc rod cannot reach Sickle", "XZ,EX    2.706  40.000"},
       true, true},
      {"valve rod short of the lever's top line", [](pib1::ModelBlock& m) { m.BT = 0.1; }, 1.0,
       1.0, {"\x07" "Error   0 in CalcGear: No soln for Top of comb lever"}, true, true},
      {"union link short of the lever", [](pib1::ModelBlock& m) { m.DU = 0.01; }, 1.0, 1.0,
       {"\x07" "Error  -2 in CalcGear: No soln for Bop of comb lever"}, true, true},
      {"lever without length", [](pib1::ModelBlock& m) { m.UV = -m.TV; }, 1.0, 1.0,
       {"\x07" "Error   0 in CalcGear: No soln for Bop of comb lever"}, true, true},
      {"radius bar of length 0", [](pib1::ModelBlock& m) { m.RY = 0; }, 1.0, 1.0,
       {Radius, "RY,PZ    0.000   1.118"}, true, true},
      {"radius bar that cannot close", [](pib1::ModelBlock&) {}, 13 * 2 * kPi / 60, -2.0,
       {Radius, "RY,PZ    1.240   1.118"}, true, true},
      {"bell crank without upper arm", [](pib1::ModelBlock& m) { m.PZ = 0; }, 1.0, 1.0,
       {Radius, "RY,PZ    1.240   0.000"}, true, true},
      {"connecting rod short of the piston line", [](pib1::ModelBlock& m) { m.CG = 0.5; },
       kPi / 2, 1.0, {"\x07" "Error   0 in CalcGear: No soln for Gudgeon"}, false, false, true},
      {"gear not a number", [](pib1::ModelBlock&) {}, 1.0, nan,
       {"\x07" "Error   0 in CalcGear: No finite soln"}, false, false},
      {"crank angle not finite", [](pib1::ModelBlock&) {}, std::numeric_limits<double>::infinity(),
       1.0, {"\x07" "Error   0 in CalcGear: No finite soln"}, false, false},
      {"eccentric far beyond the sickle", [](pib1::ModelBlock& m) { m.AE = 1e200; m.EX = 1e200; },
       1.0, 1.0, {Sickle, "XZ,EX    2.706" + gearcommon::Fixed(1e200, 8, 3)}, true, true},
  };
  for (const FailCase& c : Cases) {
    Start("");
    pib1::CalcGear(0.4, 1.0);  // the last good solution
    ASSERT_FALSE(C().SolutionFailed);
    const double Disp = C().ValveDisp, Raw = C().ValveDispRaw, Last = C().ValveDispLast;
    c.Change(M());
    pib1::SetupGear();
    const pib1::RunTime Parked = R();
    pib1::CalcGear(c.Angle, c.Gear);
    EXPECT_TRUE(C().SolutionFailed) << c.Name;
    EXPECT_TRUE(pib1::Model().LastSolutionFailed()) << c.Name;
    EXPECT_EQ(C().FailureReport, c.Report) << c.Name;
    EXPECT_EQ(C().FailurePauseMs, 5000);
    EXPECT_EQ(C().ValveDisp, Disp) << c.Name;
    EXPECT_EQ(C().ValveDispRaw, Raw) << c.Name;
    EXPECT_EQ(C().ValveDispLast, Last) << c.Name;
    EXPECT_TRUE(gearcommon::AllFinite({R().G, R().C, R().E, R().D, R().U, R().V, R().T, R().B,
                                       R().Z, R().Y, R().X, R().R}))
        << c.Name;
    // The joints after the failing step stay where they were (parked by the set-up).
    EXPECT_TRUE(Same(R().V, Parked.V) && Same(R().U, Parked.U)) << c.Name;
    EXPECT_EQ(!Same(R().C, Parked.C), c.EarlierJointsMove || c.CrankPinMoves) << c.Name;
    EXPECT_EQ(!Same(R().G, Parked.G), c.EarlierJointsMove) << c.Name;
    EXPECT_EQ(!Same(R().Z, Parked.Z), c.ZMoves) << c.Name;
  }
}

TEST_F(Pib1Test, FailuresLeaveTheJointsTheirStepsReached) {
  // The eccentric rod cannot reach the sickle: Z of the failing pass, X and Y of before.
  pib1::CalcGear(0.4, 1.0);
  const pib1::RunTime Good = R();
  M().EX = 4;
  pib1::CalcGear(1.0, 1.0);
  EXPECT_FALSE(Same(R().C, Good.C));
  EXPECT_TRUE(Same(R().Z, gearcommon::Pt(R().P.X + M().PZ, R().P.Y)));  // beta 0: first pass
  EXPECT_TRUE(Same(R().X, Good.X) && Same(R().Y, Good.Y) && Same(R().B, Good.B));
  // The valve rod cannot reach the lever's line: Z, X, Y and B new, T and on old.
  Start("");
  pib1::CalcGear(0.4, 1.0);
  const pib1::RunTime Good2 = R();
  M().BT = 0.1;
  pib1::CalcGear(1.0, 1.0);
  EXPECT_FALSE(Same(R().X, Good2.X) || Same(R().Y, Good2.Y) || Same(R().B, Good2.B));
  EXPECT_TRUE(Same(R().T, Good2.T) && Same(R().U, Good2.U) && Same(R().V, Good2.V));
  // The next solution that closes clears the flag and the report.
  M().BT = 3.552;
  pib1::CalcGear(1.0, 1.0);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(C().FailureReport.empty());
}

TEST_F(Pib1Test, RevolutionThatCannotCloseEndsImproperWithOneReport) {
  // Gear -2: the radius bar cannot close at some steps. The sweep ends, counts the failed
  // steps and shows the report once, with one pause.
  state::Global.Gear = -2.0;
  shell::StepArray A{}, P{}, V{}, Top{}, Bot{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  const int Bells = plat::BellCount();
  const long long T0 = backend::HeadlessClockMs();
  pib1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Count, 60);
  EXPECT_GT(Ev.FailedSteps, 0);
  EXPECT_LT(Ev.FailedSteps, 61);
  EXPECT_EQ(plat::BellCount() - Bells, 1);
  EXPECT_GE(backend::HeadlessClockMs() - T0, 5000);
  EXPECT_LT(backend::HeadlessClockMs() - T0, 10000);
  bool Improper = false;
  shell::CalcValveEvents(P, V, Top, Bot, Ev, Count, Improper);
  EXPECT_TRUE(Improper);
  for (int i = 0; i <= 60; ++i) EXPECT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i])) << i;
}

TEST_F(Pib1Test, CrankWithoutThrowFailsEveryStepOfTheSweep) {
  M().AC = 0;
  pib1::SetupGear();
  shell::StepArray A{}, P{}, V{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  pib1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Ev.FailedSteps, 61);
  for (int i = 0; i <= 60; ++i) EXPECT_EQ(P[i], 0.0) << i;
}

}  // namespace
