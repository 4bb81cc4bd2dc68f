// Set-up and closed-form linkage solution of the Walschaerts gear without lifting link.
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "gears/common/return_crank.h"
#include "gears/common/solution.h"
#include "gears/common/frame_points.h"
#include "gears/common/solve.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

namespace {

using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::Nearer;
using gearcommon::Pt;

constexpr double kPi = std::numbers::pi;

bool SolutionFinite(const RunTime& s, double Raw) {
  return std::isfinite(Raw) && gearcommon::Finite(s.LinkCircle) &&
         gearcommon::AllFinite({s.C, s.G, s.D, s.E, s.X, s.R, s.L, s.B, s.T, s.U, s.V},
                               {s.PXLen, s.UnionLink});
}

// Closes the linkage for crank angle a and gear g into the attempt (the last good solution
// on entry). It fails when it cannot close: no stroke to turn the crank, a crank triangle
// the set-up could not close (Placed false), one of the five intersections missing, or a
// value that is not finite; the crank, the gudgeon, the drop link pin and the return crank
// pin are kept once they are placed.
gearcommon::SolveOutcome Close(const ModelBlock& b, bool Placed, double a, double g,
                               gearcommon::Attempt<RunTime>& Try) {
  using gearcommon::SolveOutcome;
  RunTime& s = Try.W;
  if (b.PistStroke == 0) return SolveOutcome::Fail();
  const double th = a + kPi;
  Point Q1, Q2;

  // Crank, gudgeon on the piston line (the one nearer O), drop link pin, return crank pin.
  s.C = gearcommon::Polar(s.A, b.PistStroke / 2, th);
  if (gearcommon::AllFinite({s.C})) Try.Settled();
  if (!gearcommon::MeetLineCircle(Circ(b.GC, s.C), Ln(s.O, s.A), Q1, Q2))
    return SolveOutcome::Fail();
  s.G = Nearer(Q1, Q2, s.O);
  s.D = Pt(s.G.X + b.DGx, s.G.Y + b.DGy);
  s.E = gearcommon::Polar(s.A, b.AE, th + s.aCAE);
  if (!gearcommon::AllFinite({s.C, s.G, s.D, s.E})) return SolveOutcome::Fail();
  Try.Settled();
  if (!Placed) return SolveOutcome::Fail();

  // Link tail eye: the lower meeting point of the eye circle and the eccentric rod.
  s.PXLen = std::hypot(b.PXx, b.PXy);
  if (!gearcommon::MeetCircles(Circ(s.PXLen, s.P), Circ(b.EX, s.E), Q1, Q2))
    return SolveOutcome::Fail();
  s.X = (Q1.Y < Q2.Y) ? Q1 : Q2;

  // The slot centre turns with the link: BT from the trunnion, towards the cylinder in the
  // reference position.
  const double Turn =
      geom::ArcTanXY(s.X.X - s.P.X, s.X.Y - s.P.Y) - geom::ArcTanXY(b.PXx, b.PXy);
  s.LinkCircle = Circ(b.BT, gearcommon::Polar(s.P, -b.BT, Turn));

  // Union link, reversing shaft and arm (towards the cylinder at mid gear).
  s.UnionLink = s.Vref.X - (b.PistStroke / 2 + s.O.X);
  const Point UPrime = Pt(s.D.X + s.UnionLink, s.D.Y);
  s.R = Pt(s.P.X + b.ARx, s.P.Y);
  s.L = gearcommon::Polar(s.R, -b.LR, b.FullLiftArmAng * g);

  // Die block on the line from the nominal lever top to the arm end; the lever top level
  // with the nominal one, a radius rod away from the die block.
  const double gamma = geom::ArcTanXY(s.Vref.X - UPrime.X, s.Vref.Y - UPrime.Y);
  const Point T0 = Pt(s.Vref.X, s.Vref.Y + b.TV * std::sin(gamma));
  if (!gearcommon::MeetLineCircle(s.LinkCircle, Ln(T0, s.L), Q1, Q2))
    return SolveOutcome::Fail();
  s.B = Nearer(Q1, Q2, s.P);
  if (!gearcommon::MeetLineCircle(Circ(b.BT, s.B), Ln(T0, Pt(s.Vref.X + 1, T0.Y)), Q1, Q2))
    return SolveOutcome::Fail();
  s.T = Nearer(Q1, Q2, s.Vref);

  // Lever bottom on the union link, valve spindle on the valve line (a lever parallel to
  // the valve line leaves V where it was).
  if (!gearcommon::MeetCircles(Circ(b.UV + b.TV, s.T), Circ(std::fabs(s.UnionLink), s.D), Q1,
                               Q2))
    return SolveOutcome::Fail();
  s.U = Nearer(Q1, Q2, UPrime);
  gearcommon::MeetLines(Ln(s.U, s.T), Ln(s.Vref, Pt(s.Vref.X + 10, s.Vref.Y)), s.V);
  const double Raw = s.V.X - s.Vref.X;
  return SolutionFinite(s, Raw) ? SolveOutcome::Close(Raw) : SolveOutcome::Fail();
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  ModelBlock& b = S.Mdl;
  const gearcommon::CommonModel& k = b.Common;
  RunTime& s = S.Rt;

  s.O = Pt(0, 0);
  s.A = gearcommon::AxleAt(b.PistStroke / 2 + b.GC, k);
  s.P = gearcommon::OnFrame(s.A, b.APx, b.APy, k);
  // Inclination of the radius rod in the reference position (0 with APy = GVy + TV).
  const double e = b.APy - (b.GVy + b.TV);
  const double sn = e / b.BT;
  const double cs = std::sqrt(b.BT * b.BT - e * e) / b.BT;
  gearcommon::ReturnCrankInputs In{
      .X0 = Pt(s.P.X + cs * b.PXx - sn * b.PXy, s.P.Y + sn * b.PXx + cs * b.PXy),
      .C0 = Pt(s.A.X - b.PistStroke / 2, s.A.Y),
      .A = s.A,
      .CE = b.CE,
      .InsideAdm = k.InsideAdm,
      .PistStroke = b.PistStroke};
  gearcommon::ReturnCrankValues V{.AE = b.AE, .EX = b.EX, .EccLeads = b.EccLeads, .aCAE = s.aCAE};
  gearcommon::ReturnCrankSetting Set = gearcommon::SetReturnCrank(k.AutoSetting > 0, In, V);
  std::tie(b.AE, b.EX, b.EccLeads, s.aCAE) = std::tuple(V.AE, V.EX, V.EccLeads, V.aCAE);
  std::tie(S.SetretcrankFailed, S.CrankTriangleOpen) =
      std::pair(Set.AutoFailed, Set.TriangleOpen);

  s.Vref = Pt(s.P.X - b.BT, b.GVy);
  s.DieBlockHalfAngle = geom::ArcSin(b.DieBlockChord / 2 / b.BT);  // bounded: at most 90
  if (!std::isfinite(s.DieBlockHalfAngle)) s.DieBlockHalfAngle = 0;
  s.MarkSize = b.PistStroke / 2;
  return Set.Report;
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Close(S.Mdl, !S.CrankTriangleOpen, CrankAngle, Gear, Try);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace rux1
