// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/tuv1/tuv1.h"
#include "graphics/glib4.h"

namespace tuv1 {

void DrawGear() {
  using gearcommon::CirclePt;
  using gearcommon::LineToPt;
  using gearcommon::MoveToPt;
  const RunTime& r = S.Rt;
  const ModelBlock& m = S.Mdl;
  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);
  gearcommon::SetMechanismWindow();
  // Stroke line, crank, eccentrics.
  glib4::MoveW(r.G0.X, r.G0.Y);
  glib4::LineW(r.G0.X + 2 * m.AC, 0);
  MoveToPt(r.A);
  LineToPt(r.C);
  MoveToPt(r.E);
  LineToPt(r.A);
  LineToPt(r.J);
  // Eccentric rods, slot line, lifting link and reversing lever with its lift link, radius
  // rod, valve reference, spindle stub, connecting rod.
  glib4::SetPen(2);
  LineToPt(r.K);
  MoveToPt(r.E);
  LineToPt(r.F);
  MoveToPt(r.Q1);
  LineToPt(r.Q2);
  MoveToPt(r.M);
  LineToPt(r.L);
  LineToPt(r.R);
  LineToPt(r.T);
  LineToPt(r.U);
  MoveToPt(r.V);
  LineToPt(r.B);
  glib4::PlotW(m.AdjustValvePosition, r.V.Y);
  MoveToPt(r.V);
  glib4::LineW(r.V.X - 0.1 * m.AC, r.V.Y);
  MoveToPt(r.C);
  LineToPt(r.G);

  glib4::SetPen(1);
  for (const auto& [P, Size] :
       {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.E, 0.1}, {r.J, 0.1}, {r.K, 0.1}, {r.F, 0.1},
        {r.M, 0.1}, {r.B, 0.1}, {r.L, 0.1}, {r.R, 0.1}, {r.T, 0.1}, {r.U, 0.1}, {r.V, 0.1},
        {r.G, 0.2}})
    CirclePt(P, Size * r.MarkSize);
  glib4::CrossW(r.R.X, r.R.Y, 2);
  glib4::CrossW(r.A.X, r.A.Y, 2);

  gearcommon::AxesAndDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  // O, G0 and the slot line's ends carry no letter.
  gearcommon::LabelPts({{r.G, "G"}, {r.A, "A"}, {r.C, "C"}, {r.E, "E"}, {r.J, "J"},
                        {r.F, "F"}, {r.K, "K"}, {r.T, "T"}, {r.B, "B"}, {r.M, "M"},
                        {r.L, "L"}, {r.U, "U"}, {r.R, "R"}, {r.V, "V"}});
}

}  // namespace tuv1
