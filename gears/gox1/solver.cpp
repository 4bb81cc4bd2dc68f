// Set-up and linkage solution of the Hackworth gear: closed form, three intersections of a
// line with a circle and two points placed along rods.
#include <cmath>
#include <numbers>

#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/common/weigh_shaft.h"
#include "gears/gox1/gox1.h"

namespace gox1 {

namespace {

using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::MeetLineCircle;
using gearcommon::Along;
using gearcommon::Nearer;
using gearcommon::Polar;
using gearcommon::Pt;

// Solves the linkage into the attempt (the previous solution on entry). It fails when the
// linkage does not close: an intersection that does not exist, a crank radius or a lever of
// length 0, or a value that is not finite; the crank pin, the gudgeon and the eccentric
// centre are kept once they are placed.
gearcommon::SolveOutcome Solve(const ModelBlock& m, double a, double g,
                               gearcommon::Attempt<RunTime>& Try) {
  using gearcommon::SolveOutcome;
  RunTime& w = Try.W;
  if (w.MarkSize == 0 || m.BE == 0) return SolveOutcome::Fail();
  Point P1, P2;
  w.C = Polar(w.A, m.PistStroke / 2, a + std::numbers::pi);
  if (gearcommon::AllFinite({w.C})) Try.Settled();
  if (!MeetLineCircle(Circ(m.GC, w.C), Ln(w.O, w.A), P1, P2)) return SolveOutcome::Fail();
  w.G = Nearer(P1, P2, w.O);
  w.E = Along(w.C, w.A, m.CE / w.MarkSize);
  if (!gearcommon::AllFinite({w.C, w.G, w.E})) return SolveOutcome::Fail();
  Try.Settled();

  // The guide is the line through R in the slider's direction: its drawn length plays no
  // part, so a length of 0 gives the same block as any other.
  const double s = m.MidSliderAng - m.FullSliderAng * g;
  w.S1 = Polar(w.R, m.SliderLength / 2, s);
  w.S2 = Polar(w.R, -m.SliderLength / 2, s);
  if (!MeetLineCircle(Circ(m.BE, w.E), Ln(Polar(w.R, 1, s), w.R), P1, P2))
    return SolveOutcome::Fail();
  w.B = Nearer(P1, P2, w.R);
  w.L = Along(w.B, w.E, m.BL / m.BE);

  const double y = w.G.Y + m.GVy;
  if (!MeetLineCircle(Circ(m.LV, w.L), Ln(Pt(0, y), Pt(1, y)), P1, P2)) return SolveOutcome::Fail();
  w.V = Nearer(P1, P2, w.G);
  const double Raw = w.V.X + m.AdjustValvePosition;
  return std::isfinite(Raw) && gearcommon::AllFinite({w.S1, w.S2, w.B, w.L, w.V})
             ? SolveOutcome::Close(Raw)
             : SolveOutcome::Fail();
}

}  // namespace

// The fixed points: O, the axle (moved by the wheel), the weigh shaft (fixed to the frame).
gearcommon::SetupReport SetupGear() {
  gearcommon::SetAxleAndWeighShaft(S.Rt, S.Mdl.PistStroke, S.Mdl.GC, S.Mdl.ARx, S.Mdl.ARy,
                                   S.Mdl.Common);
  return {};
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Solve(S.Mdl, CrankAngle, Gear, Try);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace gox1
