/*
 * Draws both axes in pen 1 with empty titles, then passes the description to DrawDescription at
 * the caller's x.
 */
#include "gears/common/picture_frame.h"

#include "gears/common/draw.h"
#include "graphics/glib4.h"

namespace gearcommon {

void DrawAxesAndDescription(int DescriptionX, const std::string& Description) {
  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  DrawDescription(DescriptionX, Description);
}

}  // namespace gearcommon
