// The gear-model contract, run over every gear model that is built.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gears/common/backlash.h"
#include "gears/common/common_model.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "gears/common/model_definition.h"
#include "gear_fixture.h"
#include "programs/models.h"
#include "shell/gearmodel.h"

namespace suite {
// A model as a failure names it: by its name, not by the bytes of its entry.
void PrintTo(const ModelEntry& e, std::ostream* os) { *os << e.Name; }
}  // namespace suite

namespace {

using suite::kModels;
using suite::ModelEntry;

// What each model states of its own in the shared behaviours below.
// ValveDispLast before a call: as the call before left it, a value, that call's raw + a value.
enum class Last { Carry, Set, FromRaw };
// The valve after the call: the raw value, where it was, raw - Half, raw + Half.
enum class Valve { Raw, Held, Lags, Leads };

struct BacklashStep {
  double Angle, Gear, Half;
  Last From;
  double Value;
  Valve Want;
};

struct ModelRow {
  const char* Name;
  // The start-up state: the example's description, model number and direction, the gear.
  const char* Description;
  double ModelId;
  double Forward;
  double Gear;
  bool AutoSettingOff;              // the start-up switches the automatic setting off
  gearcommon::GraphRange Range;     // the example's saved range
  // The record: slot 0 and the first of the five working-range slots.
  double ModelNumber;
  int GraphSlot;
  // "Edit Current Variables": the cell of the solution steps (0-based, in cursor order).
  int StepsCell;
  // The backlash: the gear and the half backlash at which every model shows the dead band at
  // crank angle 0, then the model's own cases.
  double BacklashGear, Half;
  std::vector<BacklashStep> Backlash;
};

constexpr gearcommon::GraphRange kInchRange{-2.0, 11.0, -2.0, 7.0, 2.0};

const ModelRow kRows[] = {
    {.Name = "rux1", .Description = "Speedy, as per P D Vossel", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = true, .Range = kInchRange, .ModelNumber = 1.0,
     .GraphSlot = 33, .StepsCell = 3, .BacklashGear = 0.0, .Half = 0.05,
     // Falling from 0 to the example's raw -0.174, then -0.182: within the band of 0.25.
     .Backlash = {{0, 0, 0.25, Last::Set, 0, Valve::Held},
                  {0, 1, 0.25, Last::Carry, 0, Valve::Held},
                  {0, 0, 0.05, Last::Carry, 0, Valve::Leads}}},
    {.Name = "rux2", .Description = "Program Example (CoffeePot)", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = true, .Range = kInchRange, .ModelNumber = 2.0,
     .GraphSlot = 37, .StepsCell = 3, .BacklashGear = 1.0, .Half = 0.05,
     // Raw 0.319 rising from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.05, Last::Set, 0, Valve::Lags},
                  {-0.001, 1, 0.05, Last::Carry, 0, Valve::Held}}},
    {.Name = "dun1", .Description = "Juliet 3.5\"gauge", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = kInchRange, .ModelNumber = 4.0,
     .GraphSlot = 36, .StepsCell = 3, .BacklashGear = 1.0, .Half = 0.25,
     // Raw 0.101 lies inside the band from 0; from -1 the valve trails by the half backlash.
     .Backlash = {{0, 1, 0.25, Last::Set, 0, Valve::Held},
                  {0, 1, 0.25, Last::Set, -1, Valve::Lags}}},
    {.Name = "dun2", .Description = "Polly 5\" gauge", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = kInchRange, .ModelNumber = 5.0,
     .GraphSlot = 38, .StepsCell = 2, .BacklashGear = 1.0, .Half = 0.1,
     // Raw 0.185 rising from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.1, Last::Set, 0, Valve::Lags},
                  {-0.01, 1, 0.1, Last::Carry, 0, Valve::Held}}},
    {.Name = "fom1", .Description = "Example - Slide Valve", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 0.0, .AutoSettingOff = false, .Range = kInchRange, .ModelNumber = 3.0,
     .GraphSlot = 18, .StepsCell = 1, .BacklashGear = 0.0, .Half = 0.01,
     // Rising from 0, then back a little: within the band the valve stays put.
     .Backlash = {{0, 0, 0.01, Last::Set, 0, Valve::Lags},
                  {-0.01, 0, 0.01, Last::Carry, 0, Valve::Held}}},
    {.Name = "pib1", .Description = "Program Example", .ModelId = 6.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = {-15.0, 5.0, -2.0, 7.0, 2.0},
     .ModelNumber = 6.0, .GraphSlot = 41, .StepsCell = 3,
     .BacklashGear = 1.0, .Half = 0.1,
     // Raw -0.109 falling from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.1, Last::Set, 0, Valve::Leads},
                  {-0.01, 1, 0.1, Last::Carry, 0, Valve::Held}}},
    {.Name = "tuv1", .Description = "Program Example", .ModelId = 7.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = {-8.0, 2.0, -2.0, 2.0, 2.0},
     .ModelNumber = 7.0, .GraphSlot = 41, .StepsCell = 3,
     .BacklashGear = 1.0, .Half = 0.05,
     // Raw -0.109 falling from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.05, Last::Set, 0, Valve::Leads},
                  {-0.01, 1, 0.05, Last::Carry, 0, Valve::Held}}},
    {.Name = "gox1", .Description = "Heidi II", .ModelId = 0.0, .Forward = 1.0, .Gear = 1.0,
     .AutoSettingOff = false, .Range = {-100.0, 500.0, -100.0, 250.0, 50.0}, .ModelNumber = 8.0,
     .GraphSlot = 33, .StepsCell = 3, .BacklashGear = 1.0, .Half = 0.5,
     // Raw 4.870 rising from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.5, Last::Set, 0, Valve::Lags},
                  {-0.01, 1, 0.5, Last::Carry, 0, Valve::Held}}},
    {.Name = "nuc1", .Description = "Program Example", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = {-10.0, 150.0, -50.0, 150.0, 40.0},
     .ModelNumber = 9.0, .GraphSlot = 33, .StepsCell = 3,
     .BacklashGear = 1.0, .Half = 0.25,
     // Raw 3.121 rising from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.25, Last::Set, 0, Valve::Lags},
                  {-0.01, 1, 0.25, Last::Carry, 0, Valve::Held}}},
    {.Name = "yat1", .Description = "Program Example", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = {-50.0, 350.0, -100.0, 200.0, 50.0},
     .ModelNumber = 10.0, .GraphSlot = 33, .StepsCell = 3,
     .BacklashGear = 1.0, .Half = 0.5,
     // Raw 1.688 from a valve at 0; then a valve already at the raw value, and one 0.3
     // beyond it: both stay.
     .Backlash = {{0, 1, 0.5, Last::Set, 0, Valve::Lags},
                  {0, 1, 0.5, Last::FromRaw, 0, Valve::Held},
                  {0, 1, 0.5, Last::FromRaw, 0.3, Valve::Held}}},
    {.Name = "zor1", .Description = "Program Example", .ModelId = 0.0, .Forward = 1.0,
     .Gear = 1.0, .AutoSettingOff = false, .Range = {0.0, 180.0, -40.0, 110.0, 25.0},
     .ModelNumber = 11.0, .GraphSlot = 33, .StepsCell = 3,
     .BacklashGear = 1.0, .Half = 0.5,
     // Raw 1.798 rising from 0, then a small move back within the band.
     .Backlash = {{0, 1, 0.5, Last::Set, 0, Valve::Lags},
                  {-0.01, 1, 0.5, Last::Carry, 0, Valve::Held}}},
};

