/*
 * Solves the Stephenson link motion in three calls that share one StephensonLink. The set-up fixes
 * the axle and the tolerance, the crank step places the joints that follow directly from crank
 * angle and gear, and the relaxation then finds the link's position by repeated correction. The
 * relaxation reads L, E and J, so the crank step must have succeeded before it.
 */
#include "gears/common/stephenson.h"

#include <cmath>
#include <numbers>

#include "gears/common/solve.h"

namespace gearcommon {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void SetupStephensonLink(const StephensonDims& D, double WheelLift, double WheelDisplacement,
                         StephensonLink& W) {
  W.O = Pt(0, 0);
  W.A = Pt(D.PistStroke / 2 + D.ConRod + WheelDisplacement, WheelLift);
  W.SolveTol = D.PistStroke / 1000;
  W.MarkSize = D.PistStroke / 2;
}

bool PlaceStephensonCrank(const StephensonDims& D, double a, double g, StephensonLink& W) {
  W.LiftArmAng = g * D.MaxelLiftArmAng + D.MidelLiftArmAng;
  // The half turn puts C on the origin's side of the axle: with no wheel offset, a = 0 gives C.X =
  // ConRod and so G at the origin.
  W.C = Polar(W.A, D.PistStroke / 2, a + kPi);
  Point P1, P2;
  if (!MeetLineCircle(Circ(D.ConRod, W.C), Ln(W.O, W.A), P1, P2)) return false;
  W.G = Nearer(P1, P2, W.O);
  const double e = D.EccentricAngle * kPi / 180;
  W.J = Polar(W.A, D.EccentricThrow, a + kPi + e);
  W.E = Polar(W.A, D.EccentricThrow, a + kPi - e);
  W.L = Polar(Pt(D.RevShX, D.RevShY), D.elLiftArm, W.LiftArmAng);
  return AllFinite({W.C, W.G, W.E, W.J, W.L}, {W.LiftArmAng});
}

bool RelaxStephensonLink(const StephensonDims& D, StephensonLink& W, int& Passes) {
  Passes = 0;

  // The eye M swings about L by the mean rod error; the link turns about M by half their
  // difference.
  if (D.elHanger == 0 || D.elEccRodY == 0) return false;
  double HangerAng = 3 * kPi / 2;
  W.LinkRot = 0;
  W.LinkArc.R = D.elRadius;
  double e1 = 0, e2 = 0;
  do {
    ++Passes;
    W.M = Polar(W.L, D.elHanger, HangerAng);
    geom::Matrix T1, R1, T2;
    geom::TransMatrix(W.M.X, W.M.Y, T1);
    geom::RotMatrix(W.LinkRot, R1);
    geom::TransMatrix(-D.elHangX, -D.elHangY, T2);
    geom::MatMult(T1, R1, W.LinkMat);
    geom::MatMult(W.LinkMat, T2, W.LinkMat);
    W.LinkArc.Centre = geom::Apply(W.LinkMat, Pt(0, 0));
    W.F = geom::Apply(W.LinkMat, Pt(D.elEccRodX, D.elEccRodY));
    W.K = geom::Apply(W.LinkMat, Pt(D.elEccRodX, -D.elEccRodY));
    e1 = geom::Distance(W.F, W.E) - D.EccentricRodLength;
    e2 = geom::Distance(W.K, W.J) - D.EccentricRodLength;
    // With e1 = 0.3, e2 = 0.1 and elHanger = 10 the hanger turns by 0.2 / 10 = 0.02 radians, which
    // moves M along an arc as long as the mean error.
    HangerAng = HangerAng + (e1 + e2) / 2 / D.elHanger;
    W.LinkRot = W.LinkRot - (e1 - e2) / 2 / D.elEccRodY;
  } while (!((std::fabs(e1) < W.SolveTol && std::fabs(e2) < W.SolveTol) ||
             Passes >= kLinkRelaxationPasses));
  return AllFinite({W.C, W.G, W.E, W.J, W.L, W.M, W.F, W.K},
                   {W.LiftArmAng, W.LinkRot, e1, e2}) &&
         Finite(W.LinkArc);
}

}  // namespace gearcommon
