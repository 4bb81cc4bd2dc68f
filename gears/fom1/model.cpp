// Module state, example model, and what the model states about itself.
#include "gears/common/gear_model.h"
#include "gears/common/working_range.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

State S;

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Example - Slide Valve";
  m.PistStroke = 2.125;
  m.ConRod = 7.25;
  m.EccentricThrow = 0.3;
  m.EccentricRodLength = 5.0;
  m.EccentricAngle = 120.0;
  c.BobbinSpacing = 1.25;
  c.BobbinWidth = 0.344;
  c.PortSpacing = 1.25;
  c.PortWidth = 0.188;
  c.SteamChestPressure = 600.0;
  c.ExhaustPressure = 120.0;
  c.Clearance = 10.0;
  c.Gamma = 1.3;
  c.MaxPlotPressure = 700.0;
  c.InsideAdm = -1.0;
  c.SavedGraphRange = {-2.0, 11.0, -2.0, 7.0, 2.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

namespace {

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace

const gearcommon::ModelSpec& Spec() {
  static const gearcommon::ModelSpec M{
      .Facts = {.Name = "fom1",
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
      .PackRecord = PackRecord,
      .UnpackRecord = UnpackRecord,
      // No gear; the start-up's set-up opens and closes its window at once.
      .Startup = {.StartGear = 0.0, .QuietFirstSetup = true},
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      .ShowSetup = ShowSetup,
      .RunsForward = RunsForward,
  };
  return M;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Spec>(); }

}  // namespace fom1
