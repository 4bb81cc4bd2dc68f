// The "Edit Current Variables" and "Edit Geometry" sheets, both left with Escape or the right
// mouse button.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

namespace {

constexpr const char* kFooter = "Hit ESC or RtMouse to exit...";

}  // namespace

void EditMain() { gearcommon::EditMarshallCurrentVariables(S.Mdl.Common, kFooter); }

void EditGeometry() {
  gearcommon::EditParams({.Width = 75,
                          .Height = 18,
                          .Title = "Edit Geometry",
                          .Footer = kFooter,
                          .Texts = gearcommon::kGeometryHeadingsFromRow2},
                         Params(), 'G');
}

}  // namespace nuc1
