// The shared state block and its start-up.
#include "toolkit/state.h"

#include <gtest/gtest.h>

namespace {

// Other suites of this binary use the one block: leave it as it was found.
class GlobalStateTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = state::Global; }
  void TearDown() override { state::Global = saved_; }
  state::GlobalState saved_;
};

TEST_F(GlobalStateTest, FieldsStartZeroFalseOrEmpty) {
  const state::GlobalState g{};
  EXPECT_EQ(g.DataExt, "");
  EXPECT_EQ(g.DataFileName, "");
  EXPECT_FALSE(g.DataSaved);
  EXPECT_EQ(g.CrankAngle, 0.0);
  EXPECT_EQ(g.Gear, 0.0);
  EXPECT_EQ(g.SolutionTime, 0.0);
  EXPECT_EQ(g.SolutionSteps, 0);
  EXPECT_EQ(g.GraphXMin, 0.0);
  EXPECT_EQ(g.GraphXMax, 0.0);
  EXPECT_EQ(g.GraphYMin, 0.0);
  EXPECT_EQ(g.GraphYMax, 0.0);
  EXPECT_EQ(g.GraphXValve, 0.0);
}

// Start-up reports no data file and a saved model, and leaves every other field alone.
TEST_F(GlobalStateTest, StartUpSetsSavedAndNoFileOnly) {
  state::GlobalState& g = state::Global;
  g = state::GlobalState{};
  g.DataExt = ".lo2";
  g.DataFileName = "heidi.lo2";
  g.DataSaved = false;
  g.CrankAngle = 1.25;
  g.Gear = -0.5;
  g.SolutionTime = 0.002;
  g.SolutionSteps = 120;
  g.GraphXMin = -100;
  g.GraphXMax = 500;
  g.GraphYMin = -90;
  g.GraphYMax = 250;
  g.GraphXValve = 50;
  state::GlobalStateInit();
  EXPECT_TRUE(g.DataSaved);
  EXPECT_EQ(g.DataFileName, "");
  EXPECT_EQ(g.DataExt, ".lo2");
  EXPECT_EQ(g.CrankAngle, 1.25);
  EXPECT_EQ(g.Gear, -0.5);
  EXPECT_EQ(g.SolutionTime, 0.002);
  EXPECT_EQ(g.SolutionSteps, 120);
  EXPECT_EQ(g.GraphXMin, -100);
  EXPECT_EQ(g.GraphXMax, 500);
  EXPECT_EQ(g.GraphYMin, -90);
  EXPECT_EQ(g.GraphYMax, 250);
  EXPECT_EQ(g.GraphXValve, 50);
}

}  // namespace
