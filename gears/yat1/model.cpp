// Module state, the example model, and what the model states about itself.
#include <numbers>

#include "gears/common/gear_model.h"
#include "gears/common/working_range.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

State S;

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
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
  m.FullRevSlideAng = std::numbers::pi / 4;
  m.MidRevSlideAngle = std::numbers::pi;
  c.BobbinSpacing = 30.0;
  c.BobbinWidth = 9.8;
  c.PortSpacing = 30.0;
  c.PortWidth = 8.0;
  c.SteamChestPressure = 600.0;
  c.ExhaustPressure = 200.0;
  c.Clearance = 10.0;
  c.Gamma = 1.41;
  c.InsideAdm = -1.0;
  c.MaxPlotPressure = 800.0;
  c.Forward = 1.0;
  m.AdjustValvePosition = 9.9;
  c.SavedGraphRange = {-50.0, 350.0, -100.0, 200.0, 50.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

namespace {

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace

const gearcommon::ModelSpec& Spec() {
  static const gearcommon::ModelSpec M{
      .Facts = {.Name = "yat1",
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
      .PackRecord = PackRecord,
      .UnpackRecord = UnpackRecord,
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse,
  };
  return M;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Spec>(); }

}  // namespace yat1
