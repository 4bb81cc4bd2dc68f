// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

namespace {

const gearcommon::SheetText kGeometryTexts[] = {{1, "======== Valve geometry ========="},
                                                {5, "======== Motion Variables ========"}};
const gearcommon::SheetForm kGeometrySheet{.X = 3, .Y = 2, .Width = 75, .Height = 21,
                                           .Title = "Edit Geometry", .Texts = kGeometryTexts};

}  // namespace

// The Baker model's sheet, bound to this model's direction, wheel and backlash settings.
void EditMain() { gearcommon::EditBakerCurrentVariables(S.Mdl.Common); }
void EditGeometry() { gearcommon::EditParams(kGeometrySheet, Params(), 'G'); }

}  // namespace tuv1
