// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/gox1/gox1.h"

namespace gox1 {

// Fills only the stored variables in S.Mdl; the joint positions in S.Rt are left as they were
// until a set-up and a solve.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Heidi II";
  m.PistStroke = 76.0;
  m.GVy = 63.0;
  m.GC = 312.0;
  // Longer than the crank radius of 76 / 2 = 38, so the eccentric centre lies 58 - 38 = 20 beyond
  // the axle, opposite the crank pin.
  m.CE = 58.0;
  m.BE = 120.0;
  m.ARx = 0.0;
  m.ARy = 120.0;
  m.BL = 35.0;
  m.LV = 368.3;
  m.SliderLength = 75.0;
  // Gear 1 turns the guide 0.6 rad, about 34 degrees, from its mid-gear direction.
  m.FullSliderAng = 0.6;
  m.MidSliderAng = std::numbers::pi / 2;
  c.Forward = 1.0;
  m.AdjustValvePosition = 17.681;
  // Equal spacings give an inner lap of 0; the outer lap is 23 / 2 + 11.5 - 23 / 2 - 6 = 5.5, the
  // steam lap under outside admission.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 23.0, .BobbinWidth = 11.5, .PortSpacing = 23.0, .PortWidth = 6.0,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.4, .MaxPlotPressure = 800.0, .InsideAdm = -1.0});
  gearcommon::SetExampleRange(c, {.GraphXMin = -100.0, .GraphXMax = 500.0, .GraphYMin = -100.0,
                                  .GraphYMax = 250.0, .GraphXValve = 50.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. The pointer to Common stays valid across ResetState, which
  // assigns into S and does not move it.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "gox1",
                                        .Title = "Hackworth Valve Gear Model [Gox1]",
                                        .DataExt = ".lo8",
                                        .SubVersion = 1.1,
                                        .Manual = "gox1.txt",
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

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace gox1
