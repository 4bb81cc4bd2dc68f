// Set-up, direction of running and linkage solution of the Stephenson rocking-lever model.
#include <cmath>
#include <limits>
#include <numbers>

#include "gears/common/model_definition.h"
#include "dun2_fixture.h"

namespace {

using geartest::Dun2Test;
constexpr double kPi = std::numbers::pi;

TEST_F(Dun2Test, StartUpState) {
  EXPECT_DOUBLE_EQ(C().BobbinWidth, 0.3125);
  EXPECT_DOUBLE_EQ(R().Link.A.X, 8.75);
  EXPECT_EQ(R().Link.A.Y, 0.0);
  EXPECT_DOUBLE_EQ(R().Vref.X, -0.175);
  EXPECT_DOUBLE_EQ(R().Vref.Y, 1.625);
  EXPECT_DOUBLE_EQ(R().Link.SolveTol, 0.002);
}

TEST_F(Dun2Test, ExampleSolution) {
  dun2::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_EQ(dun2::S.LinkPasses, 3);
  EXPECT_NEAR(R().B.X, 3.831, 5e-4);
  EXPECT_NEAR(R().B.Y, -0.100, 5e-4);
  EXPECT_NEAR(R().U.X, 3.757, 5e-4);
  EXPECT_NEAR(R().U.Y, 1.774, 5e-4);
  EXPECT_NEAR(R().V.X, 0.010, 5e-4);
  EXPECT_DOUBLE_EQ(R().V.Y, 1.625);
  EXPECT_NEAR(C().ValveDispRaw, 0.185, 5e-4);
  // The lever is straight: B, T and U on one line, the arms at their lengths.
  const geom::Point T{D().ValveRodHangX, D().ValveRodHangY};
  EXPECT_NEAR(geom::Distance(R().B, T), D().ValveRodHang, 1e-9);
  EXPECT_NEAR(geom::Distance(R().U, T), M().ValveRodHangTop, 1e-9);
  EXPECT_NEAR(geom::Distance(R().B, R().U), D().ValveRodHang + M().ValveRodHangTop, 1e-9);
  dun2::CalcGear(0, 0.0);
  EXPECT_NEAR(C().ValveDispRaw, 0.220, 5e-4);
  dun2::CalcGear(0, -1.0);
  EXPECT_NEAR(C().ValveDispRaw, 0.190, 5e-4);
  int MaxPasses = 0;
  for (double g : {-1.0, -0.5, 0.0, 0.5, 1.0})
    for (int i = 0; i < 72; ++i) {
      dun2::CalcGear(i * 2 * kPi / 72, g);
      ASSERT_FALSE(C().SolutionFailed) << g << " " << i;
      MaxPasses = std::max(MaxPasses, dun2::S.LinkPasses);
    }
  EXPECT_LE(MaxPasses, 4);
}

TEST_F(Dun2Test, DirectionFollowsGearAndAdmission) {
  struct Case {
    double inside, gear, forward;
  } cases[] = {{-1, 0.5, 1}, {-1, 0, 1}, {-1, -0.5, -1},
               {1, 0.5, -1}, {1, 0, 1},  {1, -0.5, 1},
               {0, 0.5, -1}, {0, -0.5, 1}};
  for (const Case& c : cases) {
    C().InsideAdm = c.inside;
    state::Global.Gear = c.gear;
    dun2::Model().SetupGear();
    EXPECT_EQ(C().Forward, c.forward) << c.inside << " " << c.gear;
    // The solver never changes it, whatever gear it is given.
    dun2::CalcGear(0.3, -c.gear);
    EXPECT_EQ(C().Forward, c.forward);
  }
}

TEST_F(Dun2Test, SweepAndAnimationReadTheCurrentGearsDirection) {
  // The set-up saw gear 1 (forward); the gear is then changed without a set-up, as the gear
  // family and the motion display do.
  const gearcommon::ModelDefinition& Sp = dun2::Definition();
  EXPECT_TRUE(gearcommon::RunsForward(Sp));
  state::Global.Gear = -0.5;
  EXPECT_EQ(C().Forward, 1.0);  // as last computed: stored so
  EXPECT_FALSE(gearcommon::RunsForward(Sp));
  shell::StepArray A{}, P{}, V{};
  std::int16_t Count = 0;
  shell::EventRecord Ev;
  dun2::Model().CalcRevolution(A, P, V, Count, Ev);
  EXPECT_EQ(A[0], 2 * kPi);  // filled from the end: running backward
  EXPECT_EQ(A[60], 0.0);
}

TEST_F(Dun2Test, WheelMovementLeavesTheFixedPoints) {
  C().WheelLift = 0.1;
  C().WheelDisplacement = -0.2;
  dun2::Model().SetupGear();
  EXPECT_DOUBLE_EQ(R().Link.A.X, 8.55);
  EXPECT_DOUBLE_EQ(R().Link.A.Y, 0.1);
  EXPECT_DOUBLE_EQ(R().Vref.X, -0.175);
  EXPECT_DOUBLE_EQ(R().Vref.Y, 1.625);
  dun2::CalcGear(0.5, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_DOUBLE_EQ(R().V.Y, 1.625);
}

TEST_F(Dun2Test, LinkagesThatCannotCloseFailAndKeepTheLastSolution) {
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
      {"connecting rod shorter than the crank", &D().ConRod, 0.5, kOwn},
      {"no stroke", &D().PistStroke, 0.0, kKept},
      {"lifting link of no length", &D().elHanger, 0.0, kSound},
      {"rod pins on the link's axis", &D().elEccRodY, 0.0, kSound},
      {"lever reaches past the whole slot arc", &D().ValveRodHang, 100.0, kSound},
      {"valve rod cannot reach the valve line", &M().PistRod2ValveRod, 50.0, kSound},
      {"not a number", &D().elRadius, std::numeric_limits<double>::quiet_NaN(), kSound},
      {"absurdly large", &D().RevShY, 1e300, kSound},
  };
  const double Last = 19 * 2 * kPi / 20;
  for (const Case& c : cases) {
    Start("");
    dun2::CalcGear(Last, 1.0);
    const gearcommon::StephensonLink Sound = R().Link;
    dun2::CalcGear(0.4, 1.0);
    ASSERT_FALSE(C().SolutionFailed);
    const dun2::RunTime Good = R();
    const double GoodDisp = C().ValveDisp;
    *c.field = c.value;
    dun2::Model().SetupGear();
    int Failed = 0;
    for (int i = 0; i < 20; ++i) {
      dun2::CalcGear(i * 2 * kPi / 20, 1.0);
      Failed += C().SolutionFailed;
    }
    EXPECT_EQ(Failed, 20) << c.what << " " << Failed;
    EXPECT_EQ(C().ValveDisp, GoodDisp) << c.what;
    EXPECT_EQ(R().V.X, Good.V.X) << c.what;
    if (c.crank != kOwn) {
      const gearcommon::StephensonLink& Crank = c.crank == kSound ? Sound : Good.Link;
      EXPECT_EQ(R().Link.G.X, Crank.G.X) << c.what;
      EXPECT_EQ(R().Link.C.X, Crank.C.X) << c.what;
      EXPECT_EQ(R().Link.C.Y, Crank.C.Y) << c.what;
    }
    shell::StepArray A{}, P{}, V{};
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    dun2::Model().CalcRevolution(A, P, V, Count, Ev);
    EXPECT_EQ(Ev.FailedSteps, 61) << c.what;
  }
}

}  // namespace
