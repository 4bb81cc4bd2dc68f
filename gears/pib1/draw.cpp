// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/working_range.h"
#include "gears/pib1/pib1.h"
#include "graphics/glib4.h"

namespace pib1 {

// Draws the valve strip, then the linkage in world coordinates, and letters the joints, reading
// only S.Mdl and S.Rt. Nothing is solved here, so SetupGear and CalcGear must have run first;
// until a solution is made, joints such as G, C and X lie at O, where SetupGear puts them.
void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  const gearcommon::GraphRange g = gearcommon::WorkingRange();

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);

  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
  // The stroke line, crank and eccentric in pen 1.
  gearcommon::Polyline({r.G0, gearcommon::Pt(r.G0.X + 2 * m.AC, 0)});
  gearcommon::Polyline({r.A, r.C, r.E});
  // The valve gear from the eccentric rod to the drop link in pen 2.
  glib4::SetPen(2);
  // One unbroken line through sickle, bell crank, valve rod, combination lever, union link and
  // drop link, so the order of the points matters. V is no vertex: the solver holds it at valve
  // line height.
  gearcommon::Polyline({r.E, r.X, r.Y, r.Z, r.P, r.B, r.T, r.U, r.D, r.G});
  gearcommon::Polyline({r.Y, r.R});
  // The reference point of the valve: its horizontal distance to V is the raw displacement, V.X -
  // AdjustValvePosition, that Solve returns.
  glib4::PlotW(m.AdjustValvePosition, r.V.Y);
  gearcommon::Polyline({r.V, gearcommon::Pt(r.V.X - 0.1 * m.AC, r.V.Y)});
  gearcommon::Polyline({r.C, r.G});

  glib4::SetPen(1);
  // Sizes are fractions of the crank radius, so the circles scale with the gear: A gets 0.3 *
  // 1.233, about 0.37, in the example.
  for (const auto& [P, Size] :
       {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.E, 0.1}, {r.G, 0.2}, {r.D, 0.1}, {r.P, 0.1},
        {r.L, 0.1}, {r.X, 0.1}, {r.Y, 0.1}, {r.Z, 0.1}, {r.R, 0.1}, {r.B, 0.1}, {r.T, 0.1},
        {r.U, 0.1}, {r.V, 0.1}})
    gearcommon::CirclePt(P, Size * r.MarkSize);
  // Crosses mark the pivots that SetupGear places and Solve leaves where they are.
  for (const Point& P : {r.P, r.L, r.A}) glib4::CrossW(P.X, P.Y, 2);

  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.A, "A"}, {r.C, "C"}, {r.E, "E"}, {r.D, "D"}, {r.U, "U"},
        {r.V, "V"}, {r.T, "T"}, {r.B, "B"}, {r.Z, "Z"}, {r.Y, "Y"}, {r.X, "X"}, {r.R, "R"},
        {r.L, "L"}, {r.P, "P"}})
    gearcommon::LabelPt(P, Letter);
}

}  // namespace pib1
