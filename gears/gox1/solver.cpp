// Set-up and linkage solution of the Hackworth gear: closed form, three intersections of a
// line with a circle and two points placed along rods.
#include <cmath>
#include <numbers>

#include "gears/common/backlash.h"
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

// Solves the linkage into w (the previous solution on entry); Raw is the valve displacement
// before the dead band. False when the linkage does not close: an intersection that does not
// exist, a crank radius or a lever of length 0, or a value that is not finite.
bool Solve(const ModelBlock& m, double a, double g, RunTime& w, double& Raw) {
  if (w.MarkSize == 0 || m.BE == 0) return false;
  Point P1, P2;
  w.C = Polar(w.A, m.PistStroke / 2, a + std::numbers::pi);
  if (!MeetLineCircle(Circ(m.GC, w.C), Ln(w.O, w.A), P1, P2)) return false;
  w.G = Nearer(P1, P2, w.O);
  w.E = Along(w.C, w.A, m.CE / w.MarkSize);

  // The guide is the line through R in the slider's direction: its drawn length plays no
  // part, so a length of 0 gives the same block as any other.
  const double s = m.MidSliderAng - m.FullSliderAng * g;
  w.S1 = Polar(w.R, m.SliderLength / 2, s);
  w.S2 = Polar(w.R, -m.SliderLength / 2, s);
  if (!MeetLineCircle(Circ(m.BE, w.E), Ln(Polar(w.R, 1, s), w.R), P1, P2)) return false;
  w.B = Nearer(P1, P2, w.R);
  w.L = Along(w.B, w.E, m.BL / m.BE);

  const double y = w.G.Y + m.GVy;
  if (!MeetLineCircle(Circ(m.LV, w.L), Ln(Pt(0, y), Pt(1, y)), P1, P2)) return false;
  w.V = Nearer(P1, P2, w.G);
  Raw = w.V.X + m.AdjustValvePosition;
  return std::isfinite(Raw) &&
         gearcommon::AllFinite({w.C, w.G, w.E, w.S1, w.S2, w.B, w.L, w.V});
}

}  // namespace

// The fixed points: O, the axle (moved by the wheel), the weigh shaft (fixed to the frame).
gearcommon::SetupReport SetupGear() {
  gearcommon::SetAxleAndWeighShaft(S.Rt, S.Mdl.PistStroke, S.Mdl.GC, S.Mdl.ARx, S.Mdl.ARy,
                                   S.Mdl.Common);
  return {};
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::CommonModel& c = S.Mdl.Common;
  RunTime w = S.Rt;
  double Raw = 0;
  const bool Ok = Solve(S.Mdl, CrankAngle, Gear, w, Raw);
  if (gearcommon::AcceptSolution(c, Ok, Raw)) S.Rt = w;  // else the last good one stays
}

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace gox1