const ModelRow* RowOf(const char* Name) {
  for (const ModelRow& r : kRows)
    if (std::string(r.Name) == Name) return &r;
  return nullptr;
}

double RangeField(const gearcommon::GraphRange& R, int i) {
  const double Fields[] = {R.GraphXMin, R.GraphXMax, R.GraphYMin, R.GraphYMax, R.GraphXValve};
  return Fields[i];
}

double& WorkingField(int i) {
  state::GlobalState& g = state::Global;
  double* const Fields[] = {&g.GraphXMin, &g.GraphXMax, &g.GraphYMin, &g.GraphYMax,
                            &g.GraphXValve};
  return *Fields[i];
}

class Conformance : public ::testing::TestWithParam<ModelEntry> {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    geartest::StartMachine(script);
    definition().ResetState();
    model().InitGearModel();
  }
  // The model's own row (null: the model is missing from the table).
  const ModelRow* row() const { return RowOf(GetParam().Name); }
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
  const ModelRow* r = row();
  ASSERT_NE(r, nullptr) << "every model has its row";
  const state::GlobalState& g = state::Global;
  EXPECT_EQ(g.Gear, r->Gear);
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
  EXPECT_EQ(common().ModelId, r->ModelId);
  EXPECT_EQ(common().Description, r->Description);
  EXPECT_EQ(common().Forward, r->Forward);
  // The working range is the example's saved range.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RangeField(common().SavedGraphRange, i), RangeField(r->Range, i)) << i;
    EXPECT_EQ(WorkingField(i), RangeField(r->Range, i)) << i;
  }
  EXPECT_LT(g.GraphXMin, g.GraphXMax);
  EXPECT_LT(g.GraphYMin, g.GraphYMax);
  // A model whose start-up form switches the automatic setting off does so whatever it was
  // before; the others leave it as it was.
  geartest::StartMachine("");
  definition().ResetState();
  common().AutoSetting = 1.0;
  model().InitGearModel();
  EXPECT_EQ(common().AutoSetting, r->AutoSettingOff ? -1.0 : 1.0);
}

