// The "Edit Current Variables" and "Edit Geometry" sheets, both opened two rows below the
// cursor's row on the screen.
#include "gears/common/autosetting_forms.h"
#include "gears/common/sheets.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

void EditMain() {
  gearcommon::EditCurrentVariables({.X = 3,
                                    .Y = 0,
                                    .Width = 60,
                                    .Height = 16,
                                    .Rows = gearcommon::AutoSettingCurrentRows()},
                                   S.Mdl.Common);
}

void EditGeometry() {
  gearcommon::EditParams(
      {.X = 3, .Y = 0, .Width = 75, .Height = 18, .Title = "Edit Geometry",
       .Texts = gearcommon::kGeometryHeadingsFromRow2},
      Params(), 'G');
}

}  // namespace rux1
