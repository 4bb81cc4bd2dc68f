// Module state, example model, and what the model states about itself.
#include <utility>

#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

State S;

namespace {

// The example's values, field by field.
const std::pair<double*, double> kExample[] = {
    {&S.Mdl.PistStroke, 2.125},           {&S.Mdl.ConRod, 7.25},
    {&S.Mdl.EccentricThrow, 0.3},         {&S.Mdl.EccentricRodLength, 5.0},
    {&S.Mdl.EccentricAngle, 120.0},       {&S.Mdl.Common.BobbinSpacing, 1.25},
    {&S.Mdl.Common.BobbinWidth, 0.344},   {&S.Mdl.Common.PortSpacing, 1.25},
    {&S.Mdl.Common.PortWidth, 0.188},     {&S.Mdl.Common.SteamChestPressure, 600.0},
    {&S.Mdl.Common.ExhaustPressure, 120.0}, {&S.Mdl.Common.Clearance, 10.0},
    {&S.Mdl.Common.Gamma, 1.3},           {&S.Mdl.Common.MaxPlotPressure, 700.0},
    {&S.Mdl.Common.InsideAdm, -1.0},  // outside admission
};

}  // namespace

void ExampleData() {
  gearcommon::CommonModel& c = S.Mdl.Common;
  c.Description = "Example - Slide Valve";
  for (const auto& [Field, Value] : kExample) *Field = Value;
  c.SavedGraphRange = {-2.0, 11.0, -2.0, 7.0, 2.0};
  gearcommon::SetWorkingRange(c.SavedGraphRange);
}

// The piston's travel of the last solution, in per cent of the stroke, from O.

VALVEGEAR_DEFINE_MODEL(
    .Facts = {"fom1", "Simple Eccentric Valve Gear Model [Fom1]", ".lo3", 2.5, "fom1.txt",
              kModelNumber},
    .Common = &S.Mdl.Common,
    VALVEGEAR_OWN_OPERATIONS,
    // No gear; the start-up's set-up opens and closes its window at once.
    .Startup = {.StartGear = 0.0, .QuietFirstSetup = true},
    .OtherFooter = gearcommon::EditOtherFooter::Esc,
    // Its set-up window waits for a key; its direction follows from the eccentric.
    .ShowSetup = ShowSetup,
    .RunsForward = RunsForward)

}  // namespace fom1
