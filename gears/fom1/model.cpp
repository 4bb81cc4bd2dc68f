// The example model, and what the model states about itself.

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Example - Slide Valve";
  m.PistStroke = 2.125;
  m.ConRod = 7.25;
  m.EccentricThrow = 0.3;
  m.EccentricRodLength = 5.0;
  m.EccentricAngle = 120.0;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 1.25, .BobbinWidth = 0.344, .PortSpacing = 1.25, .PortWidth = 0.188,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.3, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});  // outside admission
  gearcommon::SetExampleRange(c, {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                                  .GraphYMax = 7.0, .GraphXValve = 2.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "fom1",
                                        .Title = "Simple Eccentric Valve Gear Model [Fom1]",
                                        .DataExt = ".lo3",
                                        .SubVersion = 2.5,
                                        .Manual = "fom1.txt",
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
      // No gear; the start-up's set-up opens and closes its window at once.
      .Startup = {.StartGear = 0.0, .QuietFirstSetup = true},
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      // Its set-up window waits for a key; its direction follows from the eccentric.
      .ShowSetup = ShowSetup,
      .RunsForward = RunsForward};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace fom1
