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
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Juliet 3.5\"gauge";
  m.Dims.PistStroke = 1.5;
  m.Dims.ConRod = 6.125;
  m.Dims.EccentricThrow = 0.1875;
  m.Dims.EccentricRodLength = 2.96875;
  m.Dims.EccentricAngle = 120.0;  // degrees
  m.Dims.elEccRodX = -3.09375;
  m.Dims.elEccRodY = -0.40625;
  m.Dims.elHangX = m.Dims.elEccRodX;  // the lifting link hangs the link at the pin F
  m.Dims.elHangY = m.Dims.elEccRodY;
  m.Dims.RevShX = 5.0;
  m.Dims.RevShY = 1.34;
  m.Dims.MaxelLiftArmAng = 0.3490658503988659;  // 20 degrees per unit of gear
  m.Dims.MidelLiftArmAng = std::numbers::pi;
  m.Dims.elLiftArm = 1.125;
  m.Dims.elHanger = 1.75;
  m.Dims.elRadius = 3.375;
  m.Dims.elChord = 1.375;
  m.Dims.ValveRodHangX = 3.8;  // the swing link's pivot and length
  m.Dims.ValveRodHangY = 1.1;
  m.Dims.ValveRodHang = 1.125;
  m.ValveEye2Hang = 3.375;
  m.ValveHang2Die = 0.0;  // the die block at the swing-link pin
  c.Forward = 1.0;
  // The bobbins span 0.9375 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.515625, .BobbinWidth = (0.9375 - 0.515625) / 2, .PortSpacing = 0.5,
          .PortWidth = 0.125, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 10.0, .Gamma = 1.3, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "dun1",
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
      .Layout = Layout,  // the record is the layout alone
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      .ShowSetup = gearcommon::ShowStephensonSetup};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace dun1
