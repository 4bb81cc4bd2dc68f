// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

namespace {

constexpr const char* kFooter = "Hit ESC or RtMouse to exit...";

// The geometry sheet fills its window from row 1 to row 19: every text and cell is placed by
// its row, and nothing ends a line, so the window never scrolls.
}  // namespace

void EditMain() { gearcommon::EditMarshallCurrentVariables(S.Mdl.Common, kFooter); }

void EditGeometry() {
  static const gearcommon::SheetForm Form{3, 0, 75, 18, 6, "Edit Geometry", kFooter, gearcommon::kGeometryHeadingsFromRow1};
  gearcommon::EditParams(Form, Params(), 'G');
}

}  // namespace zor1
