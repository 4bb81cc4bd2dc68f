// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/pib1/pib1.h"

namespace pib1 {

// Fills S.Mdl with a complete example of the Baker gear and describes the model to the common core
// in one definition. ExampleData only stores inputs and solves nothing. Its assignments from GVy
// to MidRevYokeAngle follow record slots 1 to 27, which makes them easy to check against the
// parameter table.
void ExampleData() {
  constexpr double kDeg = std::numbers::pi / 180;
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Program Example";
  c.ModelId = kModelNumber;
  m.GVy = 2.3;
  m.UV = 2.8;
  m.TV = 0.3;
  m.DU = 1.0;
  m.DGx = 0.0;
  m.DGy = 0.5;
  m.CG = 11.5;
  m.AC = 1.233;
  m.APx = 8.797;
  m.APy = 3.552;
  m.ALx = 7.8;
  m.ALy = 2.1;
  m.AE = 0.95;
  // The block holds angles in radians: -93.9 degrees is stored as about -1.639. The table marks
  // this field Degrees, so the sheet works in degrees.
  m.CAE = -93.9 * kDeg;
  m.BP = 1.592;
  m.PZ = 1.118;
  m.BPZ = 69.77 * kDeg;
  m.EX = 7.801;
  m.RY = 1.24;
  m.BT = 3.552;
  m.LR = 1.24;
  m.XYx = 0.178;
  m.XYy = 1.565;
  m.YZ = 1.135;
  m.AdjustValvePosition = -12.22;
  m.FullRevYokeAngle = 20 * kDeg;
  m.MidRevYokeAngle = 86.5 * kDeg;
  c.Forward = 1.0;
  gearcommon::SetValveAndPressures(c, gearcommon::kInsideAdmissionExampleValve);
  gearcommon::SetExampleRange(c, {.GraphXMin = -15.0, .GraphXMax = 5.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // A function-local static, built on the first call and shared by later ones. Common points into
  // S, which ResetState overwrites in place rather than replacing, so the pointer survives a
  // reset.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "pib1",
                                        .Title = "Bakers Valve Gear Model [Pib1]",
                                        .DataExt = ".lo6",
                                        .SubVersion = 1.4,
                                        .Manual = "pib1.txt",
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
      .OtherFooter = gearcommon::EditOtherFooter::Esc};
  return Defined;
}

// Definition is passed as a template argument, not called here.
const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace pib1
