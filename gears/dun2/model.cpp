// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/stephenson_params.h"
#include "gears/common/working_range.h"
#include "gears/dun2/dun2.h"
#include "toolkit/state.h"

namespace dun2 {

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Polly 5\" gauge";
  m.Dims.PistStroke = 2.0;
  m.Dims.ConRod = 7.75;
  m.Dims.EccentricThrow = 0.3125;
  m.Dims.EccentricRodLength = 4.3125;
  m.Dims.EccentricAngle = 60.0;  // degrees
  m.Dims.elEccRodX = -4.4375;
  m.Dims.elEccRodY = 0.625;
  m.Dims.elHangX = -4.875;
  m.Dims.elHangY = 0.0;
  m.Dims.RevShX = 5.335;
  m.Dims.RevShY = 1.931;
  m.Dims.MaxelLiftArmAng = 0.4;  // radians per unit of gear
  m.Dims.MidelLiftArmAng = std::numbers::pi;
  m.Dims.elLiftArm = 1.5625;
  m.Dims.elHanger = 2.0;
  m.Dims.elRadius = 4.9375;
  m.Dims.elChord = 2.0;
  m.Dims.ValveRodHangX = 3.794;  // the lever's pivot and lower arm
  m.Dims.ValveRodHangY = 0.837;
  m.Dims.ValveRodHang = 0.9375;
  m.ValveRodHangTop = 0.9375;  // a lever of equal arms
  m.ValveRodLength = 3.75;
  m.PistRod2ValveRod = 1.625;
  m.ModValveRodX = -0.175;
  // The bobbins span 1.3125 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.6875, .BobbinWidth = (1.3125 - 0.6875) / 2, .PortSpacing = 0.6875,
          .PortWidth = 0.15625, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 5.0, .Gamma = 1.4, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

namespace {

// The sweep and the animation run the way the current gear gives, whatever gear the last
// set-up saw (the gear family and the motion display change the gear without one).
bool RunsForward() {
  return gearcommon::StephensonRunsForward(state::Global.Gear, S.Mdl.Common.InsideAdm);
}

}  // namespace

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "dun2",
                                        .Title = "Stephensons Valve Gear Model [Dun2]",
                                        .DataExt = ".lo5",
                                        .SubVersion = 2.5,
                                        .Manual = "dun2.txt",
                                        .ModelNumber = kModelNumber},
      .Common = &S.Mdl.Common,
      .ResetState = [] { S = State{}; },
      .ExampleData = ExampleData,
      // The set-up works out the direction from the gear the program is at.
      .SetupGear = [] { return SetupGear(state::Global.Gear); },
      .CalcGear = CalcGear,
      .PistonPercent = PistonPercent,
      .DrawGear = DrawGear,
      .AnnotateGear = AnnotateGear,
      .EditMain = EditMain,
      .EditGeometry = EditGeometry,
      .Layout = Layout,  // the record is the layout alone
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      .ShowSetup = gearcommon::ShowStephensonSetup,
      .RunsForward = RunsForward};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace dun2
