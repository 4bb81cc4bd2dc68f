// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/fom1/fom1.h"
#include "graphics/glib4.h"

namespace fom1 {

void DrawGear() {
  const RunTime& r = S.Rt;
  gearcommon::DrawValveStrip(S.Mdl.Common, gearcommon::PortForm::Narrow);
  gearcommon::SetMechanismWindow();
  // Stroke line, crank, eccentric with its rod, connecting rod.
  gearcommon::MoveToPt(r.O);
  glib4::LineW(r.O.X + S.Mdl.PistStroke, 0);
  gearcommon::Polyline({r.A, r.C});
  gearcommon::Polyline({r.A, r.E, r.V});
  gearcommon::Polyline({r.C, r.G});
  // Pin circles in units of MarkSize; the valve reference point as one pixel.
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.2}, {r.E, 0.15}, {r.G, 0.2}})
    gearcommon::CirclePt(P, Size * r.MarkSize);
  glib4::PlotW(r.Vref.X, r.Vref.Y);
  gearcommon::CirclePt(r.V, 0.15 * r.MarkSize);

  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(0, S.Mdl.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  for (const auto& [P, Letter] :
       {std::pair{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.V, "V"}})
    gearcommon::LabelPt(P, Letter);
}

}  // namespace fom1
