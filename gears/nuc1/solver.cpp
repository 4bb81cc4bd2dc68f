// Set-up and linkage solution of the Marshall gear: closed form, three intersections (the
// gudgeon on the piston line, the vibrating-link pin, the valve spindle on the valve line)
// and two points placed along rods.
#include <cmath>
#include <numbers>

#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/common/weigh_shaft.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

namespace {

using gearcommon::Circ;
using gearcommon::Pt;

// The point Length from P in direction Angle.
Point Polar(const Point& P, double Length, double Angle) {
  return Pt(P.X + Length * std::cos(Angle), P.Y + Length * std::sin(Angle));
}

// The point From + (To - From) * Num / Den: on the line From-To, Num/Den of the way along.
Point Along(const Point& From, const Point& To, double Num, double Den) {
  return Pt(From.X + (To.X - From.X) * Num / Den, From.Y + (To.Y - From.Y) * Num / Den);
}

// Solves the linkage at crank angle a and gear g into the attempt (the set-up's fixed points
// and the last good solution). It fails when the linkage does not close: an intersection that
// does not exist, a zero it would divide by (no crank or no eccentric rod to E-B), a piston
// line without a direction, or a value that is not finite; the crank pin, the gudgeon and the
// eccentric centre are kept once they are placed.
gearcommon::SolveOutcome Solve(const ModelBlock& m, double a, double g,
                               gearcommon::Attempt<RunTime>& Try) {
  using gearcommon::SolveOutcome;
  RunTime& w = Try.W;
  Point P1, P2;

  // Crank pin (at a = 0 towards the cylinder) and gudgeon on the piston line O-A.
  w.C = Polar(w.A, m.PistStroke / 2, a + std::numbers::pi);
  if (gearcommon::AllFinite({w.C})) Try.Settled();
  if (w.A.X == w.O.X && w.A.Y == w.O.Y) return SolveOutcome::Fail();
  if (!gearcommon::MeetLineCircle(Circ(m.GC, w.C), gearcommon::Ln(w.O, w.A), P1, P2))
    return SolveOutcome::Fail();
  w.G = gearcommon::Nearer(P1, P2, w.O);

  // Eccentric centre on the crank, CE from C towards A.
  if (w.MarkSize == 0) return SolveOutcome::Fail();
  w.E = Along(w.C, w.A, m.CE, w.MarkSize);
  if (!gearcommon::AllFinite({w.C, w.G, w.E})) return SolveOutcome::Fail();
  Try.Settled();

  // Reversing arm, vibrating-link pin and the eccentric rod's end beyond it.
  w.L = Polar(w.R, m.LR, g * m.FullRevArmAng + m.MidRevArmAng);
  if (!gearcommon::MeetCircles(Circ(m.BE, w.E), Circ(m.BL, w.L), P1, P2))
    return SolveOutcome::Fail();
  w.B = gearcommon::Nearer(P1, P2, w.R);
  if (m.BE == 0) return SolveOutcome::Fail();
  w.X = Along(w.E, w.B, m.EX, m.BE);

  // Valve spindle on the valve line GVy above the gudgeon.
  const double y = w.G.Y + m.GVy;
  if (!gearcommon::MeetLineCircle(Circ(m.VX, w.X), gearcommon::Ln(Pt(0, y), Pt(1, y)), P1, P2))
    return SolveOutcome::Fail();
  w.V = gearcommon::Nearer(P1, P2, w.G);

  const double Raw = w.V.X + m.AdjustValvePosition;
  return std::isfinite(Raw) && gearcommon::AllFinite({w.L, w.B, w.X, w.V}, {w.MarkSize})
             ? SolveOutcome::Close(Raw)
             : SolveOutcome::Fail();
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  const ModelBlock& m = S.Mdl;
  gearcommon::SetAxleAndWeighShaft(S.Rt, m.PistStroke, m.GC, m.ARx, m.ARy, m.Common);
  return {};
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Solve(S.Mdl, CrankAngle, Gear, Try);
  });
}

// Per cent of stroke from the gudgeon's place at crank angle 0.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace nuc1
