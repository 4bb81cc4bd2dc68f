// Drawing and lettering of the last solution: the valve strip, then the mechanism with the
// expansion-link slot as an arc about its centre.
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/working_range.h"
#include "gears/zor1/zor1.h"
#include "graphics/glib4.h"

namespace zor1 {

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  using gearcommon::Polyline;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);
  const gearcommon::GraphRange g = gearcommon::WorkingRange();
  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
  glib4::SetPen(1);
  Polyline({r.O, gearcommon::Pt(r.O.X + m.PistStroke, 0)});  // stroke

  glib4::SetPen(2);
  Polyline({r.A, r.C, r.G});                       // crank, connecting rod
  Polyline({r.C, r.X, r.U, r.T, r.S, r.W, r.X});   // crank link, lever, expansion link, link
  Polyline({r.S, r.SlotMid});                      // expansion link down to the slot
  Polyline({r.B, r.L, r.V, gearcommon::Pt(r.V.X - r.MarkSize, r.V.Y)});  // radius rod, spindle
  Polyline({r.R, r.K, r.L});                       // lifting arm and link
  glib4::PlotW(r.E.X, r.E.Y);

  // The slot: centred on the direction from E to T's x at the mean height of T and S.
  const double p = geom::ArcTanXY(r.T.X - r.E.X, (r.T.Y + r.S.Y) / 2 - r.E.Y);
  const double h = geom::ArcTanXY(m.BV, m.ExpLinkLength / 2);
  glib4::ArcW(r.E.X, r.E.Y, m.BV, p + h, p - h);

  glib4::SetPen(1);
  for (const auto& [P, Size] :
       {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.X, 0.1}, {r.G, 0.2}, {r.V, 0.1}, {r.B, 0.1},
        {r.U, 0.1}, {r.S, 0.1}, {r.W, 0.1}, {r.L, 0.1}, {r.K, 0.1}})
    gearcommon::CirclePt(P, Size * r.MarkSize);
  for (const Point& P : {r.A, r.R, r.T}) glib4::CrossW(P.X, P.Y, 1);
  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.R, "R"}, {r.V, "V"},
        {r.B, "B"}, {r.X, "X"}, {r.T, "T"}, {r.U, "U"}, {r.W, "W"}, {r.S, "S"}, {r.L, "L"},
        {r.K, "K"}})
    gearcommon::LabelPt(P, Letter);
}

}  // namespace zor1
