// Set-up and linkage solution of the Stephenson gear with a swing-link valve rod.
#include <cmath>

#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/common/stephenson.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

namespace {

using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::MeetCircles;
using gearcommon::MeetLineCircle;
using gearcommon::Pt;

// The valve rod: V moves along its line until the rod from V through the swing-link pin U
// reaches the slot arc at its full length. False when the swing link or the rod cannot reach,
// a value is not finite, or the rod does not close within kMaxValveRodPasses passes.
bool SolveValveRod(const ModelBlock& m, RunTime& w, int& Passes) {
  const gearcommon::StephensonDims& d = m.Dims;
  const Point T = Pt(d.ValveRodHangX, d.ValveRodHangY);
  const double Length = m.ValveEye2Hang + m.ValveHang2Die;
  const double Tol = w.Link.SolveTol;
  w.V = Pt(0, w.Link.O.Y);
  Passes = 0;
  double err = 0;
  do {
    if (Passes >= kMaxValveRodPasses) return false;
    ++Passes;
    Point P1, P2;
    if (!MeetCircles(Circ(d.ValveRodHang, T), Circ(m.ValveEye2Hang, w.V), P1, P2)) return false;
    w.U = P2.Y < P1.Y ? P2 : P1;
    if (!MeetLineCircle(w.Link.LinkArc, Ln(w.V, w.U), P1, P2)) return false;
    w.B = P2.X < P1.X ? P2 : P1;
    err = geom::Distance(w.V, w.B) - Length;
    if (!std::isfinite(err)) return false;
    w.V.X = w.V.X + err;
  } while (!(std::fabs(err) < Tol));
  return gearcommon::AllFinite({w.V, w.U, w.B});
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  const ModelBlock& m = S.Mdl;
  const gearcommon::StephensonDims& d = m.Dims;
  const gearcommon::CommonModel& c = m.Common;
  RunTime& r = S.Rt;
  gearcommon::SetupStephensonLink(d, c.WheelLift, c.WheelDisplacement, r.Link);
  const double PinRadius = std::sqrt(d.elEccRodX * d.elEccRodX + d.elEccRodY * d.elEccRodY);
  r.Vref = Pt(r.Link.A.X - c.WheelDisplacement - d.EccentricRodLength + PinRadius - d.elRadius -
                  m.ValveEye2Hang - m.ValveHang2Die,
              r.Link.A.Y - c.WheelLift);
  return {};
}

// A failure after the crank keeps the crank, the gudgeon, the eccentrics and the lifting arm;
// one after the link keeps the link too.
void CalcGear(double CrankAngle, double Gear) {
  using gearcommon::SolveOutcome;
  S.ValveRodPasses = 0;
  S.LinkPasses = 0;
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    RunTime& w = Try.W;
    if (!gearcommon::SettleStephensonLink(S.Mdl.Dims, CrankAngle, Gear, Try, S.LinkPasses) ||
        !SolveValveRod(S.Mdl, w, S.ValveRodPasses))
      return SolveOutcome::Fail();
    const double Raw = w.V.X - w.Vref.X;
    return std::isfinite(Raw) ? SolveOutcome::Close(Raw) : SolveOutcome::Fail();
  });
}

double PistonPercent() { return gearcommon::StephensonPistonPercent(S.Rt.Link, S.Mdl.Dims); }

}  // namespace dun1
