// Set-up and linkage solution of the Stephenson gear with a rocking lever.
#include <cmath>

#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/common/stephenson.h"
#include "gears/dun2/dun2.h"

namespace dun2 {

namespace {

using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::Pt;

// The rocking lever and the valve rod, closed-form from the link: the die block where the
// lower arm about T meets the slot arc, the upper end in line beyond T, the eye where the
// valve rod meets the valve line. False when one of them cannot reach.
bool SolveValveDrive(const ModelBlock& m, RunTime& w) {
  const gearcommon::StephensonDims& d = m.Dims;
  const Point T = Pt(d.ValveRodHangX, d.ValveRodHangY);
  Point P1, P2;
  if (!gearcommon::MeetCircles(Circ(d.ValveRodHang, T), w.Link.LinkArc, P1, P2)) return false;
  w.B = P1.Y < P2.Y ? P1 : P2;
  if (!gearcommon::MeetLineCircle(Circ(m.ValveRodHangTop, T), Ln(w.B, T), P1, P2)) return false;
  w.U = P1.Y > P2.Y ? P1 : P2;
  const geom::Line ValveLine = Ln(Pt(0, m.PistRod2ValveRod), Pt(1, m.PistRod2ValveRod));
  if (!gearcommon::MeetLineCircle(Circ(m.ValveRodLength, w.U), ValveLine, P1, P2)) return false;
  w.V = P1.X < P2.X ? P1 : P2;
  return gearcommon::AllFinite({w.B, w.U, w.V});
}

}  // namespace

gearcommon::SetupReport SetupGear(double Gear) {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  gearcommon::SetupStephensonLink(m.Dims, c.WheelLift, c.WheelDisplacement, S.Rt.Link);
  S.Rt.Vref = Pt(m.ModValveRodX, m.PistRod2ValveRod);
  c.Forward = gearcommon::StephensonRunsForward(Gear, c.InsideAdm) ? 1.0 : -1.0;
  return {};
}

// A failure after the crank keeps the crank, the gudgeon, the eccentrics and the lifting arm;
// one after the link keeps the link too.
void CalcGear(double CrankAngle, double Gear) {
  using gearcommon::SolveOutcome;
  S.LinkPasses = 0;
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    RunTime& w = Try.W;
    if (!gearcommon::SettleStephensonLink(S.Mdl.Dims, CrankAngle, Gear, Try, S.LinkPasses) ||
        !SolveValveDrive(S.Mdl, w))
      return SolveOutcome::Fail();
    const double Raw = w.V.X - w.Vref.X;
    return std::isfinite(Raw) ? SolveOutcome::Close(Raw) : SolveOutcome::Fail();
  });
}

double PistonPercent() { return gearcommon::StephensonPistonPercent(S.Rt.Link, S.Mdl.Dims); }

}  // namespace dun2