TEST_P(Conformance, SolutionStepsAreRoundedAndBounded) {
  const ModelRow* r = row();
  ASSERT_NE(r, nullptr);
  struct Case {
    const char* typed;
    int steps;
  } cases[] = {{"10", 60},          {"30", 60},           {"-5", 60},
               {"-100000", 60},     {"100.4", 100},       {"100.5", 101},
               {"500", 360},        {"1000", 360},        {"99999", 360},
               {"100000", 360},     {"99999999999999", 360}};
  for (const Case& c : cases) {
    std::string script = "wait 500\n";
    for (int i = 0; i < r->StepsCell; ++i) script += "key Down\n";
    Start(script + "keys " + c.typed + "\nkey Return\nkey Esc\n");
    definition().EditMain();
    EXPECT_EQ(state::Global.SolutionSteps, c.steps) << c.typed;
  }
}

TEST_P(Conformance, PackWritesTheWorkingRangeWithoutChangingTheModel) {
  const ModelRow* r = row();
  ASSERT_NE(r, nullptr);
  // Working-range fields (GraphXMin .. GraphXValve as 0 .. 4) set apart from the saved range.
  const std::vector<std::vector<std::pair<int, double>>> cases = {
      {{0, -5.0}}, {{0, -5.0}, {4, 3.0}}, {{0, -20.0}, {4, 3.0}}, {{1, 420.0}}, {{1, 250.0}}};
  for (const auto& edits : cases) {
    ::testing::Message Edited;
    for (const auto& [field, v] : edits) Edited << "field " << field << " := " << v << " ";
    SCOPED_TRACE(Edited);
    Start("");
    double want[5];
    for (int i = 0; i < 5; ++i) want[i] = RangeField(r->Range, i);
    for (const auto& [field, v] : edits) want[field] = WorkingField(field) = v;
    // The record carries the model's number whatever ModelId holds.
    for (const double Held : {9.0, 99.0}) {
      common().ModelId = Held;
      EXPECT_EQ(gearcommon::GetSlot(geartest::Packed(definition()), 0), r->ModelNumber) << Held;
    }
    const gearcommon::ModelFileRecord Rec = geartest::Packed(definition());
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(gearcommon::GetSlot(Rec, r->GraphSlot + i), want[i]) << i;
      // Packing leaves the model alone.
      EXPECT_EQ(RangeField(common().SavedGraphRange, i), RangeField(r->Range, i)) << i;
    }
    // Read back, the record's range becomes the saved and the working range.
    for (int i = 0; i < 5; ++i) WorkingField(i) = 0;
    gearcommon::UnpackRecordOf(definition(), Rec);
    EXPECT_EQ(common().ModelId, r->ModelNumber);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(RangeField(common().SavedGraphRange, i), want[i]) << i;
      EXPECT_EQ(WorkingField(i), want[i]) << i;
    }
    EXPECT_EQ(geartest::Packed(definition()).Bytes, Rec.Bytes);
  }
}

// Through each model's solver: with no backlash the valve is the linkage; with it the valve
// follows only once the linkage has moved more than the half backlash beyond it, and every
// solution carries the valve on to the next call.
TEST_P(Conformance, BacklashDeadBand) {
  const ModelRow* r = row();
  ASSERT_NE(r, nullptr);
  const double g = r->BacklashGear, h = r->Half;
  std::vector<BacklashStep> steps = {
      {0, g, 0.0, Last::Set, 5.0, Valve::Raw},      {0, g, 0.0, Last::Set, -5.0, Valve::Raw},
      {0, g, h, Last::FromRaw, -2 * h, Valve::Lags}, {0, g, h, Last::FromRaw, 2 * h, Valve::Leads},
      {0, g, h, Last::FromRaw, 0.0, Valve::Held},    {0, g, h, Last::FromRaw, h / 2, Valve::Held},
      {0, g, h, Last::FromRaw, -h / 2, Valve::Held}};
  steps.insert(steps.end(), r->Backlash.begin(), r->Backlash.end());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const BacklashStep& s = steps[i];
    common().HalfBacklash = s.Half;
    if (s.From == Last::Set) common().ValveDispLast = s.Value;
    if (s.From == Last::FromRaw) common().ValveDispLast = common().ValveDispRaw + s.Value;
    const double Before = common().ValveDispLast;
    model().CalcGear(s.Angle, s.Gear);
    ASSERT_FALSE(model().LastSolutionFailed()) << i;
    const double Raw = common().ValveDispRaw;
    switch (s.Want) {
      case Valve::Raw: EXPECT_EQ(common().ValveDisp, Raw) << i; break;
      case Valve::Held: EXPECT_EQ(common().ValveDisp, Before) << i << " raw " << Raw; break;
      case Valve::Lags: EXPECT_DOUBLE_EQ(common().ValveDisp, Raw - s.Half) << i; break;
      case Valve::Leads: EXPECT_DOUBLE_EQ(common().ValveDisp, Raw + s.Half) << i; break;
    }
    EXPECT_EQ(common().ValveDispLast, common().ValveDisp) << i;
  }
}

