/*
 * Draws in two coordinate systems: joints, lines and circles in world units taken from the working
 * graph range, the description in page units. A window has to be set before joints are drawn,
 * because the point helpers use whichever world window is current. They also share the library's
 * one pen position, so the order of calls matters.
 */
#include "gears/common/draw.h"

#include <cstdint>

#include "gears/common/working_range.h"
#include "graphics/glib4.h"

namespace gearcommon {

// Leaves the strip's frame and world scale in force. The scale is symmetrical, so valve position 0
// falls at page x 60, midway between 10 and 110.
void DrawValveStrip(const CommonModel& M, PortForm Form) {
  const GraphRange g = WorkingRange();
  glib4::SetFrame(10, 70, 110, 90);
  glib4::SetWorld(-g.GraphXValve, -1, g.GraphXValve, 1);
  glib4::SetPen(1);
  DrawValve(M, M.ValveDisp);
  DrawPorts(M, Form);
}

void SetMechanismWindow() {
  const GraphRange g = WorkingRange();
  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
}

void MoveToPt(const geom::Point& Pt) { glib4::MoveW(Pt.X, Pt.Y); }
void LineToPt(const geom::Point& Pt) { glib4::LineW(Pt.X, Pt.Y); }
void CirclePt(const geom::Point& Pt, double Radius) { glib4::CircleW(Pt.X, Pt.Y, Radius); }

// The figure is not closed: repeat the first point to close it. An empty list draws nothing.
void Polyline(std::initializer_list<geom::Point> Pts) {
  bool First = true;
  for (const geom::Point& P : Pts) {
    if (First)
      MoveToPt(P);
    else
      LineToPt(P);
    First = false;
  }
}

void LabelPt(const geom::Point& Pt, const char* Letter) {
  glib4::MoveW(Pt.X, Pt.Y);
  glib4::GText(Letter);
}

void LabelPts(std::initializer_list<std::pair<geom::Point, const char*>> Joints) {
  for (const auto& [P, Letter] : Joints) LabelPt(P, Letter);
}

void AxesAndDescription(int DescriptionX, const std::string& Description) {
  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  DrawDescription(DescriptionX, Description);
}

void DrawDescription(int X, const std::string& Description) {
  glib4::MovePage(static_cast<std::uint16_t>(X), 100);
  // Text 8 pixel rows high moves down 7, which puts its top row on the page's top row.
  glib4::PMoveRel(0, static_cast<std::int16_t>(glib4::TextH(Description) - 1));
  glib4::GText(Description);
  glib4::MovePage(0, 0);
}

}  // namespace gearcommon
