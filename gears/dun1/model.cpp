// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/stephenson_params.h"
#include "gears/common/working_range.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

void ExampleData() {
  ModelBlock& m = S.Mdl;
  m.Dims = {.PistStroke = 1.5,
            .ConRod = 6.125,
            .EccentricThrow = 0.1875,
            .EccentricRodLength = 2.96875,
            .EccentricAngle = 120.0,  // degrees
            .elEccRodX = -3.09375,
            .elEccRodY = -0.40625,
            .elHangX = 0,  // set below
            .elHangY = 0,
            .RevShX = 5.0,
            .RevShY = 1.34,
            .MaxelLiftArmAng = 0.3490658503988659,  // 20 degrees per unit of gear
            .MidelLiftArmAng = std::numbers::pi,
            .elLiftArm = 1.125,
            .elHanger = 1.75,
            .elRadius = 3.375,
            .elChord = 1.375,
            .ValveRodHangX = 3.8,  // the swing link's pivot and length
            .ValveRodHangY = 1.1,
            .ValveRodHang = 1.125};
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Juliet 3.5\"gauge";
  m.Dims.elHangX = m.Dims.elEccRodX;  // the lifting link hangs the link at the pin F
  m.Dims.elHangY = m.Dims.elEccRodY;
  // The bobbins span 0.9375 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.515625, .BobbinWidth = (0.9375 - 0.515625) / 2, .PortSpacing = 0.5,
          .PortWidth = 0.125, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 10.0, .Gamma = 1.3, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  c.Forward = 1.0;
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
  m.ValveEye2Hang = 3.375;
  m.ValveHang2Die = 0.0;  // the die block at the swing-link pin
}

double PistonPercent() { return gearcommon::StephensonPistonPercent(S.Rt.Link, S.Mdl.Dims); }

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = {.Name = "dun1",
                .Title = "Stephensons Valve Gear Model [Dun1]",
                .DataExt = ".lo4",
                .SubVersion = 2.5,
                .Manual = "dun1.txt",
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
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      .ShowSetup = gearcommon::ShowStephensonSetup};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace dun1
