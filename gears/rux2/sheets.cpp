// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/current_rows.h"
#include "gears/common/sheets.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

using gearcommon::CurrentVar;

const gearcommon::CurrentRow kCurrentRows[] = {
    gearcommon::GearRow(1),
    gearcommon::kForwardRow,
    gearcommon::kCrankAngleRow,
    gearcommon::kSolutionStepsRow,
    gearcommon::kWheelLiftRow,
    gearcommon::kWheelDisplacementRow,
    {"Automatic setting return crank & ecc rod length?", "Auto setting? +/-=Y/N ",
     CurrentVar::AutoSetting, 0},
    gearcommon::kBacklashRow,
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
