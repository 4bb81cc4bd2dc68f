// The one-revolution sweep of the common core, with a stand-in model that records each call.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/revolution.h"
#include "rux2_fixture.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Fake {
  gearcommon::CommonModel Common;
  double Angle = 0;
  int Calls = 0;
  int FailEvery = 0;  // every n-th call (counted from 0) fails; 0: none
  std::vector<std::string> ProgressSeen;  // row 1 of the screen at each call
} F;

void FakeCalc(double a, double) {
  F.ProgressSeen.push_back(geartest::RowText(1, 1, 5));
  F.Angle = a;
  F.Common.ValveDisp = std::sin(a);
  F.Common.SolutionFailed = F.FailEvery > 0 && F.Calls % F.FailEvery == 0;
  ++F.Calls;
}
double FakePercent() { return 50 * (1 - std::cos(F.Angle)); }

gearcommon::ModelDefinition FakeHooks() {
  gearcommon::ModelDefinition H = geartest::DefinitionOver(F.Common);
  H.CalcGear = FakeCalc;
  H.PistonPercent = FakePercent;
  return H;
}

class Sweep : public ::testing::Test {
 protected:
  void SetUp() override {
    geartest::StartMachine();
    F = Fake{};
    F.Common.Forward = 1;
    F.Common.PortSpacing = 2.5;
    F.Common.PortWidth = 0.2;
    F.Common.BobbinSpacing = 2.4;
    F.Common.BobbinWidth = 0.5;
    F.Common.MaxPlotPressure = 700;
    F.Common.SteamChestPressure = 600;
    F.Common.Gamma = 1.4;
    F.Common.Clearance = 10;
    F.Common.ExhaustPressure = 120;
    F.Common.InsideAdm = -1;
    state::Global.SolutionSteps = 60;
    state::Global.Gear = 0.5;
    Angles.fill(-7);
    Percent.fill(-7);
    Disps.fill(-7);
  }
  void Run() {
    gearcommon::CalcRevolution(FakeHooks(), Angles, Percent, Disps, Count, Events);
  }
  shell::StepArray Angles, Percent, Disps;
  std::int16_t Count = 0;
  shell::EventRecord Events;
};

TEST_F(Sweep, ProgressAndForwardFilling) {
  Events.TopStmDisp = 99;
  Events.TopStmOn = 5;
  Run();
  EXPECT_EQ(F.Calls, 61);
  ASSERT_EQ(F.ProgressSeen.size(), 61u);
  // What stood on row 1 when the next step began: the previous step's progress.
  const char* first[] = {"   0%", "   2%", "   3%", "   5%", "   7%", "   8%", "  10%"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(F.ProgressSeen[i + 1], first[i]) << i;
  EXPECT_EQ(F.ProgressSeen[60], "  98%");
  EXPECT_EQ(geartest::RowText(1, 1, 5), " 100%");
  EXPECT_EQ(Count, 60);
  for (int i = 0; i <= 60; ++i) {
    EXPECT_DOUBLE_EQ(Angles[i], static_cast<double>(i) / 60 * 2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(Disps[i], std::sin(Angles[i]));
    EXPECT_DOUBLE_EQ(Percent[i], 50 * (1 - std::cos(Angles[i])));
  }
  EXPECT_EQ(Angles[61], -7);  // entries above the count are not touched
  EXPECT_EQ(Angles[360], -7);
  EXPECT_EQ(Events.PortSpacing, 2.5);
  EXPECT_EQ(Events.PortWidth, 0.2);
  EXPECT_EQ(Events.BobbinSpacing, 2.4);
  EXPECT_EQ(Events.BobbinWidth, 0.5);
  EXPECT_EQ(Events.MaxPlotPressure, 700);
  EXPECT_EQ(Events.SteamChestPressure, 600);
  EXPECT_EQ(Events.Gamma, 1.4);
  EXPECT_EQ(Events.Clearance, 10);
  EXPECT_EQ(Events.ExhaustPressure, 120);
  EXPECT_EQ(Events.InsideAdm, -1);
  EXPECT_EQ(Events.FailedSteps, 0);
  EXPECT_EQ(Events.TopStmDisp, 99);  // the shell's part is left alone
  EXPECT_EQ(Events.TopStmOn, 5);
}

TEST_F(Sweep, BackwardsFillsFromTheEnd) {
  for (double fwd : {-1.0, 0.0}) {
    SetUp();
    F.Common.Forward = fwd;
    Run();
    if (fwd < 0) {
      EXPECT_EQ(Angles[60], 0.0);
      EXPECT_DOUBLE_EQ(Angles[0], kTwoPi);
      EXPECT_DOUBLE_EQ(Angles[59], kTwoPi / 60);
      EXPECT_DOUBLE_EQ(Percent[60], 0.0);  // the piston at crank angle 0
      EXPECT_DOUBLE_EQ(Disps[45], std::sin(15 * kTwoPi / 60));
    } else {  // 0 counts as forward
      EXPECT_EQ(Angles[0], 0.0);
      EXPECT_DOUBLE_EQ(Angles[60], kTwoPi);
    }
  }
}

TEST_F(Sweep, AllStepCountsAndFailedSteps) {
  state::Global.SolutionSteps = 360;
  F.FailEvery = 10;
  Run();
  EXPECT_EQ(F.Calls, 361);
  EXPECT_EQ(Count, 360);
  EXPECT_DOUBLE_EQ(Angles[360], kTwoPi);
  EXPECT_EQ(Events.FailedSteps, 37);
  // A count outside the table's range never overruns the arrays.
  state::Global.SolutionSteps = 30000;
  Run();
  EXPECT_EQ(Count, shell::kMaxSteps);
}

}  // namespace
