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
  // Stroke, connecting rod, eccentric throw, rod length and angle (degrees); the rod pins in
  // the link frame (the eye set below); the reversing shaft; the arm's turn per unit of gear
  // (20 degrees) and its mid-gear direction in radians; arm, lifting link, slot radius and
  // chord; the swing link's pivot and length.
  S.Mdl.Dims = {1.5, 6.125, 0.1875, 2.96875, 120.0, -3.09375, -0.40625, 0, 0, 5.0, 1.34,
                0.3490658503988659, std::numbers::pi, 1.125, 1.75, 3.375, 1.375,
                3.8, 1.1, 1.125};
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Juliet 3.5\"gauge";
  m.Dims.elHangX = m.Dims.elEccRodX;  // the lifting link hangs the link at the pin F
  m.Dims.elHangY = m.Dims.elEccRodY;
  // The bobbins span 0.9375 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.515625, .BobbinWidth = (0.9375 - 0.515625) / 2, .PortSpacing = 0.5,
          .PortWidth = 0.125, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 10.0, .Gamma = 1.3, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  c.Forward = 1.0;
  c.SavedGraphRange = {-2.0, 11.0, -2.0, 7.0, 2.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
  m.ValveEye2Hang = 3.375;
  m.ValveHang2Die = 0.0;  // the die block at the swing-link pin
}

namespace {

constexpr gearcommon::ProgramFacts kFacts{"dun1", "Stephensons Valve Gear Model [Dun1]",
                                          ".lo4", 2.5, "dun1.txt", kModelNumber};

}  // namespace

double PistonPercent() { return gearcommon::StephensonPistonPercent(S.Rt.Link, S.Mdl.Dims); }

// The plain start-up and the "Hit ESC to exit..." footer of Edit Other are the defaults.
VALVEGEAR_DEFINE_MODEL(.Facts = kFacts, .Common = &S.Mdl.Common, VALVEGEAR_OWN_OPERATIONS,
                       .Startup = gearcommon::kPlainStartup,
                       .ShowSetup = gearcommon::ShowStephensonSetup)

}  // namespace dun1
