// Module state, example model, and what the model states about itself.
#include <numbers>

#include "gears/common/gear_model.h"
#include "gears/common/working_range.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

State S;

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  c.Description = "Program Example";
  m.PistStroke = 50.0;
  m.GVy = 30.0;
  m.GC = 100.0;
  m.CE = 20.0;
  m.BE = 20.0;
  m.ARx = 0.0;
  m.ARy = 20.0;
  m.VX = 100.0;
  m.EX = 30.0;
  m.BL = 20.0;
  m.LR = 20.0;
  m.FullRevArmAng = std::numbers::pi / 6;
  m.MidRevArmAng = std::numbers::pi;
  c.BobbinSpacing = 20.0;
  c.BobbinWidth = 5.0;
  c.PortSpacing = 20.0;
  c.PortWidth = 3.0;
  c.SteamChestPressure = 600.0;
  c.ExhaustPressure = 120.0;
  c.Clearance = 10.0;
  c.Gamma = 1.4;
  c.InsideAdm = -1.0;
  c.MaxPlotPressure = 800.0;
  c.Forward = 1.0;
  m.AdjustValvePosition = -25.0;
  c.SavedGraphRange = {.GraphXMin = -10.0,
                       .GraphXMax = 150.0,
                       .GraphYMin = -50.0,
                       .GraphYMax = 150.0,
                       .GraphXValve = 40.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

namespace {

// Per cent of stroke from the gudgeon's place at crank angle 0.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

// Name, title, data file extension, sub-version, manual, model number.
constexpr gearcommon::ProgramFacts kFacts{"nuc1", "Marshall Valve Gear Model [Nuc1]", ".lo9",
                                          1.0,    "Nuc1.txt",                         kModelNumber};

}  // namespace

VALVEGEAR_DEFINE_MODEL(.Facts = kFacts, .Common = &S.Mdl.Common, VALVEGEAR_OWN_OPERATIONS,
                       .Startup = gearcommon::kPlainStartup,
                       .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse)

}  // namespace nuc1
