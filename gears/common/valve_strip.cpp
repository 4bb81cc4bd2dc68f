/*
 * Draws the valve and the ports as connected pen strokes, each shape symmetric about its centre;
 * the bobbins are centred on X but the bracket on ValveDispRaw, so the two can stand apart.
 */
#include "gears/common/valve_strip.h"

#include <cmath>

#include "graphics/glib4.h"

namespace gearcommon {

void DrawValve(const CommonModel& M, double X) {
  // Inner and outer bobbin edges, measured from the valve centre: spacing 0.5 and width 0.2 give
  // 0.25 and 0.45.
  const double a = M.BobbinSpacing / 2;
  const double b = a + M.BobbinWidth;
  const double r = M.ValveDispRaw;
  const double h = std::fabs(M.HalfBacklash);  // a backlash acts by its size
  glib4::MoveW(X - b, 0.5);
  glib4::LineW(X - b, 0.05);
  glib4::LineW(X - a, 0.05);
  glib4::LineW(X - a, 0.5);
  glib4::LineW(X + a, 0.5);
  glib4::LineW(X + a, 0.05);
  glib4::LineW(X + b, 0.05);
  glib4::LineW(X + b, 0.5);

  glib4::MoveW(r - b - h, 0.5);
  glib4::LineW(r - b - h, 0.6);
  glib4::LineW(r + b + h, 0.6);
  glib4::LineW(r + b + h, 0.5);
}

void DrawPorts(const CommonModel& M, PortForm Form) {
  const double a = M.PortSpacing / 2;
  const double b = a + M.PortWidth;
  // Either branch leaves the pen at -b, so the strokes that follow serve both forms.
  if (Form == PortForm::Wide) {
    glib4::MoveW(-1.4 * b, -0.05);
    glib4::LineW(-b, -0.05);
  } else {
    glib4::MoveW(-b, -0.05);
  }
  glib4::LineW(-b, -0.5);
  glib4::LineW(-a, -0.5);
  glib4::LineW(-a, -0.05);
  glib4::LineW(a, -0.05);
  glib4::LineW(a, -0.5);
  glib4::LineW(b, -0.5);
  glib4::LineW(b, -0.05);
  if (Form == PortForm::Wide) glib4::LineW(1.4 * b, -0.05);
}

}  // namespace gearcommon