// A negative backlash, typed on the sheet or held by a file, is kept as it stands and acts as
// the backlash of its size: the same valve over a revolution, so the same events.
TEST_P(Conformance, ANegativeBacklashActsByItsSize) {
  const ModelRow* r = row();
  ASSERT_NE(r, nullptr);
  auto sweep = [&](double half, shell::StepArray& v) {
    common().HalfBacklash = half;
    common().ValveDispLast = 0;
    definition().SetupGear();  // a solver that starts from its last solution starts afresh
    shell::StepArray a, p;
    shell::EventRecord ev;
    std::int16_t count = 0;
    model().CalcRevolution(a, p, v, count, ev);
    EXPECT_EQ(ev.FailedSteps, 0);
    return count;
  };
  shell::StepArray none, positive, negative;
  const int count = sweep(0, none);
  ASSERT_EQ(sweep(r->Half, positive), count);
  ASSERT_EQ(sweep(-r->Half, negative), count);
  EXPECT_EQ(common().HalfBacklash, -r->Half);
  bool lags = false;  // the band is seen in the sweep
  for (int i = 0; i <= count; ++i) {
    EXPECT_EQ(negative[i], positive[i]) << "step " << i;
    lags = lags || positive[i] != none[i];
  }
  EXPECT_TRUE(lags);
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
  EXPECT_TRUE(Ev.Unsolved.none());
  *field = SpoiltValue(GetParam());
  definition().SetupGear();
  ASSERT_EQ(Sweep(Spoilt, Ev), Count);
  EXPECT_GT(Ev.FailedSteps, 0);
  // the failed steps are the ones the detailed listing shows as not solved
  EXPECT_EQ(static_cast<int>(Ev.Unsolved.count()), Ev.FailedSteps);
  for (int i = 0; i <= Count; ++i) EXPECT_NEAR(Spoilt[i], Sound[i], 1e-9) << "step " << i;
}

TEST(BacklashDeadBand, FollowsOnlyBeyondTheBand) {
  struct Step {
    double raw;
    double disp;
  };
  struct Table {
    double half;
    double last;  // the valve before the first step
    std::vector<Step> steps;
  } tables[] = {
      {0.05, 0.0, {{0.0, 0.0}, {0.03, 0.0}, {0.2, 0.15}, {0.18, 0.15}, {0.1, 0.15}, {0.09, 0.14},
                   {0.0, 0.05}, {0.05, 0.05}, {0.11, 0.06}}},
      {0.25, 0.0, {{0.2, 0.0}, {0.3, 0.05}, {0.1, 0.05}, {-0.3, -0.05}, {-0.1, -0.05},
                   {0.2, -0.05}, {0.21, -0.04}, {-0.29, -0.04}, {-0.5, -0.25}}},
      {0.25, 0.0, {{1.0, 0.75}, {0.9, 0.75}, {0.5, 0.75}, {0.4, 0.65}}},
      {0.25, 0.3, {{0.3, 0.3}}},  // raw equal to the valve: it stays
      {0.0, 0.0, {{0.3, 0.3}, {-0.2, -0.2}, {-0.2, -0.2}}},
      // a backlash acts by its size: the first table again with the half width negative
      {-0.05, 0.0, {{0.0, 0.0}, {0.03, 0.0}, {0.2, 0.15}, {0.18, 0.15}, {0.1, 0.15}, {0.09, 0.14},
                    {0.0, 0.05}, {0.05, 0.05}, {0.11, 0.06}}},
  };
  for (const Table& t : tables) {
    double last = t.last;
    for (const Step& s : t.steps) {
      last = gearcommon::BacklashDeadBand(s.raw, last, t.half);
      EXPECT_NEAR(last, s.disp, 1e-12) << "half " << t.half << " raw " << s.raw;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, Conformance, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelEntry>& I) {
                           return std::string(I.param.Name);
                         });

}  // namespace
