// The gear-model contract, run over every gear model that is built.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "gears/common/common_model.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "gears/common/model_definition.h"
#include "gear_fixture.h"
#include "shell/gearmodel.h"

// Every gear model that is built: generated from the suite's list of programs.
#define VALVEGEAR_GEAR(n)                          \
  namespace n {                                    \
  const gearcommon::ModelDefinition& Definition(); \
  const shell::GearModel& Model();                 \
  std::span<const gearcommon::Param> Params();     \
  }
#include "gears/models.inc"
#undef VALVEGEAR_GEAR

namespace {


struct ModelEntry {
  const char* Name;
  const shell::GearModel& (*Model)();
  const gearcommon::ModelDefinition& (*Definition)();
  std::span<const gearcommon::Param> (*Params)();
};

const ModelEntry kModels[] = {
#define VALVEGEAR_GEAR(n) {#n, n::Model, n::Definition, n::Params},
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
  EXPECT_EQ(std::string(model().Name), GetParam().Name);
  EXPECT_NE(definition().Common, nullptr);
  // The model's own operations: every one is stated (the common core fills only the rest).
  const gearcommon::ModelDefinition& m = definition();
  EXPECT_STREQ(m.Facts.Name, GetParam().Name);
  EXPECT_TRUE(m.Facts.Title && m.Facts.DataExt && m.Facts.Manual);
  EXPECT_TRUE(m.ResetState && m.ExampleData && m.SetupGear && m.CalcGear && m.PistonPercent &&
              m.DrawGear && m.AnnotateGear && m.EditMain && m.EditGeometry && m.PackRecord &&
              m.UnpackRecord);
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
  definition().PackRecord(First, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::GetSlot(First, 0), definition().Facts.ModelNumber);
  EXPECT_EQ(gearcommon::GetDescription(First), common().Description);
  definition().UnpackRecord(First);
  EXPECT_EQ(common().ModelId, definition().Facts.ModelNumber);
  definition().PackRecord(Second, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(First.Bytes, Second.Bytes);
  // The model still solves after its trip through the stored form (the set-up itself: a
  // model may show its report in a window that waits for a key).
  definition().SetupGear();
  model().CalcGear(1.0, definition().Startup.StartGear);
  EXPECT_FALSE(model().LastSolutionFailed());
}

// A dimension of each model that keeps its linkage from closing at crank angle 1 (at the
// start-up gear) after the crank side is placed: the parameter whose caption begins with
// Caption, and its spoilt value.
struct Spoiler {
  const char* Model;
  const char* Caption;
  double Value;
};

const Spoiler kSpoilers[] = {
    {"rux2", "EX ", 1.0},             {"rux1", "EX ", 1.0},
    {"fom1", "Eccentric Rod", 0.01},  {"dun1", "ValveRodHang", 0.01},
    {"dun2", "ValveRodHang", 100.0},  {"pib1", "EX ", 4.0},
    {"tuv1", "TU ", 0.1},             {"gox1", "LV ", 0.1},
    {"nuc1", "VX ", 1.0},             {"yat1", "BU ", 10.0},
    {"zor1", "KL ", 1.0},
};

// The model's field for the spoiler's caption, or null.
double* SpoiltField(const ModelEntry& E) {
  for (const Spoiler& s : kSpoilers) {
    if (std::strcmp(s.Model, E.Name) != 0) continue;
    for (const gearcommon::Param& p : E.Params())
      if (p.Caption && std::strncmp(p.Caption, s.Caption, std::strlen(s.Caption)) == 0)
        return p.Field;
  }
  return nullptr;
}

double SpoiltValue(const ModelEntry& E) {
  for (const Spoiler& s : kSpoilers)
    if (std::strcmp(s.Model, E.Name) == 0) return s.Value;
  return 0;
}

TEST_P(Conformance, AFailedCallMovesThePistonOnAndKeepsTheValve) {
  const double gear = definition().Startup.StartGear, a = 1.0;
  double* field = SpoiltField(GetParam());
  ASSERT_NE(field, nullptr) << "no dimension that spoils " << GetParam().Name;
  // The sound linkage: the piston at the failing angle, then the last good solution.
  model().CalcGear(a, gear);
  ASSERT_FALSE(model().LastSolutionFailed());
  const double piston = definition().PistonPercent();
  model().CalcGear(a + 2.0, gear);
  ASSERT_FALSE(model().LastSolutionFailed());
  const double good_piston = definition().PistonPercent();
  const double disp = common().ValveDisp, raw = common().ValveDispRaw;
  ASSERT_GT(std::fabs(piston - good_piston), 1.0);

  const double sound = *field;
  *field = SpoiltValue(GetParam());
  definition().SetupGear();
  model().CalcGear(a, gear);
  EXPECT_TRUE(model().LastSolutionFailed());
  EXPECT_TRUE(common().SolutionFailed);
  // The gudgeon follows the crank angle; the valve stays where it last was.
  EXPECT_NEAR(definition().PistonPercent(), piston, 1e-9);
  EXPECT_EQ(common().ValveDisp, disp);
  EXPECT_EQ(common().ValveDispRaw, raw);
  EXPECT_EQ(common().ValveDispLast, disp);

  // Mended, the next call closes and clears the flag and any report.
  *field = sound;
  definition().SetupGear();
  model().CalcGear(a, gear);
  EXPECT_FALSE(model().LastSolutionFailed());
  EXPECT_TRUE(common().FailureReport.empty());
  EXPECT_NEAR(definition().PistonPercent(), piston, 1e-9);
}

TEST_P(Conformance, ASweepWithFailedStepsListsTheTruePistonTravel) {
  double* field = SpoiltField(GetParam());
  ASSERT_NE(field, nullptr) << "no dimension that spoils " << GetParam().Name;
  auto Sweep = [&](shell::StepArray& P, shell::EventRecord& Ev) {
    shell::StepArray A, V;
    std::int16_t Count = 0;
    model().CalcRevolution(A, P, V, Count, Ev);
    return Count;
  };
  shell::StepArray Sound, Spoilt;
  shell::EventRecord Ev;
  const int Count = Sweep(Sound, Ev);
  ASSERT_EQ(Ev.FailedSteps, 0);
  *field = SpoiltValue(GetParam());
  definition().SetupGear();
  ASSERT_EQ(Sweep(Spoilt, Ev), Count);
  EXPECT_GT(Ev.FailedSteps, 0);
  for (int i = 0; i <= Count; ++i) EXPECT_NEAR(Spoilt[i], Sound[i], 1e-9) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(Models, Conformance, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelEntry>& I) {
                           return std::string(I.param.Name);
                         });

}  // namespace
