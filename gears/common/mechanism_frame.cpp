/*
 * Sets the page frame and world window for a linkage and adds its axes, description and joint
 * letters. The frame must come first, because axes and letters are placed by the current world
 * window.
 */
#include "gears/common/mechanism_frame.h"

#include "gears/common/draw.h"
#include "gears/common/working_range.h"
#include "graphics/glib4.h"

namespace gearcommon {

void SetMechanismFrame() {
  const GraphRange g = WorkingRange();
  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
}

void AxesAndDescription(int DescriptionX, const std::string& Description) {
  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  DrawDescription(DescriptionX, Description);
}

void LabelPts(std::initializer_list<std::pair<geom::Point, const char*>> Joints) {
  for (const auto& [P, Letter] : Joints) LabelPt(P, Letter);
}

}  // namespace gearcommon
