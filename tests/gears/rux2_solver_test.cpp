// Set-up, automatic return-crank setting and linkage solution of the lifting-link model.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>
#include <numbers>

#include "gears/common/report.h"
#include "gears/common/setretcrank.h"
#include "gears/common/setup_report.h"
#include "rux2_fixture.h"

namespace {

using geartest::RowText;
using geartest::Rux2Test;
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180 / kPi;

TEST_F(Rux2Test, StartUpState) {
  EXPECT_DOUBLE_EQ(M().APy, 2.5);
}

TEST_F(Rux2Test, SetupFixesPointsAndReportsHandSetAngle) {
  EXPECT_NEAR(R().A.X, 13.1, 1e-12);
  EXPECT_EQ(R().A.Y, 0.0);
  EXPECT_NEAR(R().P.X, 6.5, 1e-12);
  EXPECT_NEAR(R().P.Y, 2.5, 1e-12);
  EXPECT_NEAR(R().Vref.X, -2.1, 1e-12);
  EXPECT_NEAR(R().Vref.Y, 3.0, 1e-12);
  EXPECT_NEAR(R().MarkSize, 2.3, 1e-12);
  EXPECT_NEAR(R().DieBlockHalfAngle * kDeg, 15.167, 5e-4);
  EXPECT_NEAR(R().aCAE * kDeg, 96.048, 5e-4);
  // InitGearModel ran SetupGear with the whole screen as the window.
  EXPECT_EQ(RowText(10, 1, 32), "aCAE Eccentric Angle is   96.048");
  for (int row = 11; row <= 13; ++row) EXPECT_EQ(RowText(row, 1, 46), std::string(46, ' '));
}

TEST_F(Rux2Test, AutomaticSettingAgreesWithTheExample) {
  C().AutoSetting = 1;
  rux2::Model().SetupGear();
  EXPECT_NEAR(M().AE, 0.767, 5e-4);
  EXPECT_NEAR(M().EX, 6.681, 5e-4);
  EXPECT_NEAR(R().aCAE * kDeg, 96.05, 5e-3);
  EXPECT_EQ(M().EccLeads, 1.0);
  EXPECT_EQ(RowText(10, 1, 49), "Autosetting results:" + std::string(29, ' '));
  EXPECT_EQ(RowText(11, 1, 44), "AE Radius of locus of eccentric pin    0.767");
  EXPECT_EQ(RowText(12, 1, 44), "EX Eccentric rod length                6.681");
  EXPECT_EQ(RowText(13, 1, 44), "aCAE Eccentric angle                   96.05");

  // With the setting made, the link eye stands at its mid-gear place on both dead centres,
  // and the slot is then centred on the radius rod's front end at mid gear.
  for (double a : {0.0, kPi}) {
    rux2::CalcGear(a, 1.0);
    EXPECT_NEAR(R().X.X, 6.5, 1e-9) << a;
    EXPECT_NEAR(R().X.Y, -0.7, 1e-9) << a;
    EXPECT_NEAR(R().LinkCircle.Centre.X, R().Vref.X, 1e-9);
    EXPECT_NEAR(R().LinkCircle.Centre.Y, M().GVy + M().TV, 1e-9);
  }
}

TEST_F(Rux2Test, SetretcrankCandidatesAndAdmission) {
  const geom::Point X0{6.5, -0.7}, C0{10.8, 0}, A{13.1, 0};
  const double ang = geom::ArcTanXY(A.X - X0.X, A.Y - X0.Y) + kPi / 2;
  struct Case {
    double InsideAdm;
    double EccLeads;
    double aCAE;
    bool EAboveA;
  } cases[] = {
      {-1.0, 1.0, ang, false},   // outside: the candidate below A
      {0.0, 1.0, ang, false},    // 0 counts as outside: always the second candidate
      {1.0, -1.0, ang - kPi, true},  // inside: the candidate above A
  };
  for (const Case& c : cases) {
    double AE = 0, EX = 0, aCAE = 0, EccLeads = 0;
    EXPECT_EQ(gearcommon::setretcrank(X0, C0, A, 2.5, c.InsideAdm, AE, EX, aCAE, EccLeads), 2);
    EXPECT_EQ(EccLeads, c.EccLeads) << c.InsideAdm;
    EXPECT_DOUBLE_EQ(aCAE, c.aCAE) << c.InsideAdm;
    // E lies on the ring about C0 and on the line through A at right angles to X0-A.
    const double ex = A.X - AE * std::cos(ang), ey = A.Y - AE * std::sin(ang);
    const double e2x = A.X + AE * std::cos(ang), e2y = A.Y + AE * std::sin(ang);
    const bool firstAbove = (e2y > ey) == c.EAboveA;
    const double Ex = firstAbove ? e2x : ex, Ey = firstAbove ? e2y : ey;
    EXPECT_NEAR(std::hypot(Ex - C0.X, Ey - C0.Y), 2.5, 1e-9) << c.InsideAdm;
    EXPECT_EQ(Ey > A.Y, c.EAboveA) << c.InsideAdm;
    EXPECT_NEAR(EX, std::hypot(Ex - X0.X, Ey - X0.Y), 1e-9);
  }
}

TEST_F(Rux2Test, SetretcrankWithoutIntersectionKeepsTheOldSetting) {
  // A ring of radius 0.1 about C0 never reaches the line through A.
  double AE = 1.5, EX = 2.5, aCAE = 0.25, EccLeads = -1;
  plat::GotoXY(1, 20);
  EXPECT_EQ(gearcommon::setretcrank({6.5, -0.7}, {10.8, 0}, {13.1, 0}, 0.1, -1, AE, EX, aCAE, EccLeads),
            0);
  EXPECT_EQ(RowText(20, 1, 20), std::string(20, ' '));  // the routine itself writes nothing
  EXPECT_EQ(AE, 1.5);
  EXPECT_EQ(EX, 2.5);
  EXPECT_EQ(aCAE, 0.25);
  EXPECT_EQ(EccLeads, -1);

  // Not finite: the same.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(gearcommon::setretcrank({6.5, -0.7}, {10.8, 0}, {13.1, 0}, nan, -1, AE, EX, aCAE, EccLeads),
            0);
  EXPECT_EQ(AE, 1.5);

