// Module state, example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/stephenson_params.h"
#include "gears/common/working_range.h"
#include "gears/dun2/dun2.h"
#include "toolkit/state.h"

namespace dun2 {

State S;

void ExampleData() {
  // Stroke, connecting rod, eccentric throw, rod length and angle (degrees); the rod pins
  // and the eye in the link frame; the reversing shaft; the arm's turn per unit of gear and
  // its mid-gear direction in radians; arm, lifting link, slot radius and chord; the lever's
  // pivot and lower arm.
  S.Mdl.Dims = {2.0, 7.75, 0.3125, 4.3125, 60.0,
                -4.4375, 0.625, -4.875, 0.0,
                5.335, 1.931, 0.4, std::numbers::pi,
                1.5625, 2.0, 4.9375, 2.0,
                3.794, 0.837, 0.9375};
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Polly 5\" gauge";
  // The bobbins span 1.3125 from outer edge to outer edge.
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 0.6875, .BobbinWidth = (1.3125 - 0.6875) / 2, .PortSpacing = 0.6875,
          .PortWidth = 0.15625, .SteamChestPressure = 600.0, .ExhaustPressure = 120.0,
          .Clearance = 5.0, .Gamma = 1.4, .MaxPlotPressure = 700.0, .InsideAdm = -1.0});
  m.ValveRodHangTop = 0.9375;  // a lever of equal arms
  m.ValveRodLength = 3.75;
  m.PistRod2ValveRod = 1.625;
  m.ModValveRodX = -0.175;
  c.SavedGraphRange = {-2.0, 11.0, -2.0, 7.0, 2.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

gearcommon::SetupReport SetupGear() {
  SetupFor(state::Global.Gear);
  return {};
}

namespace {

// The sweep and the animation run the way the current gear gives, whatever gear the last
// set-up saw (the gear family and the motion display change the gear without one).
bool RunsForward() {
  return gearcommon::StephensonRunsForward(state::Global.Gear, S.Mdl.Common.InsideAdm);
}

constexpr gearcommon::ProgramFacts kFacts{"dun2", "Stephensons Valve Gear Model [Dun2]",
                                          ".lo5", 2.5, "dun2.txt", kModelNumber};

}  // namespace

double PistonPercent() { return gearcommon::StephensonPistonPercent(S.Rt.Link, S.Mdl.Dims); }

// The plain start-up and the "Hit ESC to exit..." footer of Edit Other are the defaults.
VALVEGEAR_DEFINE_MODEL(.Facts = kFacts, .Common = &S.Mdl.Common, VALVEGEAR_OWN_OPERATIONS,
                       .Startup = gearcommon::kPlainStartup,
                       .ShowSetup = gearcommon::ShowStephensonSetup, .RunsForward = RunsForward)

}  // namespace dun2
