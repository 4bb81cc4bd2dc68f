// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/pib1/pib1.h"

namespace pib1 {

namespace {

// Opens the two edit sheets on the live model state, with these headings in the rows that the
// parameter table leaves free.
const gearcommon::SheetText kGeometryTexts[] = {
    {1, "======== Valve geometry ========="},
    {5, "======== Motion Variables ========"},
    {12, "======== Valve Gear Variables ========"}};

}  // namespace

void EditMain() { gearcommon::EditBakerCurrentVariables(S.Mdl.Common); }

// Shows the rows of Params() marked 'G'. The last of them is row 20, so Height has to grow if rows
// are added below it.
void EditGeometry() {
  gearcommon::EditParams({.X = 3,
                          .Y = 2,
                          .Width = 75,
                          .Height = 21,
                          .Title = "Edit Geometry",
                          .Texts = kGeometryTexts},
                         Params(), 'G');
}

}  // namespace pib1
