// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

// Sets up the example Allan gear and describes the model to the common core. Definition() lists
// the operations and the address of the shared variables, all bound to the one global S, and
// Model() turns that description into the table the shell uses. The example writes its angles in
// radians and replaces only the stored variables, leaving the solved points in S alone.
void ExampleData() {
  constexpr double kPi = std::numbers::pi;
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Program Example";
  c.ModelId = kModelNumber;
  m.GVy = 0.0;
  m.CG = 6.0;
  m.AC = 1.0;
  m.ARx = -3.5;
  m.ARy = -1.0;
  m.AE = 0.3;
  m.aCAE = kPi / 3;
  m.EF = 2.8;
  m.JK = 2.8;
  m.BMx = 0.0;
  m.FMx = 0.2;
  m.FMy = 0.2;
  m.KMx = 0.2;
  m.KMy = 1.6;
  m.BV = 3.0;
  m.BU = 1.1;
  m.TU = 1.0;
  m.LM = 1.87;
  m.RT = 0.5;
  m.RY = 0.5;
  m.aLRT = kPi;
  // DrawGear plots this value directly as an x coordinate, at the height of pin V, so its sign
  // matters.
  m.AdjustValvePosition = -5.89;
  // 25 degrees in radians, about 0.436.
  m.FullRevArmAngle = 25 * kPi / 180;
  m.MidRevArmAngle = 0.0;
  c.Forward = 1.0;
  // Mirrors the other eccentric angle, so aCAE must be set first: 60 degrees gives -60.
  m.aCAJ = -m.aCAE;
  gearcommon::SetValveAndPressures(c, gearcommon::kInsideAdmissionExampleValve);
  gearcommon::SetExampleRange(c, {.GraphXMin = -8.0, .GraphXMax = 2.0, .GraphYMin = -2.0,
                                  .GraphYMax = 2.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Constructed on the first call and then reused. ResetState overwrites S in place, which keeps
  // the Common pointer valid. The initializers have to follow the member order of ModelDefinition.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "tuv1",
                                        .Title = "Allan Valve Gear Model [Tuv1]",
                                        .DataExt = ".lo7",
                                        .SubVersion = 1.5,
                                        .Manual = "tuv1.txt",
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
      // The animation announces itself first.
      .MovieBanner = "Loading .bgi"};
  return Defined;
}

// The function itself is the template argument, so this model gets its own instantiation.
const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace tuv1
