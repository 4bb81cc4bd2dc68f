// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/working_range.h"
#include "gears/nuc1/nuc1.h"
#include "graphics/glib4.h"

namespace nuc1 {

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  const gearcommon::GraphRange w = gearcommon::WorkingRange();

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);

  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(w.GraphXMin, w.GraphYMin, w.GraphXMax, w.GraphYMax);
  gearcommon::MoveToPt(r.O);
  gearcommon::LineToPt(gearcommon::Pt(r.O.X + m.PistStroke, 0));

  // Crank and connecting rod, eccentric rod, vibrating link and reversing arm, valve rod
  // with the spindle beyond V.
  glib4::SetPen(2);
  gearcommon::Polyline({r.A, r.C, r.G});
  gearcommon::Polyline({r.E, r.B, r.X});
  gearcommon::Polyline({r.B, r.L, r.R});
  gearcommon::Polyline({r.X, r.V, gearcommon::Pt(r.V.X - r.MarkSize, r.V.Y)});

  // Pin circles in units of the crank radius; the weigh shaft has none.
  glib4::SetPen(1);
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.E, 0.1}, {r.G, 0.2},
                                {r.V, 0.1}, {r.B, 0.1}, {r.L, 0.1}, {r.X, 0.1}})
    gearcommon::CirclePt(P, Size * r.MarkSize);
  glib4::CrossW(r.A.X, r.A.Y, 1);
  glib4::CrossW(r.R.X, r.R.Y, 1);

  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.L, "L"}, {r.R, "R"},
        {r.V, "V"}, {r.B, "B"}, {r.X, "X"}})
    gearcommon::LabelPt(P, Letter);
}

}  // namespace nuc1
