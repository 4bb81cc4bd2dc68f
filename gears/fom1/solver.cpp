// Set-up and linkage solution of the simple eccentric gear.
#include <cmath>
#include <numbers>

#include "gears/common/solution.h"
#include "gears/common/report.h"
#include "gears/common/frame_points.h"
#include "gears/common/solve.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

namespace {

using gearcommon::Circ;
using gearcommon::Ln;
using gearcommon::MeetCircles;
using gearcommon::MeetLineCircle;
using gearcommon::Nearer;
using gearcommon::Pt;

constexpr double kPi = std::numbers::pi;

// The origin carried by A · Rot(pi) · Rot(Angle) · Trans(Radius, 0): the point Radius from A
// at Angle, measured from the direction pointing away from the axle towards the cylinder.
Point AboutAxle(const Point& A, double Angle, double Radius) {
  geom::Matrix M, Step;
  geom::TransMatrix(A.X, A.Y, M);
  geom::RotMatrix(kPi, Step);
  geom::MatMult(M, Step, M);
  geom::RotMatrix(Angle, Step);
  geom::MatMult(M, Step, M);
  geom::TransMatrix(Radius, 0, Step);
  geom::MatMult(M, Step, M);
  return geom::Apply(M, Pt(0, 0));
}

// Solves the linkage into the attempt (the previous solution on entry). It fails when it
// does not close: a rod that cannot reach the piston line, a value that is not finite, or
// no stroke to measure the piston's travel by; the crank pin, the gudgeon and the eccentric
// centre are kept once they are placed.
gearcommon::SolveOutcome Solve(const ModelBlock& m, double a, gearcommon::Attempt<RunTime>& Try) {
  using gearcommon::SolveOutcome;
  RunTime& w = Try.W;
  if (!(m.PistStroke != 0.0) || !std::isfinite(m.PistStroke)) return SolveOutcome::Fail();
  Point P1, P2;
  const geom::Line PistonLine = Ln(w.O, w.A);
  w.C = AboutAxle(w.A, a, m.PistStroke / 2);
  if (gearcommon::AllFinite({w.C})) Try.Settled();
  if (!MeetLineCircle(Circ(m.ConRod, w.C), PistonLine, P1, P2)) return SolveOutcome::Fail();
  w.G = Nearer(P1, P2, w.O);
  w.E = AboutAxle(w.A, kPi * m.EccentricAngle / 180 + a, m.EccentricThrow);
  if (!gearcommon::AllFinite({w.C, w.G, w.E})) return SolveOutcome::Fail();
  Try.Settled();
  if (!MeetLineCircle(Circ(m.EccentricRodLength, w.E), PistonLine, P1, P2))
    return SolveOutcome::Fail();
  w.V = Nearer(P1, P2, w.O);
  const double Raw = w.V.X - w.Vref.X;
  return gearcommon::AllFinite({w.V}, {Raw}) ? SolveOutcome::Close(Raw) : SolveOutcome::Fail();
}

}  // namespace

double ReducedAngle(double Degrees) {
  double r = std::fmod(Degrees, 360.0);  // NaN for NaN and infinity
  if (r > 180.0) r -= 360.0;
  if (r <= -180.0) r += 360.0;
  return r;
}

double DirectionOf(double InsideAdm, double EccentricAngle) {
  const double r = ReducedAngle(EccentricAngle);
  if ((InsideAdm >= 0 && r > 0) || (InsideAdm < 0 && r < 0)) return -1.0;
  return 1.0;
}

bool RunsForward() {
  return DirectionOf(S.Mdl.Common.InsideAdm, S.Mdl.EccentricAngle) >= 0;
}

gearcommon::SetupReport SetupGear() {
  const ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = S.Mdl.Common;
  RunTime& r = S.Rt;

  // The axle moves with the wheel; the valve reference point stays with the frame.
  const double AxleX = m.PistStroke / 2 + m.ConRod;
  r.O = Pt(0, 0);
  r.A = gearcommon::AxleAt(AxleX, c);
  r.Vref = Pt(AxleX - m.EccentricRodLength, 0);
  c.Forward = DirectionOf(c.InsideAdm, m.EccentricAngle);

  const double InnerLap = (c.BobbinSpacing - c.PortSpacing) / 2;
  const double OuterLap = c.BobbinSpacing / 2 + c.BobbinWidth - c.PortSpacing / 2 - c.PortWidth;
  const bool Inside = c.InsideAdm >= 0;
  r.SteamLap = Inside ? InnerLap : OuterLap;
  r.ExhaustLap = Inside ? OuterLap : InnerLap;

  gearcommon::SetupReport Report;
  std::vector<std::string>& L = Report.AtCursor;
  const double Throw = std::fabs(m.EccentricThrow);
  r.TravelNote = Throw < std::fabs(r.SteamLap) || Throw < std::fabs(r.ExhaustLap);
  if (r.TravelNote) {
    L.push_back("Note! There is insufficient valve travel to either admit");
    L.push_back("steam or open the exhaust. Re edit geometry before");
    L.push_back("calculating valve events.");
  }

  // The eccentric centres that put the valve, with the crank at dead centre, just where
  // steam admission begins.
  Point P1, P2;
  if (!MeetCircles(Circ(m.EccentricRodLength, Pt(r.Vref.X + r.SteamLap, r.A.Y)),
                   Circ(m.EccentricThrow, r.A), P1, P2)) {
    L.push_back("No valid eccentric angle setting! Cannot admit steam at TDC.");
    L.push_back("Re edit geometry before calculating valve events");
  } else {
    const double a1 = geom::ArcTanXY(r.A.X - P1.X, P1.Y - r.A.Y) * 180 / kPi;
    const double a2 = geom::ArcTanXY(r.A.X - P2.X, P2.Y - r.A.Y) * 180 / kPi;
    L.push_back("To achieve steam admission at Dead Centre, the");
    L.push_back("correct eccentric angle setting is " + gearcommon::Fixed(a1, 8, 1) + " or " +
                gearcommon::Fixed(a2, 8, 1) + " deg");
    L.push_back("for the model currently in memory.");
    L.push_back("Use Edit/geometry to enter this value if you wish to use it.");
  }
  r.MarkSize = m.PistStroke / 2;
  return Report;
}

void CalcGear(double CrankAngle, double /*Gear: the model has none*/) {
  gearcommon::SolveOrKeep(S.Mdl.Common, S.Rt, [&](gearcommon::Attempt<RunTime>& Try) {
    return Solve(S.Mdl, CrankAngle, Try);
  });
}

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace fom1
