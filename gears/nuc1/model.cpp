// Module state, example model, and what the model states about itself.
#include <numbers>
#include <tuple>

#include "gears/common/gear_model.h"
#include "gears/common/working_range.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

State S;

void ExampleData() {
  ModelBlock& m = S.Mdl;
  const gearcommon::CommonModel Kept = m.Common;  // its run-time values and ModelId stay
  m = ModelBlock{.Common = Kept,
                 .PistStroke = 50.0, .GVy = 30.0, .GC = 100.0, .CE = 20.0, .BE = 20.0,
                 .ARx = 0.0, .ARy = 20.0, .VX = 100.0, .EX = 30.0, .BL = 20.0, .LR = 20.0,
                 .FullRevArmAng = std::numbers::pi / 6, .MidRevArmAng = std::numbers::pi,
                 .AdjustValvePosition = -25.0};
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Program Example";
  std::tie(c.BobbinSpacing, c.BobbinWidth, c.PortSpacing, c.PortWidth) =
      std::tuple(20.0, 5.0, 20.0, 3.0);
  std::tie(c.SteamChestPressure, c.ExhaustPressure, c.Clearance, c.Gamma, c.MaxPlotPressure) =
      std::tuple(600.0, 120.0, 10.0, 1.4, 800.0);
  std::tie(c.InsideAdm, c.Forward) = std::tuple(-1.0, 1.0);  // outside admission, forward
  c.SavedGraphRange = {.GraphXMin = -10.0, .GraphXMax = 150.0, .GraphYMin = -50.0,
                       .GraphYMax = 150.0, .GraphXValve = 40.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

// Per cent of stroke from the gudgeon's place at crank angle 0.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

namespace {

// Name, title, data file extension, sub-version, manual, model number.
constexpr gearcommon::ProgramFacts kFacts{"nuc1", "Marshall Valve Gear Model [Nuc1]", ".lo9",
                                          1.0,    "Nuc1.txt",                         kModelNumber};

}  // namespace

VALVEGEAR_DEFINE_MODEL(.Facts = kFacts, .Common = &S.Mdl.Common, VALVEGEAR_OWN_OPERATIONS,
                       .Startup = gearcommon::kPlainStartup,
                       .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse)

}  // namespace nuc1
