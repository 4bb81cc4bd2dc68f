// The example model, and what the model states about itself.

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

// Fills the module state S with a ready example and gathers the gear's functions into the one
// definition the common core works from. ExampleData writes stored variables only; the joints in
// S.Rt come from SetupGear and then CalcGear, so both have to run before the example can be drawn.
// Definition passes these functions on by address, and Model wraps the definition for the shell.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Speedy, as per P D Vossel";
  m.PistStroke = 2.125;
  m.GVy = 1.5;
  m.TV = 0.469;
  m.UV = 2.313;
  m.GC = 7.25;
  m.CE = 1.344;
  m.DGy = -0.75;
  m.DGx = 0.0;
  m.PXx = 0.313;
  m.PXy = -1.595;
  m.DieBlockChord = 2.0;
  m.APx = -4.313;
  m.BT = 4.0;
  m.LR = 1.563;
  m.ARx = 2.125;
  m.FullLiftArmAng = 0.7;
  c.Forward = 1.0;
  m.AE = 0.73;
  m.EX = 4.083;
  m.EccLeads = -1.0;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.938, .BobbinWidth = 0.344, .PortSpacing = 1.25, .PortWidth = 0.188,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.3, .MaxPlotPressure = 800.0, .InsideAdm = 1.0});
  // Needs GVy and TV set first: 1.5 + 0.469 = 1.969. SetupGear then gets e = 0, so sn = 0 and cs =
  // 1, and the radius rod lies level in the reference position.
  m.APy = m.GVy + m.TV;
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. The address of S.Mdl.Common it keeps stays good after
  // ResetState, which assigns a fresh State into the same S.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "rux1",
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
