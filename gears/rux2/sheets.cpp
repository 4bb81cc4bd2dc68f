// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/autosetting_forms.h"
#include "gears/common/sheets.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

const gearcommon::SheetText kGeometryTexts[] = {{2, "======== Valve geometry ========="},
                                                {6, "======== Other Variables ========"}};

}  // namespace

void EditMain() {
  gearcommon::EditCurrentVariables(
      {.X = 3, .Y = 3, .Width = 55, .Height = 17, .Rows = gearcommon::AutoSettingCurrentRows()},
      S.Mdl.Common);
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