  // Through the set-up: the old values stay and the screen says so.
  C().AutoSetting = 1;
  M().CE = 0.1;
  const double oldAE = M().AE, oldEX = M().EX, oldAngle = R().aCAE;
  const gearcommon::SetupReport Report = rux2::SetupGear();
  EXPECT_TRUE(Report.AtCursor.empty());
  EXPECT_EQ(Report.Row, 10);
  plat::GotoXY(1, 20);
  gearcommon::WriteSetupReport(Report);
  // on the report's row under the values, not at the cursor
  EXPECT_EQ(RowText(20, 1, 20), std::string(20, ' '));
  EXPECT_EQ(RowText(14, 1, 20), "Error in setretcrank");
  EXPECT_TRUE(rux2::S.SetretcrankFailed);
  EXPECT_EQ(M().AE, oldAE);
  EXPECT_EQ(M().EX, oldEX);
  EXPECT_EQ(R().aCAE, oldAngle);
  EXPECT_EQ(RowText(10, 1, 49), "Autosetting failed: no return crank, values kept:");
  EXPECT_EQ(RowText(11, 1, 44), "AE Radius of locus of eccentric pin    0.767");
}

TEST_F(Rux2Test, SetretcrankTangentTakesTheTouchingPoint) {
  // Eye straight above the axle: the line is y = 0, which a ring of radius 2 about (10, 2)
  // touches at (10, 0).
  double AE = 9, EX = 9, aCAE = 9, EccLeads = 9;
  plat::GotoXY(1, 20);
  EXPECT_EQ(gearcommon::setretcrank({13.1, 5}, {10, 2}, {13.1, 0}, 2, -1, AE, EX, aCAE, EccLeads), 1);
  EXPECT_NEAR(AE, 3.1, 1e-12);
  EXPECT_NEAR(EX, std::hypot(3.1, 5), 1e-12);
  EXPECT_EQ(aCAE, 0.0);
  EXPECT_EQ(EccLeads, 1.0);
}

TEST_F(Rux2Test, SolutionAtCrankAngleZero) {
  rux2::CalcGear(0, 1);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_NEAR(R().G.X, 0, 1e-9);
  EXPECT_NEAR(R().G.Y, 0, 1e-9);
  EXPECT_NEAR(R().C.X, 10.8, 1e-12);
  EXPECT_NEAR(R().C.Y, 0, 1e-12);
  EXPECT_NEAR(R().D.X, 0, 1e-9);
  EXPECT_NEAR(R().D.Y, -1.4, 1e-9);
  EXPECT_NEAR(R().UnionLink, -4.4, 1e-12);
  EXPECT_EQ(rux2::S.LastPasses, 2);
  EXPECT_LT(std::fabs(R().Correction), M().PistStroke / 1000);
  EXPECT_NEAR(C().ValveDispRaw, 0.319, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);  // no backlash
  EXPECT_EQ(C().ValveDispLast, C().ValveDisp);
  // The slot arc radius is the radius rod; the die block lies on it, and the rod from T to B
  // is BT long within the tolerance.
  EXPECT_NEAR(geom::Distance(R().B, R().LinkCircle.Centre), M().BT, 1e-9);
  EXPECT_NEAR(geom::Distance(R().B, R().T), M().BT, M().PistStroke / 1000);
  EXPECT_NEAR(geom::Distance(R().M, R().L), M().LM, 1e-9);
}

TEST_F(Rux2Test, ReversingArm) {
  for (double g : {0.0, 1.0, -1.0, 2.5}) {
    rux2::CalcGear(0.3, g);
    const double psi = M().FullLiftArmAng * g + M().MidGearArmAng;
    EXPECT_NEAR(R().L.X, R().R.X + M().LR * std::cos(psi), 1e-12) << g;
    EXPECT_NEAR(R().L.Y, R().R.Y + M().LR * std::sin(psi), 1e-12) << g;
  }
}

