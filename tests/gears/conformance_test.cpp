// The gear-model contract, run over every gear model that is built.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/common_model.h"
#include "gears/common/record.h"
#include "gears/common/model_definition.h"
#include "gear_fixture.h"
#include "shell/gearmodel.h"

// Every gear model that is built: generated from the suite's list of programs.
#define VALVEGEAR_GEAR(n)                 \
  namespace n {                           \
  const gearcommon::ModelDefinition& Definition();    \
  const shell::GearModel& Model();        \
  }
#include "gears/models.inc"
#undef VALVEGEAR_GEAR

namespace {


struct ModelEntry {
  const char* Name;
  const shell::GearModel& (*Model)();
  const gearcommon::ModelDefinition& (*Definition)();
};

const ModelEntry kModels[] = {
#define VALVEGEAR_GEAR(n) {#n, n::Model, n::Definition},
#include "gears/models.inc"
#undef VALVEGEAR_GEAR
};

class Conformance : public ::testing::TestWithParam<ModelEntry> {
 protected:
  void SetUp() override {
    geartest::StartMachine();
    definition().ResetState();
    model().InitGearModel();
  }
  const shell::GearModel& model() const { return GetParam().Model(); }
  const gearcommon::ModelDefinition& definition() const { return GetParam().Definition(); }
  gearcommon::CommonModel& common() const { return *definition().Common; }
};

TEST_P(Conformance, TableIsComplete) {
  EXPECT_TRUE(shell::IsComplete(model()));
  EXPECT_EQ(std::string(model().Program->Name), GetParam().Name);
  EXPECT_NE(definition().Common, nullptr);
  // The model's own operations: every one is stated (the common core fills only the rest).
  const gearcommon::ModelDefinition& m = definition();
  EXPECT_STREQ(m.Facts.Name, GetParam().Name);
  EXPECT_TRUE(m.Facts.Title && m.Facts.DataExt && m.Facts.Manual);
  EXPECT_TRUE(m.ResetState && m.ExampleData && m.SetupGear && m.CalcGear && m.PistonPercent &&
              m.DrawGear && m.AnnotateGear && m.EditMain && m.EditGeometry && m.Layout);
  // A record of its own is both ways or neither (then the layout alone serves).
  EXPECT_EQ(m.PackRecord == nullptr, m.UnpackRecord == nullptr);
  EXPECT_EQ(gearcommon::ModelIdOfExtension(definition().Facts.DataExt), definition().Facts.ModelNumber);
}

TEST_P(Conformance, StartValues) {
  const state::GlobalState& g = state::Global;
  EXPECT_EQ(g.Gear, definition().Startup.StartGear);
  EXPECT_EQ(g.CrankAngle, 0.0);
  EXPECT_EQ(g.SolutionSteps, 60);
  EXPECT_EQ(common().WheelLift, 0.0);
  EXPECT_EQ(common().WheelDisplacement, 0.0);
  EXPECT_EQ(common().HalfBacklash, 0.0);
  EXPECT_EQ(common().ValveDispLast, 0.0);
  // The example model carries no model number, or its own.
  EXPECT_TRUE(common().ModelId == 0.0 || common().ModelId == definition().Facts.ModelNumber)
      << common().ModelId;
  EXPECT_FALSE(common().Description.empty());
  // The working range is the example's saved range.
  const gearcommon::GraphRange& r = common().SavedGraphRange;
  EXPECT_EQ(g.GraphXMin, r.GraphXMin);
  EXPECT_EQ(g.GraphXMax, r.GraphXMax);
  EXPECT_EQ(g.GraphYMin, r.GraphYMin);
  EXPECT_EQ(g.GraphYMax, r.GraphYMax);
  EXPECT_EQ(g.GraphXValve, r.GraphXValve);
  EXPECT_LT(g.GraphXMin, g.GraphXMax);
  EXPECT_LT(g.GraphYMin, g.GraphYMax);
}

TEST_P(Conformance, SolutionsOverRevolutionsAreFiniteAndPeriodic) {
  for (double gear : {definition().Startup.StartGear, 0.5, -0.5}) {
    for (int i = 0; i <= 72; ++i) {
      const double a = i * 2 * std::numbers::pi / 72;
      model().CalcGear(a, gear);
      ASSERT_FALSE(model().LastSolutionFailed()) << gear << " " << i;
      ASSERT_TRUE(std::isfinite(common().ValveDisp)) << gear << " " << i;
      ASSERT_TRUE(std::isfinite(common().ValveDispRaw)) << gear << " " << i;
      ASSERT_TRUE(std::isfinite(definition().PistonPercent())) << gear << " " << i;
    }
    // Angles a whole turn apart give the same linkage. A solver that starts its relaxations
    // from the last solution depends on the calls before within its tolerance: it is called
    // until it repeats itself.
    auto Settled = [&](double a) {
      double Last = 0;
      for (int n = 0; n < 100; ++n) {
        model().CalcGear(a, gear);
        if (n > 0 && std::fabs(common().ValveDispRaw - Last) < 1e-13) break;
        Last = common().ValveDispRaw;
      }
      return common().ValveDispRaw;
    };
    const double v = Settled(0.7), p = definition().PistonPercent();
    EXPECT_NEAR(Settled(0.7 + 2 * std::numbers::pi), v, 1e-9);
    EXPECT_NEAR(definition().PistonPercent(), p, 1e-9);
    EXPECT_NEAR(Settled(0.7 - 4 * std::numbers::pi), v, 1e-9);
  }
}

TEST_P(Conformance, RevolutionFillsTheArraysBothWays) {
  for (double fwd : {1.0, -1.0}) {
    common().Forward = fwd;
    shell::StepArray A, P, V;
    A.fill(-99);
    P.fill(-99);
    V.fill(-99);
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    model().CalcRevolution(A, P, V, Count, Ev);
    // The direction the sweep reads: Forward, or what a model derives in its place.
    const bool runsForward = gearcommon::RunsForward(definition());
    EXPECT_EQ(Count, 60);
    EXPECT_EQ(Ev.FailedSteps, 0);
    EXPECT_EQ(Ev.PortSpacing, common().PortSpacing);
    EXPECT_EQ(Ev.InsideAdm, common().InsideAdm);
    for (int i = 0; i <= 60; ++i) {
      EXPECT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i])) << i;
      EXPECT_NE(A[i], -99);
    }
    EXPECT_EQ(A[61], -99);
    const int at0 = runsForward ? 0 : 60, atPi = 30;
    EXPECT_EQ(A[at0], 0.0);
    EXPECT_NEAR(P[at0], 0.0, 1e-6);
    EXPECT_NEAR(P[atPi], 100.0, 1e-6);  // the far dead centre
    EXPECT_NEAR(A[60 - at0], 2 * std::numbers::pi, 1e-12);
  }
}

TEST_P(Conformance, RecordRoundTripIsByteIdentical) {
  gearcommon::ModelFileRecord First, Second;
  gearcommon::PackStatus St;
  gearcommon::PackRecordOf(definition(), First, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::GetSlot(First, 0), definition().Facts.ModelNumber);
  EXPECT_EQ(gearcommon::GetDescription(First), common().Description);
  gearcommon::UnpackRecordOf(definition(), First);
  EXPECT_EQ(common().ModelId, definition().Facts.ModelNumber);
  gearcommon::PackRecordOf(definition(), Second, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(First.Bytes, Second.Bytes);
  // The model still solves after its trip through the stored form (the set-up itself: a
  // model may show its report in a window that waits for a key).
  definition().SetupGear();
  model().CalcGear(1.0, definition().Startup.StartGear);
  EXPECT_FALSE(model().LastSolutionFailed());
}

INSTANTIATE_TEST_SUITE_P(Models, Conformance, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelEntry>& I) {
                           return std::string(I.param.Name);
                         });

}  // namespace
