// Drawing and lettering of the last solution.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "gears/common/valve_strip.h"
#include "gears/common/working_range.h"
#include "gears/rux2/rux2.h"
#include "graphics/glib4.h"

namespace rux2 {

namespace {

void Move(const Point& P) { glib4::MoveW(P.X, P.Y); }
void Line(const Point& P) { glib4::LineW(P.X, P.Y); }
void Polyline(std::initializer_list<Point> Pts) {
  bool First = true;
  for (const Point& P : Pts) {
    if (First)
      Move(P);
    else
      Line(P);
    First = false;
  }
}
// A pin circle; its radius is given in units of MarkSize.
void Pin(const Point& P, double Size) { glib4::CircleW(P.X, P.Y, Size * S.Rt.MarkSize); }

}  // namespace

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  const gearcommon::GraphRange g = gearcommon::WorkingRange();

  glib4::SetFrame(10, 70, 110, 90);
  glib4::SetWorld(-g.GraphXValve, -1, g.GraphXValve, 1);
  glib4::SetPen(1);
  gearcommon::DrawValve(m.Common, m.Common.ValveDisp);
  gearcommon::DrawPorts(m.Common, gearcommon::PortForm::Narrow);

  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
  glib4::MoveW(r.O.X, r.O.Y);
  glib4::LineW(r.O.X + m.PistStroke, 0);
  Polyline({r.A, r.C, r.E, r.X});
  Polyline({r.C, r.G});
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.2}, {r.E, 0.15}, {r.G, 0.2},
                                {r.D, 0.1}, {r.P, 0.1}, {r.L, 0.1}, {r.M, 0.1}, {r.R, 0.2}})
    Pin(P, Size);
  Polyline({r.R, r.L, r.M});
  Pin(r.X, 0.1);
  const Point& Q = r.LinkCircle.Centre;
  glib4::PlotW(Q.X, Q.Y);
  const double phi = geom::ArcTanXY(r.P.X - Q.X, r.P.Y - Q.Y);
  glib4::ArcW(Q.X, Q.Y, r.LinkCircle.R, phi + r.DieBlockHalfAngle, phi - r.DieBlockHalfAngle);
  Polyline({r.P, r.X});
  Pin(r.U, 0.1);
  glib4::PlotW(r.Vref.X, r.Vref.Y);
  Pin(r.V, 0.15);
  Pin(r.B, 0.05);
  Pin(r.T, 0.05);
  Polyline({r.G, r.D, r.U, r.V, r.T, r.B, r.M});

  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  // The text stands on its current point: moved down so that its top row is the page's top
  // pixel row, inside the page rather than cut off above it, and clear of the status line
  // that the motion display writes just below it.
  glib4::MovePage(0, 100);
  glib4::PMoveRel(0, static_cast<int16_t>(glib4::TextH(m.Common.Description) - 1));
  glib4::GText(m.Common.Description);
  glib4::MovePage(0, 0);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.D, "D"}, {r.U, "U"},
        {r.T, "T"}, {r.M, "M"}, {r.L, "L"}, {r.R, "R"}, {r.V, "V"}, {r.X, "X"}, {r.B, "B"},
        {r.P, "P"}}) {
    glib4::MoveW(P.X, P.Y);
    glib4::GText(Letter);
  }
}

}  // namespace rux2
