// The example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

// The example model: "Program Example", every stored variable from the table below and its
// saved graph range, which becomes the working range.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  constexpr double kPi = std::numbers::pi;
  c.Description = "Program Example";
  m.PistStroke = 30.0;
  m.GVy = 30.0;
  m.CG = 300.0;
  m.FG = 100.0;
  m.DE = 125.0;
  m.BU = 35.5;
  m.ARx = -200.0;
  m.ARy = 30.0;
  m.ADx = -325.0;
  m.ADy = -20.0;
  m.TV = 125.0;
  m.TU = 40.5;
  m.EF = 20.0;
  m.EU = 14.0;
  m.RevSlideLength = 30.0;
  m.FullRevSlideAng = kPi / 4;
  m.MidRevSlideAngle = kPi;
  c.Forward = 1.0;
  m.AdjustValvePosition = 9.9;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 30.0, .BobbinWidth = 9.8, .PortSpacing = 30.0, .PortWidth = 8.0,
          .SteamChestPressure = 600.0, .ExhaustPressure = 200.0, .Clearance = 10.0,
          .Gamma = 1.41, .MaxPlotPressure = 800.0, .InsideAdm = -1.0});
  gearcommon::SetExampleRange(c, {.GraphXMin = -50.0, .GraphXMax = 350.0, .GraphYMin = -100.0,
                                  .GraphYMax = 200.0, .GraphXValve = 50.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "yat1",
                                        .Title = "Joy Valve Gear Model [Yat1]",
                                        .DataExt = ".loa",
                                        .SubVersion = 1.0,
                                        .Manual = "Yat1.txt",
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

}  // namespace yat1
