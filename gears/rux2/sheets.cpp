// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/autosetting_forms.h"
#include "gears/common/sheets.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

void EditMain() {
  gearcommon::EditCurrentVariables(
      {.X = 3, .Y = 3, .Width = 55, .Height = 17, .Rows = gearcommon::AutoSettingCurrentRows()},
      S.Mdl.Common);
}

// The letter 'G' picks the table entries that belong on this sheet; Gamma, for one, has none and
// is edited elsewhere. The entries point into S.Mdl, so the sheet is given the live model, not a
// copy.
void EditGeometry() {
  gearcommon::EditParams({.X = 3,
                          .Y = 3,
                          .Width = 75,
                          .Height = 19,
                          .Title = "Edit Geometry",
                          .Texts = gearcommon::kGeometryHeadingsFromRow2},
                         Params(), 'G');
}

}  // namespace rux2
