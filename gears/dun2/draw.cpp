// Drawing of the last solution; the letters are those of the Stephenson link motion.
#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/stephenson_draw.h"
#include "gears/dun2/dun2.h"

namespace dun2 {

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  gearcommon::DrawStephensonLink(m.Common, m.Dims, r.Link,
                                 {.A = 0.3, .C = 0.2, .E = 0.1, .J = 0.1, .G = 0.1, .R = 0.1,
                                  .L = 0.1, .F = 0.1, .K = 0.1, .M = 0.1});
  // The lever B-U passes through its pivot T.
  gearcommon::Polyline({r.B, r.U, r.V});
  for (const Point& P : {gearcommon::Pt(m.Dims.ValveRodHangX, m.Dims.ValveRodHangY), r.U, r.B, r.V})
    gearcommon::DrawStephensonPin(r.Link, P, 0.1);
  gearcommon::FinishStephensonDrawing(m.Common, r.Vref);
}

void AnnotateGear() {
  gearcommon::AnnotateStephenson(S.Mdl.Dims, S.Rt.Link, S.Rt.U, S.Rt.B, S.Rt.V);
}

}  // namespace dun2
