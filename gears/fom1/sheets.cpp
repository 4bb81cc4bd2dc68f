// The "Edit Current Variables" and "Edit Geometry" sheets. The first has no gear, direction
// or automatic-setting cell: the model has no gear and derives its direction.
#include "gears/common/current_rows.h"
#include "gears/common/sheets.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

namespace {

const gearcommon::CurrentRow kCurrentRows[] = {
    gearcommon::kCrankAngleRow, gearcommon::kSolutionStepsRow, gearcommon::kWheelLiftRow,
    gearcommon::kWheelDisplacementRow, gearcommon::kBacklashRow};

}  // namespace

void EditMain() {
  gearcommon::EditCurrentVariables({.Width = 45, .Height = 16, .Rows = kCurrentRows},
                                   S.Mdl.Common);
}

void EditGeometry() {
  gearcommon::EditParams(
      {.Width = 75, .Height = 18, .Title = "Edit Geometry", .Texts = gearcommon::kGeometryHeadingsFromRow2}, Params(),
      'G');
}

}  // namespace fom1
