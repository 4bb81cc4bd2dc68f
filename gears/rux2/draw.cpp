// Drawing and lettering of the last solution.
#include <cstdint>
#include <utility>

#include "gears/common/draw.h"
#include "gears/rux2/rux2.h"
#include "graphics/glib4.h"

namespace rux2 {

namespace {

// A pin circle; its radius is given in units of MarkSize.
void Pin(const Point& P, double Size) { glib4::CircleW(P.X, P.Y, Size * S.Rt.MarkSize); }

}  // namespace

// Reads the solution held in S.Rt and solves nothing, so CalcGear has to run first for a new crank
// angle to show. The linkage is drawn in whichever pen is in force; pen 1 is chosen only for the
// axes.
void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Narrow);

  gearcommon::SetMechanismWindow();
  glib4::MoveW(r.O.X, r.O.Y);
  glib4::LineW(r.O.X + m.PistStroke, 0);
  gearcommon::Polyline({r.A, r.C, r.E, r.X});
  gearcommon::Polyline({r.C, r.G});
  // The first element spells out std::pair to fix the list's type; the bare braces after it could
  // not be deduced alone.
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.2}, {r.E, 0.15}, {r.G, 0.2},
                                {r.D, 0.1}, {r.P, 0.1}, {r.L, 0.1}, {r.M, 0.1}, {r.R, 0.2}})
    Pin(P, Size);
  gearcommon::Polyline({r.R, r.L, r.M});
  Pin(r.X, 0.1);
  const Point& Q = r.LinkCircle.Centre;
  glib4::PlotW(Q.X, Q.Y);
  // Taken from Q towards P, so the arc is centred on P's side; with phi 0 and a half angle of 0.2
  // it runs from 0.2 to -0.2. Swapping the operands would turn it half a circle.
  const double phi = geom::ArcTanXY(r.P.X - Q.X, r.P.Y - Q.Y);
  glib4::ArcW(Q.X, Q.Y, r.LinkCircle.R, phi + r.DieBlockHalfAngle, phi - r.DieBlockHalfAngle);
  gearcommon::Polyline({r.P, r.X});
  Pin(r.U, 0.1);
  glib4::PlotW(r.Vref.X, r.Vref.Y);
  Pin(r.V, 0.15);
  Pin(r.B, 0.05);
  Pin(r.T, 0.05);
  // Neighbouring points become strokes, so their order decides which links appear.
  gearcommon::Polyline({r.G, r.D, r.U, r.V, r.T, r.B, r.M});

  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  // Clear of the status line that the motion display writes just below it.
  gearcommon::DrawDescription(0, m.Common.Description);
}

// Letters sit at the same stored points that DrawGear uses; O, Vref and the slot centre get none.
void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.D, "D"}, {r.U, "U"},
        {r.T, "T"}, {r.M, "M"}, {r.L, "L"}, {r.R, "R"}, {r.V, "V"}, {r.X, "X"}, {r.B, "B"},
        {r.P, "P"}})
    gearcommon::LabelPt(P, Letter);
}

}  // namespace rux2
