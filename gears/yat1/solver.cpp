// Set-up and linkage solution of the Joy gear: closed form, four intersections (the gudgeon on
// the piston line, the anchor joint, the die in the slide, the spindle on the valve line) and
// three points placed along links.
#include <cmath>
#include <numbers>

#include "gears/common/frame_points.h"
#include "gears/common/candidates.h"
#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

namespace {

using gearcommon::Along;
using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::Polar;
using gearcommon::Pt;

// Solves the linkage into the attempt (the previous solution on entry). It fails when the
// linkage does not close: a connecting rod, connecting link or combining link of length 0
// (the points along them would divide by it), an intersection that does not exist, or a value
// that is not finite; the crank pin, the gudgeon and the connecting-rod pin F are kept once
// they are placed.
gearcommon::SolveOutcome Solve(const ModelBlock& m, double a, double g,
                               gearcommon::Attempt<RunTime>& Try) {
  using gearcommon::SolveOutcome;
  RunTime& w = Try.W;
  if (m.CG == 0 || m.EF == 0 || m.BU == 0) return SolveOutcome::Fail();
  Point P1, P2;
  w.C = Polar(w.A, m.PistStroke / 2, a + std::numbers::pi);
  if (gearcommon::AllFinite({w.C})) Try.Settled();
  if (!gearcommon::MeetLineCircle(Circ(m.CG, w.C), Ln(w.O, w.A), P1, P2))
    return SolveOutcome::Fail();
  w.G = gearcommon::Nearer(P1, P2, w.O);
  w.F = Along(w.G, w.C, m.FG / m.CG);
  if (!gearcommon::AllFinite({w.C, w.G, w.F})) return SolveOutcome::Fail();
  Try.Settled();

  if (!gearcommon::MeetCircles(Circ(m.DE, w.D), Circ(m.EF, w.F), P1, P2))
    return SolveOutcome::Fail();
  w.E = gearcommon::FartherOrFirst(P1, P2, w.R);
  w.U = Along(w.E, w.F, m.EU / m.EF);

  w.SlideCentre = Polar(w.R, m.TV, g * m.FullRevSlideAng + m.MidRevSlideAngle);
  if (!gearcommon::MeetCircles(Circ(m.TV, w.SlideCentre), Circ(m.BU, w.U), P1, P2))
    return SolveOutcome::Fail();
  w.B = gearcommon::NearerOrFirst(P1, P2, w.R);
  w.T = Along(w.U, w.B, m.TU / m.BU);

  // The valve line rides with the gudgeon, wheel lift and all.
  const double y = w.G.Y + m.GVy;
  if (!gearcommon::MeetLineCircle(Circ(m.TV, w.T), Ln(Pt(0, y), Pt(1, y)), P1, P2))
    return SolveOutcome::Fail();
  w.V = gearcommon::Nearer(P1, P2, w.G);
  const double Raw = w.V.X + m.AdjustValvePosition;
  return std::isfinite(Raw) && gearcommon::AllFinite({w.E, w.U, w.SlideCentre, w.B, w.T, w.V})
             ? SolveOutcome::Close(Raw)
             : SolveOutcome::Fail();
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  const ModelBlock& m = S.Mdl;
  RunTime& r = S.Rt;
  r.O = Pt(0, 0);
  r.A = gearcommon::AxleAt(m.PistStroke / 2 + m.CG, m.Common);
  r.R = gearcommon::OnFrame(r.A, m.ARx, m.ARy, m.Common);
  r.D = gearcommon::OnFrame(r.A, m.ADx, m.ADy, m.Common);
  r.MarkSize = m.PistStroke / 2;
  return {};
}

// The sweep's piston position: the gudgeon against O, in per cent of the stroke.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Solve(S.Mdl, CrankAngle, Gear, Try);
  });
}

}  // namespace yat1
