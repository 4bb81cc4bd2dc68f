// Set-up and linkage solution of the Allan straight-link gear.
//
// The reversing lever, the crank, the gudgeon and the eccentrics are placed in closed form;
// two relaxations follow, each starting from the state the previous solution left: the link
// relaxation turns and shifts the expansion link until both eccentric rods have their
// lengths, and the valve-rod relaxation moves the valve spindle eye along the valve line until
// the radius rod, held by its lift link, reaches the slot.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "gears/common/solution.h"
#include "gears/common/frame_points.h"
#include "gears/common/solve.h"
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

namespace {

using gearcommon::Circ;
using gearcommon::Finite;
using gearcommon::Ln;
using gearcommon::Polar;
using gearcommon::Pt;

constexpr double kPi = std::numbers::pi;

// What stopped a solution, and the report the user sees: the intersections that do not
// exist, the relaxations that do not settle within kMaxPasses passes (or cannot, with a
// tolerance that is not above 0) and the link that cannot be turned (its two rod pins level).
enum class Failure { None, G, M, LinkSettle, LinkTurn, U, B, V, RodSettle };

const char* ReportOf(Failure F) {
  switch (F) {
    case Failure::G: return "\aCannot get G";
    case Failure::M: return "\aCannot get M";
    case Failure::LinkSettle: return "\aCannot settle M";
    case Failure::LinkTurn: return "\aCannot turn link";
    case Failure::U: return "Cannot get U\a";
    case Failure::B: return "\aCannot get B";
    case Failure::V: return "\aCannot get V";
    case Failure::RodSettle: return "Cannot settle V\a";
    case Failure::None: break;
  }
  return "";
}

bool Same(const Point& P, const Point& Q) { return P.X == Q.X && P.Y == Q.Y; }

// The two points where L meets C, only when there are two.
bool TwoPoints(const geom::Circle& C, const geom::Line& L, Point& P1, Point& P2) {
  std::int16_t Count = 0;
  geom::LineCircle(C, L, P1, P2, Count);
  return Count == 2;
}

// The link frame's pin (x across, y along) about M.
Point LinkPin(const RunTime& w, double x, double y) {
  const double ux = std::cos(w.LinkAng), uy = std::sin(w.LinkAng);
  const double nx = std::cos(w.LinkAcross), ny = std::sin(w.LinkAcross);
  return Pt(w.M.X + y * ux + x * nx, w.M.Y + y * uy + x * ny);
}

// Solves the linkage into the attempt, which holds the previous solution and the
// relaxations' state on entry. Raw is the valve displacement before the dead band. The
// reversing lever and the crank pin, then the gudgeon and the eccentrics, then the settled
// link are kept by a later failure once they are finite; the joints of a relaxation that
// fails are not.
Failure Solve(const ModelBlock& m, double a, double g, gearcommon::Attempt<RunTime>& Try,
              int& LinkPasses, int& RodPasses, double& Raw) {
  RunTime& w = Try.W;
  LinkPasses = 0;
  RodPasses = 0;
  Point P1, P2;

  // Reversing lever, crank pin, gudgeon on the piston line, eccentrics.
  const double t = m.FullRevArmAngle * g + m.MidRevArmAngle;
  w.L = Polar(w.R, m.RY, t);
  w.T = Polar(w.R, m.RT, t + m.aLRT);
  w.C = Polar(w.A, m.AC, kPi + a);
  if (gearcommon::AllFinite({w.L, w.T, w.C})) Try.Settled();
  // A crank throw that is not above 0 gives no stroke: the gudgeon would take the other
  // intersection, and the piston's travel is measured by the throw.
  if (!(m.AC > 0)) return Failure::G;
  if (Same(w.G0, w.O)) return Failure::G;  // no piston line to slide on
  std::int16_t Count = 0;
  geom::LineCircle(Circ(m.CG, w.C), Ln(w.G0, w.O), P1, P2, Count);
  if (Count == 0 || !Finite(P1) || !Finite(P2)) return Failure::G;
  w.G = gearcommon::Nearer(P1, P2, w.G0);
  w.E = Polar(w.A, m.AE, kPi + a + m.aCAE);
  w.J = Polar(w.A, m.AE, kPi + a + m.aCAJ);
  if (gearcommon::AllFinite({w.L, w.T, w.C, w.G, w.E, w.J})) Try.Settled();

  // Link relaxation. The tolerance comes from the port spacing; one that is not above 0 can
  // never be met.
  const double Tol = w.LinkTol;
  if (!(Tol > 0)) return Failure::LinkSettle;
  const double Span = m.KMy - m.FMy;
  if (Span == 0 || !std::isfinite(Span)) return Failure::LinkTurn;
  for (;;) {
    if (LinkPasses == kMaxPasses) return Failure::LinkSettle;
    ++LinkPasses;
    const double x = w.L.X + w.LinkShift;
    if (!TwoPoints(Circ(m.LM, w.L), Ln(Pt(x, w.L.Y), Pt(x + 1, w.L.Y + 1000)), P1, P2))
      return Failure::M;
    w.M = std::fabs(P1.Y - w.O.Y) < std::fabs(P2.Y - w.O.Y) ? P1 : P2;
    w.F = LinkPin(w, m.FMx, m.FMy);
    w.K = LinkPin(w, m.KMx, m.KMy);
    const double e1 = geom::Distance(w.F, w.E) - m.EF;
    const double e2 = geom::Distance(w.K, w.J) - m.JK;
    w.LinkAng = w.LinkAng - (e1 - e2) / Span;
    w.LinkAcross = w.LinkAng + kPi / 2;
    w.LinkShift = w.LinkShift + (e1 + e2) / 2;
    if (!std::isfinite(w.LinkAng) || !std::isfinite(w.LinkShift)) return Failure::M;
    if (std::fabs(e1) < Tol && std::fabs(e2) < Tol) break;
  }

  // The slot line, with the corrected angle.
  w.Q1 = LinkPin(w, m.BMx, m.FMy);
  w.Q2 = LinkPin(w, m.BMx, m.KMy);
  if (Same(w.Q1, w.Q2) || !Finite(w.Q1) || !Finite(w.Q2)) return Failure::B;
  if (gearcommon::AllFinite({w.L, w.T, w.C, w.G, w.E, w.J, w.M, w.F, w.K})) Try.Settled();

  // Valve-rod relaxation.
  for (;;) {
    if (RodPasses == kMaxPasses) return Failure::RodSettle;
    ++RodPasses;
    const double Prev = w.V.X;
    if (!gearcommon::MeetCircles(Circ(m.BV - m.BU, w.V), Circ(m.TU, w.T), P1, P2))
      return Failure::U;
    w.U = P1.X > P2.X ? P1 : P2;
    if (Same(w.U, w.V) || !gearcommon::MeetLines(Ln(w.V, w.U), Ln(w.Q1, w.Q2), w.B))
      return Failure::B;
    if (!TwoPoints(Circ(m.BV, w.B), Ln(w.V, Pt(w.V.X + 10, w.V.Y)), P1, P2))
      return Failure::V;
    w.V.X = P1.X <= P2.X ? P1.X : P2.X;
    if (!std::isfinite(w.V.X)) return Failure::V;
    if (std::fabs(Prev - w.V.X) < Tol) break;
  }

  Raw = w.V.X - m.AdjustValvePosition;
  if (!std::isfinite(Raw) ||
      !gearcommon::AllFinite({w.C, w.G, w.E, w.J, w.L, w.T, w.M, w.F, w.K, w.U, w.B, w.V}))
    return Failure::V;
  return Failure::None;
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  RunTime& r = S.Rt;
  const ModelBlock& m = S.Mdl;
  // The frame-fixed points from O; the axle moved by the wheel settings.
  r.O = Pt(0, 0);
  r.R = Pt(r.O.X + m.ARx, r.O.Y + m.ARy);
  r.G0 = Pt(r.O.X - m.AC - m.CG, r.O.Y);
  r.A = gearcommon::AxleAt(0, m.Common);
  // The moving joints parked until the first solution; V at its start value.
  for (Point* P : {&r.G, &r.C, &r.E, &r.J, &r.F, &r.K, &r.B, &r.M, &r.L, &r.T, &r.U, &r.Q1,
                   &r.Q2})
    *P = r.O;
  r.V = Pt(r.O.X - m.EF - m.BV, r.O.Y + m.GVy);
  // The relaxations start afresh: the link hangs straight down from M.
  r.LinkTol = 0.001 * m.Common.PortSpacing;
  r.LinkAng = 3 * kPi / 2;
  r.LinkAcross = r.LinkAng + kPi / 2;
  r.LinkShift = 0;
  r.MarkSize = m.AC;
  return {};
}

void CalcGear(double CrankAngle, double Gear) {
  using gearcommon::SolveOutcome;
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    double Raw = 0;
    const Failure F = Solve(S.Mdl, CrankAngle, Gear, Try, S.LinkPasses, S.RodPasses, Raw);
    if (F == Failure::None) return SolveOutcome::Close(Raw);
    // The valve eye goes back to the last good solution with the joints after the settled
    // ones. The link relaxation keeps the corrections it made before the failure, as a
    // settled one does, unless they are not finite: then the last good angle and shift stay.
    const RunTime& w = Try.W;
    if (std::isfinite(w.LinkAng) && std::isfinite(w.LinkShift)) {
      Try.Kept.LinkAng = w.LinkAng;
      Try.Kept.LinkAcross = w.LinkAcross;
      Try.Kept.LinkShift = w.LinkShift;
    }
    return SolveOutcome::Fail({ReportOf(F)}, 1000);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentG0Form(S.Rt.G.X, S.Rt.G0.X, S.Mdl.AC);
}

}  // namespace tuv1
