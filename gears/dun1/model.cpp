// Module state, example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/stephenson_params.h"
#include "gears/common/working_range.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

State S;

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  gearcommon::StephensonDims& d = m.Dims;
  c.Description = "Juliet 3.5\"gauge";
  d.PistStroke = 1.5;
  d.ConRod = 6.125;
  d.EccentricThrow = 0.1875;
  d.EccentricRodLength = 2.96875;
  d.EccentricAngle = 120.0;
  // The bobbins span 0.9375 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.515625, .BobbinWidth = (0.9375 - 0.515625) / 2, .PortSpacing = 0.5,
          .PortWidth = 0.125, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 10.0, .Gamma = 1.3, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  d.elEccRodX = -3.09375;
  d.elEccRodY = -0.40625;
  d.elHangX = d.elEccRodX;
  d.elHangY = d.elEccRodY;
  d.RevShX = 5.0;
  d.RevShY = 1.34;
  d.MaxelLiftArmAng = 0.3490658503988659;  // 20 degrees
  d.MidelLiftArmAng = std::numbers::pi;
  d.elLiftArm = 1.125;
  d.elHanger = 1.75;
  d.elRadius = 3.375;
  d.elChord = 1.375;
  d.ValveRodHangX = 3.8;
  d.ValveRodHangY = 1.1;
  d.ValveRodHang = 1.125;
  m.ValveEye2Hang = 3.375;
  m.ValveHang2Die = 0.0;
  c.Forward = 1.0;
  c.SavedGraphRange = {-2.0, 11.0, -2.0, 7.0, 2.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

namespace {

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.Link.G.X, S.Rt.Link.O.X, S.Mdl.Dims.PistStroke);
}

}  // namespace

const gearcommon::ModelSpec& Spec() {
  static const gearcommon::ModelSpec M{
      .Facts = {"dun1", "Stephensons Valve Gear Model [Dun1]", ".lo4", 2.5, "dun1.txt",
                kModelNumber},
      .Common = &S.Mdl.Common,
      .ResetState = [] { S = State{}; },
      GEARCOMMON_SPEC_OPERATIONS,
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
      .ShowSetup = gearcommon::ShowStephensonSetup,
  };
  return M;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Spec>(); }

}  // namespace dun1
