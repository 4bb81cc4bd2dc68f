// The example model, and what the model states about itself.

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

// Fills the module state with a worked example and gives the common core the table through which
// it runs this gear. Model() builds on Definition(), and the operations listed there work on the
// one global S. SetupGear has to run before CalcGear, because it places the axle, trunnion and
// valve reference that the solver reads.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Program Example (CoffeePot)";
  m.PistStroke = 4.6;
  m.GVy = 3.0;
  m.TV = -0.5;
  // With TV negative, T lies between V and U: Solve takes the lever from T to U as UV + TV, here
  // 4.3 - 0.5 = 3.8.
  m.UV = 4.3;
  m.GC = 10.8;
  m.CE = 2.5;
  m.DGy = -1.4;
  m.DGx = 0.0;
  m.PXx = 0.0;
  m.PXy = -3.2;
  m.DieBlockChord = 4.5;
  m.APx = -6.6;
  m.BT = 8.6;
  m.LR = 3.1;
  m.PRx = -6.9;
  m.FullLiftArmAng = -0.5;
  m.PRy = -5.0;
  m.LM = 5.2;
  m.BM = 1.7;
  m.MidGearArmAng = 0.1;
  c.Forward = 1.0;
  m.AE = 0.767;
  m.EX = 6.681;
  m.EccLeads = 1.0;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 2.5, .BobbinWidth = 0.5, .PortSpacing = 2.5, .PortWidth = 0.2,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.4, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  // Needs GVy and TV set above: 3.0 - 0.5 = 2.5. SetupGear then finds no height error e, so Vref
  // lies exactly BT = 8.6 from the trunnion in x.
  m.APy = m.GVy + m.TV;
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. The Common pointer stays good across ResetState, which assigns
  // a new State into S and leaves S at its address. Designated initializers must keep the member
  // order of ModelDefinition.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "rux2",
                                        .Title = "Walschaerts Valve Gear Model [Rux2]",
                                        .DataExt = ".lo2",
                                        .SubVersion = 1.5,
                                        .Manual = "rux2.txt",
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

}  // namespace rux2
