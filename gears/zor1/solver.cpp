// Set-up and linkage solution of the Baguley gear: the crank link, the combining lever and
// the expansion link in closed form, the valve clevis by moving it along the valve line until
// the radius rod has its length.
#include <cmath>
#include <numbers>

#include "gears/common/candidates.h"
#include "gears/common/frame_points.h"
#include "gears/common/solution.h"
#include "gears/common/solve.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

namespace {

using gearcommon::Circ;
using gearcommon::FartherOrFirst;
using gearcommon::Ln;
using gearcommon::MeetCircles;
using gearcommon::MeetLineCircle;
using gearcommon::NearerOrFirst;
using gearcommon::Polar;
using gearcommon::Pt;
using geom::ArcTanXY;
using geom::Distance;

constexpr double kPi = std::numbers::pi;

// The direction from P to Q.
double Dir(const Point& P, const Point& Q) { return ArcTanXY(Q.X - P.X, Q.Y - P.Y); }

// How far a solution got.
enum class Outcome {
  Closed,         // every joint placed
  NoU,            // the crank link cannot reach the combining lever
  NotSettled,     // the valve clevis did not settle within kMaxClevisPasses passes
  Failed,         // another intersection missing, or a value not finite
};

// Solves the linkage into the attempt (the previous solution on entry). Raw is the valve
// displacement before the dead band; Passes the valve-clevis passes taken. The lifting arm
// and the crank pin, the gudgeon, the combining lever's joints and the expansion link are
// settled in turn once they are placed; the valve clevis iteration's joints only when it
// closes.
Outcome Solve(const ModelBlock& m, double a, double g, gearcommon::Attempt<RunTime>& Try,
              double& Raw, int& Passes) {
  RunTime& w = Try.W;
  Passes = 0;
  Point P1, P2;

  // Lifting arm, crank pin, gudgeon on the piston line.
  w.K = Polar(w.R, m.KR, g * m.FullLiftArmAngle + m.MidLiftArmAngle);
  w.C = Polar(w.A, m.PistStroke / 2, a + kPi);
  if (!gearcommon::AllFinite({w.K, w.C})) return Outcome::Failed;
  Try.Settled();
  if (!MeetLineCircle(Circ(m.CG, w.C), Ln(w.O, w.A), P1, P2)) return Outcome::Failed;
  w.G = gearcommon::Nearer(P1, P2, w.O);
  if (!gearcommon::AllFinite({w.G})) return Outcome::Failed;
  Try.Settled();

  // The crank link meets the combining lever at U.
  if (!MeetCircles(Circ(w.CULen, w.C), Circ(m.TU, w.T), P1, P2)) return Outcome::NoU;
  w.U = NearerOrFirst(P1, P2, w.G);
  w.X = Polar(w.C, m.CX, Dir(w.C, w.U) + w.CUAng);
  w.S = Polar(w.U, w.TSLen, Dir(w.U, w.T) + w.TSAng);
  if (!gearcommon::AllFinite({w.U, w.X, w.S})) return Outcome::Failed;
  Try.Settled();

  // The expansion link: W where the link from X reaches it, then the slot centre.
  if (!MeetCircles(Circ(w.SWLen, w.S), Circ(m.WX, w.X), P1, P2)) return Outcome::Failed;
  w.W = FartherOrFirst(P1, P2, w.T);
  w.E = Polar(w.S, m.ES, Dir(w.S, w.W) + w.SWAng);
  if (!gearcommon::AllFinite({w.W, w.E})) return Outcome::Failed;
  Try.Settled();

  // The valve clevis: start level with the slot centre on the valve line and move along it
  // by the radius rod's excess length until that is below the tolerance.
  Point v = Pt(w.E.X, m.GVy);
  bool Settled = false;
  while (!Settled && Passes < kMaxClevisPasses) {
    ++Passes;
    if (!MeetCircles(Circ(m.LV, v), Circ(m.KL, w.K), P1, P2)) return Outcome::Failed;
    w.L = NearerOrFirst(P1, P2, w.T);
    if (!MeetLineCircle(Circ(m.BV, w.E), Ln(w.L, v), P1, P2)) return Outcome::Failed;
    w.B = NearerOrFirst(P1, P2, w.T);
    const double d = Distance(w.B, v) - m.BV;
    v.X = v.X + d;
    Settled = std::fabs(d) < w.ValveTol;
  }
  if (!Settled) return Outcome::NotSettled;
  w.V = v;

  // The middle of the slot, on the line from S through E.
  if (!MeetLineCircle(Circ(m.BV, w.E), Ln(w.S, w.E), P1, P2)) return Outcome::Failed;
  w.SlotMid = NearerOrFirst(P1, P2, w.T);

  Raw = w.V.X + m.AdjustValvePosition;
  const bool Finite = std::isfinite(Raw) && gearcommon::AllFinite({w.L, w.B, w.V, w.SlotMid});
  return Finite ? Outcome::Closed : Outcome::Failed;
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  RunTime& r = S.Rt;
  const ModelBlock& m = S.Mdl;
  // The axle moves with the wheel; the pivots T and R stay with the frame.
  r.O = Pt(0, 0);
  r.A = gearcommon::AxleAt(m.PistStroke / 2 + m.CG, m.Common);
  r.R = gearcommon::OnFrame(r.A, m.ARx, m.ARy, m.Common);
  r.T = gearcommon::OnFrame(r.A, m.ATx, m.ATy, m.Common);
  r.MarkSize = m.PistStroke / 2;
  // The three rigid links as lengths and angles.
  r.CULen = std::hypot(m.CX + m.UXx, m.UXy);
  r.CUAng = ArcTanXY(m.CX + m.UXx, m.UXy);
  r.TSLen = std::hypot(m.TU + m.STy, m.STx);
  r.TSAng = ArcTanXY(m.TU + m.STy, m.STx);
  r.SWLen = std::hypot(m.SWx, m.SWy);
  r.SWAng = kPi - ArcTanXY(m.SWx, m.SWy);
  r.ValveTol = m.Common.PortWidth / 10;
  return {};
}

// A failure keeps the joints settled before its step, and the valve where the last good
// solution put it: at U the lifting arm, the crank and the gudgeon, in the valve clevis
// iteration the expansion link too. Only U and the clevis have a report of their own.
void CalcGear(double CrankAngle, double Gear) {
  using gearcommon::SolveOutcome;
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    double Raw = 0;
    int Passes = 0;
    const Outcome Result = Solve(S.Mdl, CrankAngle, Gear, Try, Raw, Passes);
    if (Passes > 0) S.LastPasses = Passes;
    switch (Result) {
      case Outcome::Closed: return SolveOutcome::Close(Raw);
      case Outcome::NoU: return SolveOutcome::Fail({kNoU}, kReportPauseMs);
      case Outcome::NotSettled: return SolveOutcome::Fail({kNoV}, kReportPauseMs);
      case Outcome::Failed: break;
    }
    return SolveOutcome::Fail();
  });
}

// The sweep's piston position: the gudgeon from O, in per cent of the stroke.
double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace zor1
