// Drawing and lettering of the last solution.
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/gox1/gox1.h"
#include "graphics/glib4.h"

namespace gox1 {

// Draws the last solution held in S.Rt without solving anything, so SetupGear and CalcGear must
// have filled the points first. DrawGear draws the valve strip and then the linkage; AnnotateGear
// letters the same points in a separate pass.
void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  using gearcommon::CirclePt;
  using gearcommon::Polyline;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);
  gearcommon::SetMechanismWindow();
  Polyline({r.O, gearcommon::Pt(r.O.X + m.PistStroke, 0)});

  glib4::SetPen(2);
  // E lies on the line from C through A, so one stroke shows both parts: with CE 58 and a crank
  // radius of 38, E sits 20 beyond the axle.
  Polyline({r.E, r.C, r.G});                      // eccentric through the axle, connecting rod
  Polyline({r.E, r.B});                           // vibrating lever
  Polyline({r.S1, r.S2});                         // guide
  Polyline({r.L, r.V, gearcommon::Pt(r.V.X - r.MarkSize, r.V.Y)});  // valve rod and stub

  glib4::SetPen(1);
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.E, 0.1}, {r.G, 0.2},
                                {r.V, 0.1}, {r.B, 0.1}, {r.L, 0.1}, {r.R, 0.2}})
    CirclePt(P, Size * r.MarkSize);
  gearcommon::AxesAndDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  gearcommon::LabelPts({{r.G, "G"}, {r.C, "C"}, {r.A, "A"}, {r.E, "E"}, {r.L, "L"}, {r.R, "R"},
                        {r.V, "V"}, {r.B, "B"}});
}

}  // namespace gox1
