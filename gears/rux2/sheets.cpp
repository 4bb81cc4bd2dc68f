// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/sheets.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

using gearcommon::CurrentVar;

const gearcommon::CurrentRow kCurrentRows[] = {
    {"Set the expansion gear:", "Gear               ", CurrentVar::Gear, 1},
    {"Set the direction of running:", "Forward?  +/-=Y/N  ", CurrentVar::Forward, 1},
    {"Set crank angle for static display:", "CrankAngle         ", CurrentVar::CrankAngle, 1},
    {"Set the solution resolution:", "Solution steps?    ", CurrentVar::SolutionSteps, 0},
    {"See effect of wheel lift?", "WheelLift          ", CurrentVar::WheelLift, 3},
    {"See the effect of wheel horizontal movement?", "WheelDisplacement  ",
     CurrentVar::WheelDisplacement, 3},
    {"Automatic setting return crank & ecc rod length?", "Auto setting? +/-=Y/N ",
     CurrentVar::AutoSetting, 0},
    {"See the effect of backlash in the mechanism?", "Backlash at valve  ", CurrentVar::Backlash,
     3},
};

const gearcommon::SheetText kGeometryTexts[] = {{2, "======== Valve geometry ========="},
                                                {6, "======== Other Variables ========"}};

}  // namespace

void EditMain() {
  gearcommon::EditCurrentVariables(
      {.X = 3, .Y = 3, .Width = 55, .Height = 17, .Rows = kCurrentRows}, S.Mdl.Common);
}

void EditGeometry() {
  gearcommon::EditParams({.X = 3,
                          .Y = 3,
                          .Width = 75,
                          .Height = 19,
                          .Title = "Edit Geometry",
                          .Texts = kGeometryTexts},
                         Params(), 'G');
}

}  // namespace rux2
