// The Joy model's set-up and closed-form solution against the example's figures, the wheel's
// movement, the backlash, and every way its linkage can fail to close.
#include <cmath>
#include <limits>
#include <numbers>

#include "yat1_fixture.h"

namespace {

using yat1test::ExpectPoint;
constexpr double kPi = std::numbers::pi;

class Yat1Solver : public yat1test::Yat1Test {};

TEST_F(Yat1Solver, StartsWithTheExampleAndItsFixedPivots) {
  ExpectPoint(R().O, 0, 0, "O", 0);
  ExpectPoint(R().A, 315, 0, "A", 0);
  ExpectPoint(R().R, 115, 30, "R", 0);
  ExpectPoint(R().D, -10, -20, "D", 0);
  EXPECT_EQ(R().MarkSize, 15.0);
}

TEST_F(Yat1Solver, ExampleAtFullForwardGear) {
  yat1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectPoint(R().C, 300, 0, "C");
  ExpectPoint(R().G, 0, 0, "G");
  ExpectPoint(R().F, 100, 0, "F");
  ExpectPoint(R().E, 114.827, -13.423, "E");
  ExpectPoint(R().U, 104.448, -4.027, "U");
  ExpectPoint(R().SlideCentre, 26.612, -58.388, "SlideCentre");
  ExpectPoint(R().B, 115.191, 29.809, "B");
  ExpectPoint(R().T, 116.704, 34.574, "T");
  ExpectPoint(R().V, -8.212, 30.000, "V");
  EXPECT_NEAR(C().ValveDispRaw, 1.688, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);  // no backlash
  yat1::CalcGear(kPi, 1.0);
  ExpectPoint(R().G, 30, 0, "G at the far dead centre");
  EXPECT_NEAR(yat1::Definition().PistonPercent(), 100.0, 1e-9);
}

TEST_F(Yat1Solver, RawValveDisplacementOverTheGearRange) {
  const struct {
    double a, g, Raw;
  } Cases[] = {{0, 1.0, 1.688},       {0, 0.0, 1.472},      {0, -1.0, 1.359},
               {kPi / 2, 1.0, 6.204}, {kPi / 2, 0.0, -0.258}, {kPi / 2, -1.0, -7.653}};
  for (const auto& c : Cases) {
    yat1::CalcGear(c.a, c.g);
    ASSERT_FALSE(C().SolutionFailed) << c.a << " " << c.g;
    EXPECT_NEAR(C().ValveDispRaw, c.Raw, 5e-4) << c.a << " " << c.g;
  }
  // At mid gear the slide's centre of curvature lies level with the weigh shaft, TV to its
  // left, and the slide runs through R.
  yat1::CalcGear(0, 0.0);
  ExpectPoint(R().SlideCentre, -10, 30, "SlideCentre at mid gear", 1e-9);
  EXPECT_NEAR(geom::Distance(R().SlideCentre, R().R), M().TV, 1e-9);
}

TEST_F(Yat1Solver, TheWheelMovesTheAxleNotTheFrameAndTheValveLineFollowsTheGudgeon) {
  C().WheelLift = 4.0;
  C().WheelDisplacement = -3.0;
  yat1::SetupGear();
  ExpectPoint(R().A, 312, 4, "A", 0);
  ExpectPoint(R().R, 115, 30, "R", 0);
  ExpectPoint(R().D, -10, -20, "D", 0);
  for (double a : {0.0, 1.0, 2.5, 4.0}) {
    yat1::CalcGear(a, 0.6);
    ASSERT_FALSE(C().SolutionFailed) << a;
    EXPECT_NEAR(geom::Distance(R().C, R().A), 15.0, 1e-9) << a;
    EXPECT_NEAR(geom::Distance(R().G, R().C), 300.0, 1e-9) << a;
    EXPECT_NE(R().G.Y, 0.0) << a;  // the piston line tilts with the lifted axle
    EXPECT_NEAR(R().V.Y, R().G.Y + M().GVy, 1e-9) << a;
    EXPECT_NEAR(geom::Distance(R().V, R().T), M().TV, 1e-9) << a;
    EXPECT_NEAR(geom::Distance(R().E, R().D), M().DE, 1e-9) << a;
    EXPECT_NEAR(geom::Distance(R().B, R().SlideCentre), M().TV, 1e-9) << a;
  }
}

TEST_F(Yat1Solver, MidGearClosesButTheValveNeverOpensToSteam) {
  const auto Full = SweepAt(1.0);
  EXPECT_EQ(Full.Failed, 0);
  EXPECT_FALSE(Full.Improper);
  const auto Mid = SweepAt(0.0);
  EXPECT_EQ(Mid.Failed, 0);   // the linkage closes on every step...
  EXPECT_TRUE(Mid.Improper);  // ...but the valve never reaches the steam lap
}

TEST_F(Yat1Solver, BeyondFullGearTheFailedStepsListTheTruePistonTravel) {
  const auto Full = SweepAt(1.0);
  ASSERT_EQ(Full.Failed, 0);
  // At gear 1.5 the die cannot reach the slide on part of the turn; the piston goes on.
  const auto Over = SweepAt(1.5);
  EXPECT_GT(Over.Failed, 0);
  EXPECT_TRUE(Over.Improper);
  for (int i = 0; i <= 60; ++i) EXPECT_NEAR(Over.Piston[i], Full.Piston[i], 1e-9) << i;
}

void Spoil(yat1::ModelBlock& m, int Which) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  switch (Which) {
    case 0: m.EF = 10; break;     // the anchor joint out of reach on part of the turn
    case 1: m.BU = 10; break;     // the die cannot reach the slide
    case 2: m.GVy = 200; break;   // the valve line out of the valve rod's reach
    case 3: m.CG = 10; break;     // connecting rod shorter than the crank
    case 4: m.CG = 0; break;
    case 5: m.EF = 0; break;
    case 6: m.BU = 0; break;
    case 7: m.TV = NaN; break;
    case 8: m.MidRevSlideAngle = INFINITY; break;
    case 9: m.AdjustValvePosition = -INFINITY; break;
  }
}

