// Set-up and linkage solution of the Baker gear.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/solution.h"
#include "gears/common/report.h"
#include "gears/common/frame_points.h"
#include "gears/common/solve.h"
#include "gears/pib1/pib1.h"

namespace pib1 {

namespace {

using gearcommon::Circ;
using gearcommon::Finite;
using gearcommon::Fixed;
using gearcommon::Ln;
using gearcommon::Polar;
using gearcommon::Pt;

constexpr double kPi = std::numbers::pi;

// Why a solution failed.
enum class Failure {
  None,
  Sickle,       // the eccentric rod cannot reach the sickle
  TopOfLever,   // the valve rod cannot reach the combination lever's top line
  FootOfLever,  // the combination lever cannot reach the union link, or has no length
  Gudgeon,      // the connecting rod cannot reach the piston line
  BellCrank,    // the relaxation does not settle, or the upper arm has no length to turn
  NotFinite,    // a value on the way is not finite
};

// The status of two circles meeting (0: they meet, or -1, -2, -3), or 1 when a value is not
// finite, which the intersection routine cannot take.
int MeetStatus(const geom::Circle& C1, const geom::Circle& C2, Point& P1, Point& P2) {
  if (!Finite(C1) || !Finite(C2)) return 1;
  std::int16_t Status = 0;
  geom::CircleCircle(C1, C2, P1, P2, Status);
  if (Status == 0 && !(Finite(P1) && Finite(P2))) return 1;
  return Status;
}

const Point& Lower(const Point& P1, const Point& P2) { return P1.Y < P2.Y ? P1 : P2; }
const Point& LeftOf(const Point& P1, const Point& P2) { return P1.X < P2.X ? P1 : P2; }

struct Outcome {
  Failure Why = Failure::None;
  int Status = 0;  // the intersection status or count the report shows
  int Passes = 0;
  double Beta = 0;
  double Raw = 0;
};

// Solves the linkage into the attempt (which holds the previous solution on entry) in the
// order the joints depend on one another, and stops at the first step that fails. The yoke
// end and the crank pin, then the gudgeon, the drop link pin and the eccentric pin, are
// settled once they are placed and finite; what a failure at a later step keeps of the joints
// it reached is the caller's (KeepsEarlierJoints).
Outcome Solve(const ModelBlock& m, double a, double g, gearcommon::Attempt<RunTime>& Try) {
  RunTime& w = Try.W;
  Outcome o;
  Point P1, P2;
  auto Fail = [&o](Failure Why, int Status) {
    o.Why = Why;
    o.Status = Status;
    return o;
  };

  // Reverse yoke, crank pin, gudgeon on the piston line (the candidate nearer G0), drop link
  // pin and eccentric pin.
  const Point R = Polar(w.L, m.LR, m.FullRevYokeAngle * g + m.MidRevYokeAngle);
  const Point C = Polar(w.A, m.AC, kPi + a);
  if (!gearcommon::AllFinite({R, C})) return Fail(Failure::NotFinite, 0);
  w.R = R;
  w.C = C;
  Try.Settled();
  if (!gearcommon::MeetLineCircle(Circ(m.CG, C), Ln(w.G0, w.O), P1, P2))
    return Fail(Failure::Gudgeon, 0);
  w.G = gearcommon::Nearer(P1, P2, w.G0);
  w.D = Pt(w.G.X + m.DGx, w.G.Y - m.DGy);
  w.E = Polar(w.A, m.AE, kPi + a + m.CAE);
  if (!gearcommon::AllFinite({w.G, w.D, w.E})) return Fail(Failure::NotFinite, 0);
  Try.Settled();

  // Bell crank relaxation: the upper arm turns until the sickle, hung between the eccentric
  // rod and the arm's pin Z, holds its pin Y at the radius bar's length from R.
  double beta = 0;
  for (;;) {
    if (o.Passes == kMaxBellPasses) return Fail(Failure::BellCrank, 0);
    ++o.Passes;
    const Point Z = Polar(w.P, m.PZ, beta);
    if (!Finite(Z)) return Fail(Failure::NotFinite, 0);
    w.Z = Z;
    const int St = MeetStatus(Circ(w.XZ, w.Z), Circ(m.EX, w.E), P1, P2);
    if (St == 1) return Fail(Failure::NotFinite, 0);
    if (St != 0) return Fail(Failure::Sickle, St);
    w.X = Lower(P1, P2);
    w.Y = Polar(w.Z, m.YZ, geom::ArcTanXY(w.X.X - w.Z.X, w.X.Y - w.Z.Y) - w.SickleSkew);
    const double err = geom::Distance(w.Y, w.R) - m.RY;
    if (!Finite(w.Y) || !std::isfinite(err)) return Fail(Failure::NotFinite, 0);
    if (std::fabs(err) < w.BellTol) break;
    if (m.PZ == 0) return Fail(Failure::BellCrank, 0);
    beta = beta + err / m.PZ;
  }
  o.Beta = beta;

  // Bell crank lower arm, valve rod to the lever's top line (the left candidate).
  w.B = Polar(w.P, m.BP, beta - m.BPZ);
  const double yT = w.O.Y + m.GVy + m.TV;
  if (!Finite(w.B) || !std::isfinite(yT)) return Fail(Failure::NotFinite, 0);
  if (!gearcommon::MeetLineCircle(Circ(m.BT, w.B), Ln(Pt(0, yT), Pt(1, yT)), P1, P2))
    return Fail(std::isfinite(m.BT) ? Failure::TopOfLever : Failure::NotFinite, 0);
  w.T = LeftOf(P1, P2);

  // Combination lever bottom (the left candidate) and the valve spindle pin on the valve line.
  const double Lever = m.UV + m.TV;
  if (Lever == 0) return Fail(Failure::FootOfLever, 0);
  const int St = MeetStatus(Circ(Lever, w.T), Circ(m.DU, w.D), P1, P2);
  if (St == 1) return Fail(Failure::NotFinite, 0);
  if (St != 0) return Fail(Failure::FootOfLever, St);
  w.U = LeftOf(P1, P2);
  w.V = Pt(w.U.X + (w.T.X - w.U.X) * m.UV / Lever, w.O.Y + m.GVy);
  o.Raw = w.V.X - m.AdjustValvePosition;
  if (!Finite(w.V) || !std::isfinite(o.Raw)) return Fail(Failure::NotFinite, 0);
  return o;
}

std::string ErrorLine(int Number, const char* Text) {
  return "\x07" "Error " + Fixed(Number, 3, 0) + " in CalcGear: " + Text;
}

// The lines that tell the user why the linkage did not close.
std::vector<std::string> FailureLines(const Outcome& o, const ModelBlock& m, const RunTime& w) {
  switch (o.Why) {
    case Failure::Sickle:
      return {ErrorLine(o.Status, "Ecc rod cannot reach Sickle"),
              "XZ,EX " + Fixed(w.XZ, 8, 3) + Fixed(m.EX, 8, 3)};
    case Failure::TopOfLever:
      return {ErrorLine(o.Status, "No soln for Top of comb lever")};
    case Failure::FootOfLever:
      return {ErrorLine(o.Status, "No soln for Bop of comb lever")};
    case Failure::Gudgeon:
      return {ErrorLine(o.Status, "No soln for Gudgeon")};
    case Failure::BellCrank:
      return {ErrorLine(o.Status, "Radius bar cannot reach Sickle"),
              "RY,PZ " + Fixed(m.RY, 8, 3) + Fixed(m.PZ, 8, 3)};
    case Failure::NotFinite:
      return {ErrorLine(o.Status, "No finite soln")};
    case Failure::None:
      break;
  }
  return {};
}

// Failures at a step of the linkage leave every joint the call reached in its new place; the
// others leave only the joints settled before them.
bool KeepsEarlierJoints(Failure Why) {
  return Why == Failure::Sickle || Why == Failure::TopOfLever || Why == Failure::FootOfLever ||
         Why == Failure::BellCrank;
}

}  // namespace

gearcommon::SetupReport SetupGear() {
  const ModelBlock& m = S.Mdl;
  const gearcommon::CommonModel& c = m.Common;
  RunTime& r = S.Rt;
  r.O = Pt(0, 0);
  r.A = gearcommon::AxleAt(0, c);
  r.P = Pt(r.O.X - m.APx, r.O.Y + m.APy);
  r.L = Pt(r.O.X - m.ALx, r.O.Y + m.ALy);
  r.G0 = Pt(r.O.X - m.AC - m.CG, r.O.Y);
  for (Point* J : {&r.G, &r.C, &r.E, &r.D, &r.U, &r.V, &r.T, &r.B, &r.Z, &r.Y, &r.X}) *J = r.O;
  const double s = m.XYy + m.YZ;
  r.XZ = std::sqrt(s * s + m.XYx * m.XYx);
  r.SickleSkew = geom::ArcTanXY(s, m.XYx);
  r.MarkSize = m.AC;
  r.BellTol = 0.0025 * m.RY;
  return {};
}

void CalcGear(double CrankAngle, double Gear) {
  using gearcommon::SolveOutcome;
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    const Outcome o = Solve(S.Mdl, CrankAngle, Gear, Try);
    S.LastPasses = o.Passes;
    if (o.Why == Failure::None) {
      S.LastBeta = o.Beta;
      return SolveOutcome::Close(o.Raw);
    }
    if (KeepsEarlierJoints(o.Why)) Try.Settled();
    return SolveOutcome::Fail(FailureLines(o, S.Mdl, Try.W), kFailurePauseMs);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentG0Form(S.Rt.G.X, S.Rt.G0.X, S.Mdl.AC);
}

}  // namespace pib1
