// Set-up and linkage solution of the Stephenson swing-link model.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "dun1_fixture.h"

namespace {

using geartest::Dun1Test;
constexpr double kPi = std::numbers::pi;

TEST_F(Dun1Test, StartUpState) {
  EXPECT_DOUBLE_EQ(C().BobbinWidth, 0.2109375);
  EXPECT_EQ(D().elHangX, D().elEccRodX);
  EXPECT_EQ(D().elHangY, D().elEccRodY);
}

TEST_F(Dun1Test, SetupAndTheClosedFormStages) {
  EXPECT_DOUBLE_EQ(K().A.X, 6.875);
  EXPECT_EQ(K().A.Y, 0.0);
  EXPECT_NEAR(R().Vref.X, 0.277, 5e-4);
  EXPECT_EQ(R().Vref.Y, 0.0);
  EXPECT_DOUBLE_EQ(K().SolveTol, 0.0015);
  EXPECT_DOUBLE_EQ(K().MarkSize, 0.75);
  dun1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_NEAR(K().C.X, 6.125, 1e-12);
  EXPECT_NEAR(K().C.Y, 0.0, 1e-12);
  EXPECT_NEAR(K().G.X, 0.0, 1e-12);
  EXPECT_NEAR(K().E.X, 6.96875, 5e-6);
  EXPECT_NEAR(K().E.Y, 0.16238, 5e-6);
  EXPECT_NEAR(K().J.X, 6.96875, 5e-6);
  EXPECT_NEAR(K().J.Y, -0.16238, 5e-6);
  // Mid gear puts the arm at MidelLiftArmAng: L to the left of R.
  dun1::CalcGear(0, 0.0);
  EXPECT_NEAR(K().L.X, 3.875, 1e-12);
  EXPECT_NEAR(K().L.Y, 1.34, 1e-12);
}

TEST_F(Dun1Test, ExampleSolutionAtCrankAngleZero) {
  dun1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_EQ(dun1::S.LinkPasses, 4);
  EXPECT_EQ(dun1::S.ValveRodPasses, 3);
  EXPECT_NEAR(R().V.X, 0.377, 5e-4);
  EXPECT_EQ(R().V.Y, 0.0);
  EXPECT_NEAR(C().ValveDispRaw, 0.101, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
  // With ValveHang2Die 0 the die block ends the rod at U.
  EXPECT_NEAR(geom::Distance(R().B, R().U), 0, 2 * K().SolveTol);
  dun1::CalcGear(0, -1.0);
  EXPECT_NEAR(C().ValveDispRaw, 0.099, 5e-4);
}

TEST_F(Dun1Test, ExampleClosesEverywhereWithinTheStatedPasses) {
  int MaxLink = 0, MaxRod = 0;
  for (double g : {-1.0, -0.5, 0.0, 0.5, 1.0})
    for (int i = 0; i < 72; ++i) {
      dun1::CalcGear(i * 2 * kPi / 72, g);
      ASSERT_FALSE(C().SolutionFailed) << g << " " << i;
      MaxLink = std::max(MaxLink, dun1::S.LinkPasses);
      MaxRod = std::max(MaxRod, dun1::S.ValveRodPasses);
    }
  EXPECT_LE(MaxLink, 5);
  EXPECT_LE(MaxRod, 4);
}

TEST_F(Dun1Test, WheelMovementMovesTheAxleButNotTheFixedPoints) {
  C().WheelLift = 0.1;
  C().WheelDisplacement = 0.05;
  dun1::SetupGear();
  EXPECT_DOUBLE_EQ(K().A.X, 6.925);
  EXPECT_DOUBLE_EQ(K().A.Y, 0.1);
  EXPECT_NEAR(R().Vref.X, 0.277, 5e-4);
  EXPECT_EQ(R().Vref.Y, 0.0);
  dun1::CalcGear(0.3, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_EQ(R().V.Y, 0.0);
  EXPECT_NEAR(geom::Distance(K().A, K().C), 0.75, 1e-12);
}

// Every way the linkage cannot close fails the solution and keeps the last good one whole.
TEST_F(Dun1Test, LinkagesThatCannotCloseFailAndKeepTheLastSolution) {
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  // Where a failing call leaves the crank side: at its own crank angle, as the sound model
  // puts it (the spoilt dimension is not one of the crank side's); where the last good
  // solution put it (it cannot be placed at all); or at the last angle the spoilt crank side
  // could be placed (not compared).
  enum Crank { kSound, kKept, kOwn };
  struct Case {
    const char* what;
    double* field;
    double value;
    Crank crank;
  } cases[] = {
      {"swing link too short to close at most crank angles", &D().ValveRodHang, 3.0, kSound},
      {"no stroke: no tolerance", &D().PistStroke, 0.0, kKept},
      {"negative stroke", &D().PistStroke, -1.5, kKept},
      {"connecting rod shorter than the crank", &D().ConRod, 0.1, kOwn},
      {"lifting link of no length", &D().elHanger, 0.0, kSound},
      {"rod pins on the link's axis", &D().elEccRodY, 0.0, kSound},
      {"swing link cannot reach the rod", &D().ValveRodHang, 0.01, kSound},
      {"valve rod misses the slot arc", &D().elRadius, 0.01, kSound},
      {"not a number", &D().EccentricThrow, NaN, kKept},
      {"infinite", &D().RevShX, Inf, kKept},
      {"absurdly large", &M().ValveEye2Hang, 1e300, kSound},
  };
  const double Last = 19 * 2 * kPi / 20;
  for (const Case& c : cases) {
    Start("");
    dun1::CalcGear(Last, 1.0);
    const gearcommon::StephensonLink Sound = R().Link;
    dun1::CalcGear(0.4, 1.0);
    ASSERT_FALSE(C().SolutionFailed);
    const dun1::RunTime Good = R();
    const double GoodDisp = C().ValveDisp;
    *c.field = c.value;
    dun1::SetupGear();
    int Failed = 0;
    for (int i = 0; i < 20; ++i) {
      dun1::CalcGear(i * 2 * kPi / 20, 1.0);
      if (!C().SolutionFailed) continue;
      ++Failed;
    }
    EXPECT_GT(Failed, 0) << c.what;
    // A failing position leaves the valve of the last good solution in place, and the crank
    // side of its own crank angle where that could be placed.
    if (Failed == 20) {
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
      EXPECT_EQ(R().V.X, Good.V.X) << c.what;
    }
    if (Failed == 20 && c.crank != kOwn) {
      const gearcommon::StephensonLink& Crank = c.crank == kSound ? Sound : Good.Link;
      EXPECT_EQ(R().Link.G.X, Crank.G.X) << c.what;
      EXPECT_EQ(R().Link.C.X, Crank.C.X) << c.what;
      EXPECT_EQ(R().Link.C.Y, Crank.C.Y) << c.what;
    }
    EXPECT_TRUE(std::isfinite(C().ValveDisp)) << c.what;
    EXPECT_TRUE(std::isfinite(R().V.X)) << c.what;
  }
}

TEST_F(Dun1Test, TheSwingLinkOfThreeFailsWhereItCannotClose) {
  // Eight of twenty positions close, one of them only after more than a hundred passes.
  D().ValveRodHang = 3.0;
  int Failed = 0, MaxPasses = 0;
  for (int i = 0; i < 20; ++i) {
    dun1::CalcGear(i * 2 * kPi / 20, 1.0);
    Failed += C().SolutionFailed;
    if (!C().SolutionFailed) MaxPasses = std::max(MaxPasses, dun1::S.ValveRodPasses);
  }
  EXPECT_EQ(Failed, 12);
  EXPECT_GT(MaxPasses, 100);
  EXPECT_LE(MaxPasses, dun1::kMaxValveRodPasses);
}

TEST_F(Dun1Test, TheSweepOfAFailingLinkageIsImproper) {
  D().ConRod = 0.1;  // shorter than the crank radius: no gudgeon anywhere
  dun1::SetupGear();
  shell::StepArray A{}, P{}, V{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  dun1::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(Ev.FailedSteps, 61);
  for (int i = 0; i <= 60; ++i) EXPECT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i])) << i;
  EXPECT_TRUE(dun1::Model().LastSolutionFailed());
}

}  // namespace
