// Set-up and linkage solution of the Walschaerts gear with lifting link.
#include <cmath>
#include <cstdint>

#include "gears/common/solution.h"
#include "gears/common/return_crank.h"
#include "gears/common/frame_points.h"
#include "gears/common/solve.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

using gearcommon::Circ;
using gearcommon::Finite;
using gearcommon::Ln;
using gearcommon::MeetCircles;
using gearcommon::MeetLineCircle;
using gearcommon::Nearer;
using gearcommon::Pt;

bool AllFinite(const RunTime& w) {
  return gearcommon::AllFinite({w.G, w.C, w.E, w.D, w.X, w.V, w.U, w.R, w.B, w.T, w.M, w.L,
                                w.RodEnd},
                               {w.PXLen, w.UnionLink, w.Correction}) &&
         Finite(w.LinkCircle);
}

// Solves the linkage into the attempt (the previous solution on entry); Passes the
// relaxation passes taken. It fails when the linkage does not close: a crank triangle the
// set-up could not close (Placed false), an intersection that does not exist, a value that
// is not finite, or a relaxation that does not settle within kMaxRodPasses passes; the
// crank pin, the gudgeon, the drop link pin and the return crank pin are kept once placed.
gearcommon::SolveOutcome Solve(const ModelBlock& m, bool Placed, double a, double g,
                               gearcommon::Attempt<RunTime>& Try, int& Passes) {
  using gearcommon::SolveOutcome;
  RunTime& w = Try.W;
  Passes = 0;
  const double r = m.PistStroke / 2;
  Point P1, P2;

  // Crank pin, gudgeon on the piston line, drop link pin, return crank pin.
  w.C = Pt(w.A.X - r * std::cos(a), w.A.Y - r * std::sin(a));
  if (gearcommon::AllFinite({w.C})) Try.Settled();
  if (!MeetLineCircle(Circ(m.GC, w.C), Ln(w.O, w.A), P1, P2)) return SolveOutcome::Fail();
  w.G = Nearer(P1, P2, w.O);
  w.D = Pt(w.G.X + m.DGx, w.G.Y + m.DGy);
  w.E = Pt(w.A.X - m.AE * std::cos(a + w.aCAE), w.A.Y - m.AE * std::sin(a + w.aCAE));
  if (!gearcommon::AllFinite({w.C, w.G, w.D, w.E})) return SolveOutcome::Fail();
  Try.Settled();
  if (!Placed) return SolveOutcome::Fail();

  // Link tail eye (the lower candidate; the second on a tie).
  w.PXLen = std::sqrt(m.PXx * m.PXx + m.PXy * m.PXy);
  if (!MeetCircles(Circ(w.PXLen, w.P), Circ(m.EX, w.E), P1, P2)) return SolveOutcome::Fail();
  w.X = P1.Y < P2.Y ? P1 : P2;

  // The slot arc turns with the link about the trunnion.
  const double phi0 = geom::ArcTanXY(m.PXx, m.PXy);
  const double phi = geom::ArcTanXY(w.X.X - w.P.X, w.X.Y - w.P.Y);
  geom::Matrix M1, M2, M3, M4, Link;
  geom::TransMatrix(w.P.X, w.P.Y, M1);
  geom::RotMatrix(phi, M2);
  geom::RotMatrix(-phi0, M3);
  geom::TransMatrix(-m.BT, 0, M4);
  geom::MatMult(M1, M2, Link);
  geom::MatMult(Link, M3, Link);
  geom::MatMult(Link, M4, Link);
  w.LinkCircle = Circ(m.BT, geom::Apply(Link, Pt(0, 0)));

  // Nominal union link pin, reversing shaft and arm.
  w.UnionLink = w.Vref.X - (m.PistStroke / 2 + w.O.X);
  const Point UPrime = Pt(w.D.X + w.UnionLink, w.D.Y);
  w.R = Pt(w.P.X + m.PRx, w.P.Y + m.PRy);
  const double psi = m.FullLiftArmAng * g + m.MidGearArmAng;
  w.L = Pt(w.R.X + m.LR * std::cos(psi), w.R.Y + m.LR * std::sin(psi));

  // Radius-rod relaxation: move T along x until the rod of length BT from T ends on the slot.
  const double gamma = geom::ArcTanXY(w.Vref.X - UPrime.X, w.Vref.Y - UPrime.Y);
  w.T = Pt(w.Vref.X, w.Vref.Y + m.TV * std::sin(gamma));
  const Point T0 = w.T;
  const double Tolerance = m.PistStroke / 1000;
  bool Settled = false;
  while (!Settled && Passes < kMaxRodPasses) {
    ++Passes;
    if (!MeetCircles(Circ(m.LM, w.L), Circ(m.BT - m.BM, w.T), P1, P2)) return SolveOutcome::Fail();
    w.M = std::fabs(P1.Y - w.P.Y) < std::fabs(P2.Y - w.P.Y) ? P1 : P2;
    const geom::Line Rod = Ln(T0, w.M);
    if (!MeetLineCircle(w.LinkCircle, Rod, P1, P2)) return SolveOutcome::Fail();
    w.B = Nearer(P1, P2, w.P);
    if (!MeetLineCircle(Circ(m.BT, w.T), Rod, P1, P2)) return SolveOutcome::Fail();
    w.RodEnd = P1.X > P2.X ? P1 : P2;
    w.Correction = w.RodEnd.X - w.B.X;
    w.T.X = w.T.X - w.Correction;
    Settled = Tolerance > std::fabs(w.Correction);
  }
  if (!Settled) return SolveOutcome::Fail();

  // Combination lever and valve spindle pin.
  if (!MeetCircles(Circ(m.UV + m.TV, w.T), Circ(std::fabs(w.UnionLink), w.D), P1, P2))
    return SolveOutcome::Fail();
  w.U = Nearer(P1, P2, UPrime);
  std::int16_t Status = 0;
  Point V = w.V;
  geom::LineLine(Ln(w.U, w.T), Ln(w.Vref, w.P), V, Status);
  if (Status == 0) w.V = V;  // parallel lines: V keeps its previous value
  const double Raw = w.V.X - w.Vref.X;
  return std::isfinite(Raw) && AllFinite(w) ? SolveOutcome::Close(Raw) : SolveOutcome::Fail();
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  RunTime& r = S.Rt;

  r.O = Pt(0, 0);
  r.A = gearcommon::AxleAt(m.PistStroke / 2 + m.GC, c);
  r.P = gearcommon::OnFrame(r.A, m.APx, m.APy, c);
  const double e = m.APy - (m.GVy + m.TV);
  const double root = std::sqrt(m.BT * m.BT - e * e);
  const double s = e / m.BT;
  const double cs = root / m.BT;
  const Point X0 = Pt(r.P.X + cs * m.PXx - s * m.PXy, r.P.Y + s * m.PXx + cs * m.PXy);
  const Point C0 = Pt(r.A.X - m.PistStroke / 2, r.A.Y);
  r.Vref = Pt(r.P.X - root, m.GVy);

  gearcommon::ReturnCrankValues V{.AE = m.AE, .EX = m.EX, .EccLeads = m.EccLeads, .aCAE = r.aCAE};
  const gearcommon::ReturnCrankSetting Set = gearcommon::SetReturnCrank(
      c.AutoSetting > 0,
      {.X0 = X0, .C0 = C0, .A = r.A, .CE = m.CE, .InsideAdm = c.InsideAdm,
       .PistStroke = m.PistStroke},
      V);
  m.AE = V.AE;
  m.EX = V.EX;
  m.EccLeads = V.EccLeads;
  r.aCAE = V.aCAE;
  S.SetretcrankFailed = Set.AutoFailed;
  S.CrankTriangleOpen = Set.TriangleOpen;
  r.DieBlockHalfAngle = geom::ArcSin(m.DieBlockChord / 2 / m.BT);
  r.MarkSize = m.PistStroke / 2;
  return Set.Report;
}

void CalcGear(double CrankAngle, double Gear) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Solve(S.Mdl, !S.CrankTriangleOpen, CrankAngle, Gear, Try, S.LastPasses);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace rux2
