// The built-in example model, and what the model states about itself.
#include <numbers>
#include <utility>

#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

// The example: every stored variable, then the description and the graph range.
void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  constexpr double kPi = std::numbers::pi;
  for (const auto& [Field, Value] : {
           // The linkage.
           std::pair{&m.PistStroke, 30.0}, {&m.GVy, 38.0}, {&m.CG, 150.0}, {&m.ATx, -80.0},
           {&m.ATy, 35.0}, {&m.ARx, -80.0}, {&m.ARy, 78.0}, {&m.CX, 70.0}, {&m.UXx, 10.0},
           {&m.UXy, 0.0}, {&m.WX, 42.0}, {&m.TU, 38.0}, {&m.STx, 0.0}, {&m.STy, 4.0},
           {&m.BV, 50.0}, {&m.ES, 53.0}, {&m.SWx, 10.0}, {&m.SWy, 0.0}, {&m.LV, 33.0},
           {&m.KL, 40.0}, {&m.KR, 20.0}, {&m.ExpLinkLength, 50.0},
           {&m.FullLiftArmAngle, -kPi / 6}, {&m.MidLiftArmAngle, kPi},
           {&m.AdjustValvePosition, -32.0},
           // The valve, ports, pressures and direction.
           {&c.BobbinSpacing, 20.0}, {&c.BobbinWidth, 5.5}, {&c.PortSpacing, 20.0},
           {&c.PortWidth, 4.0}, {&c.SteamChestPressure, 600.0}, {&c.ExhaustPressure, 200.0},
           {&c.Clearance, 10.0}, {&c.Gamma, 1.41}, {&c.InsideAdm, -1.0},
           {&c.MaxPlotPressure, 800.0}, {&c.Forward, 1.0}})
    *Field = Value;
  c.Description = "Program Example";
  c.SavedGraphRange = {.GraphXMin = 0.0, .GraphXMax = 180.0, .GraphYMin = -40.0,
                       .GraphYMax = 110.0, .GraphXValve = 25.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

// The sweep's piston position: the gudgeon from O, in per cent of the stroke.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
      .Facts = {.Name = "zor1",
                .Title = "Baguley Valve Gear Model [Zor1]",
                .DataExt = ".lob",
                .SubVersion = 1.0,
                .Manual = "Zor1.txt",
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
      .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace zor1
