// The "Edit Current Variables" sheet (the shared one, with the footer that also names the
// right mouse button) and the "Edit Geometry" sheet from the parameter table.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

namespace {

constexpr const char* kFooter = "Hit ESC or RtMouse to exit...";

}  // namespace

void EditMain() { gearcommon::EditMarshallCurrentVariables(S.Mdl.Common, kFooter); }

void EditGeometry() {
  const gearcommon::SheetForm Form{
      .Title = "Edit Geometry", .Footer = kFooter, .Texts = gearcommon::kGeometryHeadingsFromRow2};
  gearcommon::EditParams(Form, Params(), 'G');
}

}  // namespace yat1
