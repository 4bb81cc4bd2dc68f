// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/nuc1/nuc1.h"
#include "graphics/glib4.h"

namespace nuc1 {

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);

  gearcommon::SetMechanismWindow();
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

  gearcommon::AxesAndDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  gearcommon::LabelPts({{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.L, "L"}, {r.R, "R"},
                        {r.V, "V"}, {r.B, "B"}, {r.X, "X"}});
}

}  // namespace nuc1
