// Drawing and lettering of the last solution.
#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/stephenson_draw.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  const gearcommon::StephensonLink& k = r.Link;
  gearcommon::DrawStephensonLink(m.Common, m.Dims, k,
                                 {.A = 0.3, .C = 0.2, .E = 0.15, .J = 0.15, .G = 0.2,
                                  .R = 0.15, .L = 0.2, .F = 0.1, .K = 0.1, .M = 0.2});
  // T is fixed and not kept in RunTime, so it is rebuilt from the dimensions the solver also uses.
  const Point T = gearcommon::Pt(m.Dims.ValveRodHangX, m.Dims.ValveRodHangY);
  gearcommon::Polyline({T, r.U});
  // U needs no vertex here, because the solver puts B on the line through V and U. With the
  // example's ValveHang2Die of 0, B coincides with U to within the solve tolerance.
  gearcommon::Polyline({r.B, r.V});
  gearcommon::DrawStephensonPin(k, T, 0.15);
  gearcommon::DrawStephensonPin(k, r.U, 0.1);
  gearcommon::DrawStephensonPin(k, r.B, 0.15);
  gearcommon::DrawStephensonPin(k, r.V, 0.2);
  gearcommon::FinishStephensonDrawing(m.Common, r.Vref);
}

void AnnotateGear() {
  gearcommon::AnnotateStephenson(S.Mdl.Dims, S.Rt.Link, S.Rt.U, S.Rt.B, S.Rt.V);
}

}  // namespace dun1
