// Set-up, return crank and closed-form linkage solution of the model without lifting link.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/report.h"
#include "gears/common/setup_report.h"
#include "shell/events.h"
#include "rux1_fixture.h"

namespace {

using geartest::RowText;
using geartest::Rux1Test;
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180 / kPi;

void ExpectAt(const geom::Point& P, double x, double y, double tol, const char* what) {
  EXPECT_NEAR(P.X, x, tol) << what;
  EXPECT_NEAR(P.Y, y, tol) << what;
}

TEST_F(Rux1Test, StartUpState) {
  EXPECT_NEAR(M().APy, 1.969, 1e-12);
}

TEST_F(Rux1Test, SetupOfTheExampleWithTheHandSetReturnCrank) {
  ExpectAt(R().A, 8.3125, 0, 1e-12, "A");
  ExpectAt(R().P, 3.9995, 1.969, 1e-12, "P");
  ExpectAt(R().Vref, -0.0005, 1.5, 1e-12, "Vref");
  EXPECT_NEAR(R().MarkSize, 1.0625, 1e-12);
  EXPECT_NEAR(R().DieBlockHalfAngle * kDeg, 14.478, 5e-4);
  EXPECT_NEAR(R().aCAE * kDeg, -95.346, 5e-4);
  EXPECT_FALSE(rux1::S.CrankTriangleOpen);
  // InitGearModel's set-up wrote at row 10 of the whole screen.
  EXPECT_EQ(RowText(10, 1, 32), "aCAE Eccentric Angle is  -95.346");
  for (int row = 11; row <= 13; ++row) EXPECT_EQ(RowText(row, 1, 46), std::string(46, ' '));
}

TEST_F(Rux1Test, ExampleSolutionAtMidAndFullGear) {
  rux1::CalcGear(0, 0);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectAt(R().C, 7.25, 0, 1e-12, "C");
  ExpectAt(R().G, 0, 0, 1e-9, "G");
  ExpectAt(R().X, 4.3128, 0.3741, 5e-5, "X");
  ExpectAt(R().L, 4.5615, 1.969, 5e-5, "L");
  ExpectAt(R().B, 3.9995, 1.9635, 5e-5, "B");
  ExpectAt(R().T, -0.0003, 1.9241, 5e-5, "T");
  ExpectAt(R().U, -1.0582, -0.6489, 5e-5, "U");
  ExpectAt(R().V, -0.1747, 1.5, 5e-5, "V");
  EXPECT_NEAR(C().ValveDispRaw, -0.1742, 5e-5);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
  EXPECT_NEAR(R().UnionLink, -1.063, 5e-4);
  // The slot arc passes through the trunnion; the rod from B to T is BT long and level T.
  EXPECT_NEAR(geom::Distance(R().LinkCircle.Centre, R().P), M().BT, 1e-9);
  EXPECT_NEAR(geom::Distance(R().B, R().T), M().BT, 1e-9);
  EXPECT_NEAR(geom::Distance(R().U, R().D), std::fabs(R().UnionLink), 1e-9);
  EXPECT_NEAR(geom::Distance(R().U, R().T), M().UV + M().TV, 1e-9);

  struct Gear {
    double g, raw, bx, by;
  } gears[] = {{1.0, -0.1816, 3.9169, 1.1596}, {-1.0, -0.1668, 3.9202, 2.7607}};
  for (const Gear& c : gears) {
    rux1::CalcGear(0, c.g);
    ASSERT_FALSE(C().SolutionFailed) << c.g;
    EXPECT_NEAR(C().ValveDispRaw, c.raw, 5e-5) << c.g;
    ExpectAt(R().B, c.bx, c.by, 5e-5, "B");
  }
}

TEST_F(Rux1Test, DeadCentresAndTheWheelMovements) {
  rux1::CalcGear(kPi, 1);
  ExpectAt(R().G, M().PistStroke, 0, 1e-9, "G at pi");
  C().WheelLift = 0.2;
  C().WheelDisplacement = 0.3;
  const rux1::RunTime Before = R();
  rux1::SetupGear();
  rux1::CalcGear(0.4, 1);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectAt(R().A, 8.6125, 0.2, 1e-12, "A moved");
  ExpectAt(R().P, Before.P.X, Before.P.Y, 1e-12, "P stays");
  ExpectAt(R().Vref, Before.Vref.X, Before.Vref.Y, 1e-12, "Vref stays");
  ExpectAt(R().R, Before.P.X + M().ARx, Before.P.Y, 1e-12, "R stays");
  EXPECT_NEAR(R().V.Y, M().GVy, 1e-12);  // the valve line stays put
}

TEST_F(Rux1Test, ReversingArmTurnsFromTheCylinderSide) {
  for (double g : {0.0, 0.5, -1.0, 3.0}) {
    rux1::CalcGear(0.3, g);
    const double t = M().FullLiftArmAng * g;
    ExpectAt(R().L, R().R.X - M().LR * std::cos(t), R().R.Y - M().LR * std::sin(t), 1e-12,
             "L");
  }
}

TEST_F(Rux1Test, WholeRevolutionsCloseOverTheGearRange) {
  for (int gi = -10; gi <= 10; ++gi)
    for (int i = 0; i < 360; ++i) {
      rux1::CalcGear(i * kPi / 180, gi / 10.0);
      ASSERT_FALSE(C().SolutionFailed) << gi << " " << i;
      ASSERT_NEAR(R().V.Y, M().GVy, 1e-9);
    }
}

TEST_F(Rux1Test, AutomaticSettingReplacesTheReturnCrank) {
  C().AutoSetting = 1;
  const gearcommon::SetupReport Report = rux1::SetupGear();
  EXPECT_TRUE(Report.AtCursor.empty());
  EXPECT_FALSE(rux1::S.SetretcrankFailed);
  EXPECT_EQ(M().EccLeads, -1.0);  // inside admission
  gearcommon::WriteSetupReport(Report);
  EXPECT_EQ(RowText(10, 1, 49), "Autosetting results:" + std::string(29, ' '));
  EXPECT_EQ(RowText(11, 1, 36), "AE Radius of locus of eccentric pin ");
  EXPECT_EQ(RowText(11, 37, 44), gearcommon::Fixed(M().AE, 8, 3));
  EXPECT_EQ(RowText(12, 37, 44), gearcommon::Fixed(M().EX, 8, 3));
  // The link eye stands at its reference place on both dead centres.
  for (double a : {0.0, kPi}) {
    rux1::CalcGear(a, 1);
    ASSERT_FALSE(C().SolutionFailed);
    ExpectAt(R().X, R().P.X + M().PXx, R().P.Y + M().PXy, 1e-9, "X");
  }
}

TEST_F(Rux1Test, AutomaticSettingThatFindsNoReturnCrankKeepsTheValues) {
  // CE 1.0 on the example: the ring about the crank pin misses the line through the axle;
  // |APy - GVy - TV| > BT and BT 0 give no link eye to set from.
  struct Case {
    const char* what;
    void (*spoil)(rux1::ModelBlock&);
  } cases[] = {
      {"short return crank", [](rux1::ModelBlock& m) { m.CE = 1.0; }},
      {"trunnion beyond the radius rod", [](rux1::ModelBlock& m) { m.APy = 9; }},
      {"no radius rod", [](rux1::ModelBlock& m) { m.BT = 0; }},
  };
  for (const Case& c : cases) {
    Start("");
    C().AutoSetting = 1;
    c.spoil(M());
    const double AE = M().AE, EX = M().EX, Lead = M().EccLeads, Angle = R().aCAE;
    const gearcommon::SetupReport Report = rux1::SetupGear();
    EXPECT_TRUE(Report.AtCursor.empty()) << c.what;  // the cursor stands on the menu bar
    EXPECT_TRUE(rux1::S.SetretcrankFailed) << c.what;
    EXPECT_EQ(M().AE, AE) << c.what;
    EXPECT_EQ(M().EX, EX) << c.what;
    EXPECT_EQ(M().EccLeads, Lead) << c.what;
    EXPECT_EQ(R().aCAE, Angle) << c.what;
    EXPECT_TRUE(std::isfinite(R().DieBlockHalfAngle)) << c.what;
    ASSERT_EQ(Report.Rows.size(), 5u);
    EXPECT_EQ(Report.Rows[0], "Autosetting failed: no return crank, values kept:") << c.what;
    EXPECT_EQ(Report.Rows[1], "AE Radius of locus of eccentric pin    0.730") << c.what;
    EXPECT_EQ(Report.Rows[4], gearcommon::PadTo("Error in setretcrank", 49)) << c.what;
  }
}

TEST_F(Rux1Test, HandSetTriangleThatCannotCloseIsReported) {
  struct Case {
    const char* what;
    double CE, AE, PistStroke;
    double degrees;  // the angle kept or bounded to
  } cases[] = {
      {"CE too long", 3.0, 0.73, 2.125, -180},
      {"CE too short", 0.1, 0.73, 2.125, -0.0},
      {"no return crank radius", 1.344, 0.0, 2.125, -180},
      {"no stroke", 1.344, 0.73, 0.0, -180},
      {"no stroke, CE = AE", 0.73, 0.73, 0.0, -95.346},  // 0/0: the angle stays
  };
  for (const Case& c : cases) {
    Start("");
    M().CE = c.CE;
    M().AE = c.AE;
    M().PistStroke = c.PistStroke;
    const gearcommon::SetupReport Report = rux1::SetupGear();
    EXPECT_TRUE(rux1::S.CrankTriangleOpen) << c.what;
    EXPECT_TRUE(std::isfinite(R().aCAE)) << c.what;
    EXPECT_NEAR(R().aCAE * kDeg, c.degrees, 5e-4) << c.what;
    ASSERT_EQ(Report.Rows.size(), 5u);
    EXPECT_EQ(Report.Rows[1], gearcommon::PadTo("The crank triangle A-C-E does not close", 46))
        << c.what;
    // The gear cannot be placed: every solution fails until the next set-up.
    for (double a : {0.0, 1.0, 4.0}) {
      rux1::CalcGear(a, 1);
      EXPECT_TRUE(rux1::Model().LastSolutionFailed()) << c.what << " " << a;
    }
    EXPECT_EQ(Report.Rows[4], std::string(49, ' ')) << c.what;
  }
  // After a failed automatic setting the hand-set rows cover all of its longer rows, its
  // error row under them included.
  Start("");
  C().AutoSetting = 1;
  M().CE = 1.0;
  gearcommon::WriteSetupReport(rux1::SetupGear());
  EXPECT_EQ(RowText(14, 1, 49), gearcommon::PadTo("Error in setretcrank", 49));
  C().AutoSetting = -1;
  M().CE = 1.344;
  gearcommon::WriteSetupReport(rux1::SetupGear());
  EXPECT_EQ(RowText(10, 1, 49), gearcommon::PadTo("aCAE Eccentric Angle is  -95.346", 49));
  EXPECT_EQ(RowText(14, 1, 49), std::string(49, ' '));
  // A triangle that just closes (E on the far side of the crank) is not reported.
  Start("");
  M().CE = M().AE + M().PistStroke / 2;
  rux1::SetupGear();
  EXPECT_FALSE(rux1::S.CrankTriangleOpen);
  EXPECT_NEAR(R().aCAE, -kPi, 1e-6);
  // Mended, the example solves again.
  Start("");
  M().CE = 3.0;
  rux1::SetupGear();
  rux1::CalcGear(1.0, 1);
  ASSERT_TRUE(rux1::Model().LastSolutionFailed());
  M().CE = 1.344;
  rux1::SetupGear();
  rux1::CalcGear(1.0, 1);
  EXPECT_FALSE(rux1::Model().LastSolutionFailed());
}

TEST_F(Rux1Test, LinkageThatCannotCloseFailsAndKeepsTheLastGoodSolution) {
  // crank: the spoilt dimension leaves the crank side whole, so that a failing call places
  // the crank pin and the gudgeon where the sound model does.
  struct Case {
    const char* what;
    void (*spoil)(rux1::ModelBlock&);
    double gear;
    bool crank;
  } cases[] = {
      {"eccentric rod too short (step 6)", [](rux1::ModelBlock& m) { m.EX = 2.0; }, 1, true},
      {"connecting rod short of the piston line (step 2)",
       [](rux1::ModelBlock& m) { m.GC = 0.5; m.APx = -3; }, 1, false},
      {"arm line misses the slot (step 13)", [](rux1::ModelBlock& m) { m.TV = 10; m.LR = 40; }, 1,
       true},
      {"lever top far above the slot (step 14)", [](rux1::ModelBlock& m) { m.TV = 10; }, 1, true},
      {"trunnion high above the eye's reach (step 6)", [](rux1::ModelBlock& m) { m.APy = 5.5; }, 1,
       true},
      {"lever misses the union link (step 15)", [](rux1::ModelBlock& m) { m.UV = 40; }, 1, true},
      {"zero stroke", [](rux1::ModelBlock& m) { m.PistStroke = 0; }, 1, false},
      {"NaN drop link", [](rux1::ModelBlock& m) { m.DGy = std::numeric_limits<double>::quiet_NaN(); },
       1, false},
      {"huge stroke", [](rux1::ModelBlock& m) { m.PistStroke = 1e300; }, 1, false},
  };
  for (const Case& c : cases) {
    Start("");
    rux1::CalcGear(35 * kPi / 18, c.gear);
    const rux1::RunTime Sound = R();
    rux1::CalcGear(0.5, 1);
    ASSERT_FALSE(C().SolutionFailed);
    const rux1::RunTime Good = R();
    const double GoodDisp = C().ValveDisp, GoodLast = C().ValveDispLast;
    c.spoil(M());
    rux1::SetupGear();
    int Failed = 0;
    for (int i = 0; i < 36; ++i) {
      rux1::CalcGear(i * kPi / 18, c.gear);
      if (!C().SolutionFailed) continue;
      ++Failed;
      EXPECT_TRUE(rux1::Model().LastSolutionFailed()) << c.what;
    }
    EXPECT_GT(Failed, 0) << c.what;
    if (Failed == 36) {
      // The crank side of the last angle where it could be placed, the rest as it was.
      EXPECT_EQ(R().G.X, (c.crank ? Sound : Good).G.X) << c.what;
      if (c.crank) { EXPECT_EQ(R().C.Y, Sound.C.Y) << c.what; }
      EXPECT_EQ(R().X.Y, Good.X.Y) << c.what;
      EXPECT_EQ(R().T.X, Good.T.X) << c.what;
      EXPECT_EQ(R().V.X, Good.V.X) << c.what;
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
      EXPECT_EQ(C().ValveDispLast, GoodLast) << c.what;
    }
  }
  // A very large gear only turns the arm round: the example still closes, all finite.
  Start("");
  for (double g : {1e6, -1e300}) {
    rux1::CalcGear(1.0, g);
    EXPECT_FALSE(rux1::Model().LastSolutionFailed()) << g;
    EXPECT_TRUE(std::isfinite(C().ValveDisp)) << g;
  }
}

TEST_F(Rux1Test, FailedStepsMakeTheSweepsEventsImproper) {
  M().EX = 2.0;
  rux1::SetupGear();
  shell::StepArray A{}, P{}, V{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  rux1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Count, 60);
  EXPECT_EQ(Ev.FailedSteps, 61);
  for (int i = 0; i <= Count; ++i) ASSERT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i]));
  // Sound again: no failed step.
  M().EX = 4.083;
  rux1::SetupGear();
  rux1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Ev.FailedSteps, 0);
}

}  // namespace
