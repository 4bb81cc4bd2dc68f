// The Marshall model's start-up, set-up and linkage solution.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "nuc1_fixture.h"
#include "shell/events.h"

namespace {

using geartest::Nuc1Test;
constexpr double kPi = std::numbers::pi;

void ExpectAt(const geom::Point& P, double x, double y, const char* what) {
  EXPECT_NEAR(P.X, x, 1e-3) << what;
  EXPECT_NEAR(P.Y, y, 1e-3) << what;
}

TEST_F(Nuc1Test, StartUpState) {
  // The set-up ran: the fixed points and the mark size.
  ExpectAt(R().A, 125, 0, "A");
  ExpectAt(R().R, 125, 20, "R");
  EXPECT_EQ(R().MarkSize, 25.0);
}

TEST_F(Nuc1Test, ExampleSolutionAtCrankAngleZero) {
  nuc1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectAt(R().C, 100, 0, "C");
  ExpectAt(R().G, 0, 0, "G");
  ExpectAt(R().E, 120, 0, "E");
  ExpectAt(R().L, 107.679, 10.000, "L");
  ExpectAt(R().B, 125.410, 19.255, "B");
  ExpectAt(R().X, 128.114, 28.882, "X");
  ExpectAt(R().V, 28.121, 30.000, "V");
  EXPECT_NEAR(C().ValveDispRaw, 3.121, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
  // E on the crank 5 from the axle; X 10 beyond B on the eccentric rod.
  EXPECT_NEAR(geom::Distance(R().E, R().A), 5.0, 1e-12);
  EXPECT_NEAR(geom::Distance(R().B, R().X), 10.0, 1e-12);
  EXPECT_NEAR(geom::Distance(R().E, R().X), 30.0, 1e-12);
  EXPECT_NEAR(nuc1::Definition().PistonPercent(), 0.0, 1e-12);

  nuc1::CalcGear(0, 0.0);
  EXPECT_NEAR(C().ValveDispRaw, 2.4895, 1e-4);
  nuc1::CalcGear(0, -1.0);
  EXPECT_NEAR(C().ValveDispRaw, 2.007, 5e-4);

  nuc1::CalcGear(kPi, 1.0);
  ExpectAt(R().G, 50, 0, "G at pi");
  EXPECT_NEAR(nuc1::Definition().PistonPercent(), 100.0, 1e-9);
}

TEST_F(Nuc1Test, GearBeyondFullTurnsTheArmFurther) {
  // Nothing limits the gear: 2.0 is the arm turned by twice the full angle.
  nuc1::CalcGear(0, 2.0);
  ASSERT_FALSE(C().SolutionFailed);
  const double t = 2 * M().FullRevArmAng + M().MidRevArmAng;
  ExpectAt(R().L, 125 + 20 * std::cos(t), 20 + 20 * std::sin(t), "L");
}

TEST_F(Nuc1Test, WheelMovementCarriesTheLinkageButNotTheWeighShaft) {
  C().WheelLift = 2.0;
  C().WheelDisplacement = 3.0;
  nuc1::SetupGear();
  ExpectAt(R().A, 128, 2, "A");
  ExpectAt(R().R, 125, 20, "R");
  nuc1::CalcGear(0.7, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectAt(R().C, 128 - 25 * std::cos(0.7), 2 - 25 * std::sin(0.7), "C");
  EXPECT_NEAR(geom::Distance(R().C, R().G), 100, 1e-9);
  EXPECT_NEAR(R().G.Y, R().G.X * 2 / 128, 1e-12);  // on the tilted piston line O-A
  EXPECT_NEAR(R().V.Y, R().G.Y + 30, 1e-12);       // the valve line follows the gudgeon
  EXPECT_NEAR(geom::Distance(R().R, R().L), 20, 1e-12);
}

TEST_F(Nuc1Test, BacklashDeadBandThroughTheSolver) {
  // AdjustValvePosition turns the example's V.x into the raw values wanted.
  nuc1::CalcGear(0, 1.0);
  const double vx = R().V.X;
  C().HalfBacklash = 0.25;
  C().ValveDispLast = 0;
  const double raws[] = {1.0, 0.9, 0.5, 0.4, 0.4};
  const double disps[] = {0.75, 0.75, 0.75, 0.65, 0.65};
  for (int i = 0; i < 5; ++i) {
    M().AdjustValvePosition = raws[i] - vx;
    nuc1::CalcGear(0, 1.0);
    EXPECT_NEAR(C().ValveDispRaw, raws[i], 1e-12) << i;
    EXPECT_NEAR(C().ValveDisp, disps[i], 1e-12) << i;
    EXPECT_EQ(C().ValveDispLast, C().ValveDisp) << i;
  }
}

TEST_F(Nuc1Test, LinkageThatCannotCloseFailsAndKeepsTheLastGoodSolution) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // crank: the spoilt dimension leaves the crank side whole, so that the failing call places
  // the crank pin and the gudgeon where the sound model does.
  struct Case {
    const char* what;
    void (*spoil)(nuc1::ModelBlock&);
    double angle;  // a crank angle at which it fails
    bool crank;
  } cases[] = {
      {"zero stroke", [](nuc1::ModelBlock& m) { m.PistStroke = 0; }, 0.0, false},
      {"zero BE", [](nuc1::ModelBlock& m) { m.BE = 0; }, 0.0, true},
      {"vibrating link too short", [](nuc1::ModelBlock& m) { m.BL = 3; }, 0.0, true},
      {"connecting rod shorter than the crank", [](nuc1::ModelBlock& m) { m.GC = 10; }, kPi / 2,
       false},
      {"valve rod cannot reach the valve line", [](nuc1::ModelBlock& m) { m.VX = 1; }, 0.0, true},
      {"axle at the origin", [](nuc1::ModelBlock& m) { m.PistStroke = -200; }, 0.0, false},
      {"NaN reversing arm", [](nuc1::ModelBlock& m) { m.LR = kNaN; }, 0.0, true},
      {"infinite eccentric rod", [](nuc1::ModelBlock& m) {
         m.EX = std::numeric_limits<double>::infinity(); }, 0.0, true},
      {"huge stroke", [](nuc1::ModelBlock& m) { m.PistStroke = 1e300; }, 0.0, false},
      {"NaN arm angle", [](nuc1::ModelBlock& m) { m.FullRevArmAng = kNaN; }, 0.0, true},
  };
  for (const Case& c : cases) {
    Start("");
    nuc1::CalcGear(c.angle, 1);
    const nuc1::RunTime Sound = nuc1::S.Rt;
    nuc1::CalcGear(0.5, 1);
    ASSERT_FALSE(C().SolutionFailed);
    const nuc1::RunTime Good = nuc1::S.Rt;
    const double GoodDisp = C().ValveDisp, GoodRaw = C().ValveDispRaw;
    c.spoil(M());
    nuc1::SetupGear();
    nuc1::CalcGear(c.angle, 1);
    EXPECT_TRUE(C().SolutionFailed) << c.what;
    EXPECT_TRUE(nuc1::Model().LastSolutionFailed()) << c.what;
    const nuc1::RunTime& Crank = c.crank ? Sound : Good;
    for (const auto& [Now, Then] : {std::pair{R().G, Crank.G}, {R().B, Good.B},
                                    {R().X, Good.X}, {R().V, Good.V}}) {
      EXPECT_EQ(Now.X, Then.X) << c.what;
      EXPECT_EQ(Now.Y, Then.Y) << c.what;
    }
    if (c.crank) { EXPECT_EQ(R().C.X, Sound.C.X) << c.what; }
    EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
    EXPECT_EQ(C().ValveDispRaw, GoodRaw) << c.what;
    EXPECT_EQ(C().ValveDispLast, GoodDisp) << c.what;
  }
  // Sound dimensions again: the solutions succeed again.
  Start("");
  nuc1::CalcGear(1.0, 0.5);
  EXPECT_FALSE(nuc1::Model().LastSolutionFailed());
}

TEST_F(Nuc1Test, SweepWithALinkThatClosesOnlyPartOfTheTurnIsImproper) {
  // With BL 3 the link reaches only on part of the turn: those steps fail and the events
  // of the sweep are improper; the valve never takes a value from a failed step.
  M().BL = 3;
  nuc1::SetupGear();
  shell::StepArray Angles{}, Percent{}, Disps{}, Top{}, Bot{};
  std::int16_t N = 60;
  shell::EventRecord Ev;
  nuc1::Model().CalcRevolution(Angles, Percent, Disps, N, Ev);
  EXPECT_GT(Ev.FailedSteps, 0);
  EXPECT_LT(Ev.FailedSteps, 61);
  for (int i = 0; i <= N; ++i) EXPECT_TRUE(std::isfinite(Disps[i])) << i;
  bool Improper = false;
  shell::CalcValveEvents(Percent, Disps, Top, Bot, Ev, N, Improper);
  EXPECT_TRUE(Improper);

  // The example closes on every step of the turn at full, mid and back gear.
  Start("");
  for (double g : {1.0, 0.0, -1.0}) {
    state::Global.Gear = g;
    shell::EventRecord Good;
    nuc1::Model().CalcRevolution(Angles, Percent, Disps, N, Good);
    EXPECT_EQ(Good.FailedSteps, 0) << g;
  }
}

}  // namespace