TEST_F(Yat1Solver, ALinkageThatCannotCloseKeepsTheCrankSideAndTheLastGoodValveSide) {
  // Where a failing call leaves the crank side (C, G and F): at its own crank angle, as the
  // sound model puts it; where the last good solution put it (nothing placed); or where the
  // spoilt connecting rod puts it (not compared).
  enum Side { kSound, kKept, kOwn };
  const struct {
    const char* What;
    int Which;
    int FailedOf61;  // failed steps of a 60-step sweep at full gear
    Side Crank;
  } Cases[] = {{"EF 10", 0, 31, kSound},  {"BU 10", 1, 61, kSound}, {"GVy 200", 2, 61, kSound},
               {"CG 10", 3, 61, kOwn},    {"CG 0", 4, 61, kKept},   {"EF 0", 5, 61, kKept},
               {"BU 0", 6, 61, kKept},    {"TV NaN", 7, 61, kSound},
               {"slide angle infinite", 8, 61, kSound},
               {"valve adjustment infinite", 9, 61, kSound}};
  for (const auto& c : Cases) {
    Start("");
    std::vector<yat1::RunTime> Sound;
    for (int i = 0; i < 60; ++i) {
      yat1::CalcGear(i * kPi / 30, 1.0);
      Sound.push_back(R());
    }
    yat1::CalcGear(0.5, 1.0);
    ASSERT_FALSE(C().SolutionFailed);
    const yat1::RunTime Good = R();
    const double GoodDisp = C().ValveDisp, GoodRaw = C().ValveDispRaw;
    Spoil(M(), c.Which);
    yat1::SetupGear();
    // Find a failing angle (for EF 10 only part of the turn fails) and check, joint by joint,
    // that the crank side takes that angle where it can and the rest stays as it was.
    bool SawFailure = false;
    for (int i = 0; i < 60 && !SawFailure; ++i) {
      yat1::CalcGear(i * kPi / 30, 1.0);
      if (!yat1::Model().LastSolutionFailed()) continue;
      SawFailure = true;
      const yat1::RunTime& Crank = c.Crank == kSound ? Sound[i] : c.Crank == kKept ? Good : R();
      for (const auto& [P, Q] : {std::pair{R().G, Crank.G}, {R().F, Crank.F},
                                 {R().E, Good.E}, {R().U, Good.U}, {R().B, Good.B},
                                 {R().T, Good.T}, {R().V, Good.V},
                                 {R().SlideCentre, Good.SlideCentre}}) {
        EXPECT_EQ(P.X, Q.X) << c.What;
        EXPECT_EQ(P.Y, Q.Y) << c.What;
      }
      if (c.Crank == kSound) { EXPECT_EQ(R().C.X, Sound[i].C.X) << c.What; }
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.What;
      EXPECT_EQ(C().ValveDispRaw, GoodRaw) << c.What;
    }
    EXPECT_TRUE(SawFailure) << c.What;
    const auto Sw = SweepAt(1.0);
    EXPECT_EQ(Sw.Failed, c.FailedOf61) << c.What;
    EXPECT_TRUE(Sw.Improper) << c.What;
    EXPECT_TRUE(std::isfinite(C().ValveDisp)) << c.What;
  }
}

TEST_F(Yat1Solver, TheLinkageClosesAgainOnceTheDimensionIsMended) {
  M().BU = 0;
  yat1::CalcGear(0, 1.0);
  EXPECT_TRUE(C().SolutionFailed);
  M().BU = 35.5;
  yat1::CalcGear(0, 1.0);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_NEAR(C().ValveDispRaw, 1.688, 5e-4);
}

}  // namespace
