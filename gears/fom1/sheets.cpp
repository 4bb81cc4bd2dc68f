// The "Edit Current Variables" and "Edit Geometry" sheets. The first has no gear, direction
// or automatic-setting cell: the model has no gear and derives its direction.
#include "gears/common/sheets.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

namespace {

using gearcommon::CurrentVar;

const gearcommon::CurrentRow kCurrentRows[] = {
    {"Set crank angle for static display:", "CrankAngle         ", CurrentVar::CrankAngle, 1},
    {"Set the solution resolution:", "Solution steps?    ", CurrentVar::SolutionSteps, 0},
    {"See effect of wheel lift?", "WheelLift          ", CurrentVar::WheelLift, 3},
    {"See the effect of wheel horizontal movement?", "WheelDisplacement  ",
     CurrentVar::WheelDisplacement, 3},
    {"See the effect of backlash in the mechanism?", "Backlash at valve  ", CurrentVar::Backlash,
     3},
};

const gearcommon::SheetText kGeometryTexts[] = {{2, "======== Valve geometry ========="},
                                                {6, "======== Other Variables ========"}};

}  // namespace

void EditMain() {
  gearcommon::EditCurrentVariables({.Width = 45, .Height = 16, .Rows = kCurrentRows},
                                   S.Mdl.Common);
}

void EditGeometry() {
  gearcommon::EditParams(
      {.Width = 75, .Height = 18, .Title = "Edit Geometry", .Texts = kGeometryTexts}, Params(),
      'G');
}

}  // namespace fom1