TEST_F(Rux2Test, RelaxationPassesOverWholeRevolutionsAtEveryGear) {
  int MaxPasses = 0;
  for (int gi = -10; gi <= 10; ++gi) {
    for (int i = 0; i < 360; ++i) {
      rux2::CalcGear(i * kPi / 180, gi / 10.0);
      ASSERT_FALSE(C().SolutionFailed) << gi << " " << i;
      MaxPasses = std::max(MaxPasses, rux2::S.LastPasses);
    }
  }
  EXPECT_LE(MaxPasses, 5);
  EXPECT_GE(MaxPasses, 2);
  std::printf("relaxation passes, most over 21 gears x 360 steps: %d\n", MaxPasses);
}

TEST_F(Rux2Test, ImpossibleDimensionsFailAndKeepTheLastGoodSolution) {
  // crank: the spoilt dimension leaves the crank side whole, so that a failing call places
  // the crank pin and the gudgeon where the sound model does (otherwise they are where the
  // spoilt one puts them, or were last placed).
  struct Case {
    const char* what;
    void (*spoil)(rux2::ModelBlock&);
    bool crank;
  } cases[] = {
      {"zero stroke", [](rux2::ModelBlock& m) { m.PistStroke = 0; }, false},
      {"negative stroke", [](rux2::ModelBlock& m) { m.PistStroke = -4.6; }, false},
      {"NaN radius rod", [](rux2::ModelBlock& m) { m.BT = std::numeric_limits<double>::quiet_NaN(); },
       true},
      {"trunnion beyond the radius rod", [](rux2::ModelBlock& m) { m.APy = 20; }, true},
      {"lifting link too short", [](rux2::ModelBlock& m) { m.LM = 0.1; }, true},
      {"eccentric rod too short", [](rux2::ModelBlock& m) { m.EX = 0.5; }, true},
      {"connecting rod too short", [](rux2::ModelBlock& m) { m.GC = 0.5; m.APx = -20; }, false},
      {"union link misses the lever", [](rux2::ModelBlock& m) { m.UV = 40; }, true},
      {"huge stroke", [](rux2::ModelBlock& m) { m.PistStroke = 1e300; }, false},
  };
  for (const Case& c : cases) {
    Start("");
    rux2::RunTime Sound[3];
    const double Angles[3] = {0.0, 1.0, 4.0};
    for (int i = 0; i < 3; ++i) {
      rux2::CalcGear(Angles[i], 1);
      Sound[i] = R();
    }
    rux2::CalcGear(0.5, 1);
    ASSERT_FALSE(C().SolutionFailed);
    const rux2::RunTime Good = R();
    const double GoodDisp = C().ValveDisp;
    c.spoil(M());
    rux2::SetupGear();
    for (int i = 0; i < 3; ++i) {
      const double a = Angles[i];
      rux2::CalcGear(a, 1);
      EXPECT_TRUE(C().SolutionFailed) << c.what << " " << a;
      EXPECT_TRUE(rux2::Model().LastSolutionFailed()) << c.what;
      // The crank side at this angle where it can be placed; the valve side as it was.
      if (c.crank) { EXPECT_EQ(R().G.X, Sound[i].G.X) << c.what << " " << a; }
      if (c.crank) { EXPECT_EQ(R().C.Y, Sound[i].C.Y) << c.what << " " << a; }
      EXPECT_EQ(R().V.X, Good.V.X) << c.what;
      EXPECT_EQ(R().T.X, Good.T.X) << c.what;
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
      EXPECT_LE(rux2::S.LastPasses, rux2::kMaxRodPasses);
    }
  }
  // Sound dimensions again: the solutions succeed again.
  Start("");
  rux2::CalcGear(1.0, 0.5);
  EXPECT_FALSE(rux2::Model().LastSolutionFailed());
}

TEST_F(Rux2Test, ACrankTriangleThatCannotCloseFailsEverySolutionUntilTheNextSetUp) {
  shell::StepArray A, Sound, P, V;
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  rux2::Model().CalcRevolution(A, Sound, V, Count, Ev);
  ASSERT_EQ(Ev.FailedSteps, 0);
  M().CE = 10;
  const gearcommon::SetupReport Report = rux2::SetupGear();
  EXPECT_TRUE(rux2::S.CrankTriangleOpen);
  ASSERT_GE(Report.Rows.size(), 2u);
  EXPECT_EQ(Report.Rows[1], gearcommon::PadTo("The crank triangle A-C-E does not close", 46));
  // Every step fails, so the events are improper; the piston still follows the crank.
  rux2::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Ev.FailedSteps, Count + 1);
  for (int i = 0; i <= Count; ++i) EXPECT_NEAR(P[i], Sound[i], 1e-9) << i;
  // The next set-up that closes the triangle lets the linkage close again.
  M().CE = 2.5;
  rux2::SetupGear();
  EXPECT_FALSE(rux2::S.CrankTriangleOpen);
  rux2::CalcGear(1.0, 1);
  EXPECT_FALSE(rux2::Model().LastSolutionFailed());
}

}  // namespace
