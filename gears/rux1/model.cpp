// The example model, and what the model states about itself.
#include <utility>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

namespace {

// Every stored number of the example, in the order of the model block.
const std::pair<double*, double> kExample[] = {
    {&S.Mdl.PistStroke, 2.125},
    {&S.Mdl.GVy, 1.5},
    {&S.Mdl.TV, 0.469},
    {&S.Mdl.UV, 2.313},
    {&S.Mdl.GC, 7.25},
    {&S.Mdl.CE, 1.344},
    {&S.Mdl.DGy, -0.75},
    {&S.Mdl.DGx, 0.0},
    {&S.Mdl.PXx, 0.313},
    {&S.Mdl.PXy, -1.595},
    {&S.Mdl.DieBlockChord, 2.0},
    {&S.Mdl.APx, -4.313},
    {&S.Mdl.BT, 4.0},
    {&S.Mdl.LR, 1.563},
    {&S.Mdl.ARx, 2.125},
    {&S.Mdl.FullLiftArmAng, 0.7},
    {&S.Mdl.Common.Forward, 1.0},
    {&S.Mdl.AE, 0.73},
    {&S.Mdl.EX, 4.083},
    {&S.Mdl.EccLeads, -1.0},
};

}  // namespace

// Writes the stored inputs in S.Mdl and assigns nothing in S.Rt, so points and flags from an
// earlier set-up stand until SetupGear runs again.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Speedy, as per P D Vossel";
  // The table holds addresses inside S, which stay good after ResetState because that assigns over
  // S in place. AE, EX and EccLeads are only starting values here: SetupGear writes back whatever
  // SetReturnCrank leaves in them.
  for (const auto& [Field, Value] : kExample) *Field = Value;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.938, .BobbinWidth = 0.344, .PortSpacing = 1.25, .PortWidth = 0.188,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.3, .MaxPlotPressure = 800.0, .InsideAdm = 1.0});
  // Must follow the loop, which supplies both terms: 1.5 + 0.469 = 1.969. With this sum SetupGear
  // finds e = 0, hence sn = 0 and cs = 1, and the reference eye is simply P plus (PXx, PXy).
  m.APy = m.GVy + m.TV;
  // SetupGear passes AxleAt a distance of 2.125 / 2 + 7.25 = 8.3125, which fits within the X
  // range.
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. It keeps the address of Common rather than a copy, so later
  // edits and resets of S show through it.
  static const gearcommon::ModelDefinition Defined{
      .Facts = {.Name = "rux1",
                .Title = "Walschaerts Valve Gear Model [Rux1]",
                .DataExt = ".lo1",
                .SubVersion = 2.6,
                .Manual = "rux1.txt",
                .ModelNumber = kModelNumber},
      .Common = &S.Mdl.Common,
      .ResetState = [] { S = State{}; },
      .ExampleData = ExampleData,
      .SetupGear = SetupGear,
      .CalcGear = CalcGear,
      .PistonPercent = PistonPercent,
      .DrawGear = DrawGear,
      .AnnotateGear = AnnotateGear,
      .EditMain = EditMain,
      .EditGeometry = EditGeometry,
      .Layout = Layout,
      .PackRecord = PackRecord,
      .UnpackRecord = UnpackRecord,
      .Startup = gearcommon::kAutoSettingStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace rux1
