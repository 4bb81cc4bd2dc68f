// The "Edit Current Variables" and "Edit Geometry" sheets.
#include "gears/common/current_sheets.h"
#include "gears/common/sheets.h"
#include "gears/gox1/gox1.h"

namespace gox1 {

// Opens the editing sheets on the live model: EditMain passes only the common block, so the
// linkage dimensions are reached through EditGeometry.
void EditMain() { gearcommon::EditMarshallCurrentVariables(S.Mdl.Common, "Hit ESC to exit..."); }

void EditGeometry() {
  // 'G' is the Sheet letter of the geometry rows in Params(); rows without it, such as the
  // pressures, are edited elsewhere.
  gearcommon::EditParams({.X = 3,
                          .Y = 0,
                          .Width = 75,
                          .Height = 18,
                          .Title = "Edit Geometry",
                          .Texts = gearcommon::kGeometryHeadingsFromRow2},
                         Params(), 'G');
}

}  // namespace gox1
