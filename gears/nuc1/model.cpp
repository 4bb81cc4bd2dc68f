// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

// Loads a worked Marshall linkage into S.Mdl and gives the common core one definition through
// which it runs this gear. ExampleData writes inputs only, so the points in S.Rt still belong to
// the earlier geometry until SetupGear and CalcGear have run.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;  // its run-time values and ModelId stay
  c.Description = "Program Example";
  m.PistStroke = 50.0;
  m.GVy = 30.0;
  m.GC = 100.0;
  // The crank radius is 50 / 2 = 25, so Solve places E 20/25 = 0.8 of the way from C to A, 5 from
  // the axle.
  m.CE = 20.0;
  m.BE = 20.0;
  m.ARx = 0.0;
  m.ARy = 20.0;
  m.VX = 100.0;
  // X lies at 30/20 = 1.5 times E-B, 10 beyond B; BE must not be 0, as Solve divides by it.
  m.EX = 30.0;
  m.BL = 20.0;
  m.LR = 20.0;
  m.FullRevArmAng = std::numbers::pi / 6;
  // Gear 0 points the arm at 180 degrees, gear 1 at 180 + 30 = 210.
  m.MidRevArmAng = std::numbers::pi;
  m.AdjustValvePosition = -25.0;
  c.Forward = 1.0;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 20.0, .BobbinWidth = 5.0, .PortSpacing = 20.0, .PortWidth = 3.0,
          .SteamChestPressure = 600.0, .ExhaustPressure = 120.0, .Clearance = 10.0,
          .Gamma = 1.4, .MaxPlotPressure = 800.0, .InsideAdm = -1.0});  // outside admission
  gearcommon::SetExampleRange(c, {.GraphXMin = -10.0, .GraphXMax = 150.0, .GraphYMin = -50.0,
                                  .GraphYMax = 150.0, .GraphXValve = 40.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. ResetState assigns to S in place, so the Common pointer held
  // here stays valid.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "nuc1",
                                        .Title = "Marshall Valve Gear Model [Nuc1]",
                                        .DataExt = ".lo9",
                                        .SubVersion = 1.0,
                                        .Manual = "Nuc1.txt",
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
      .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace nuc1
