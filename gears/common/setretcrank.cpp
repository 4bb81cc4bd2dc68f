/*
 * Finds the pin by intersecting a line through the axle with the circle of radius CE about the
 * crank pin, then derives the radius, rod length and angle from the chosen point. The four results
 * are written only after a point has been found.
 */
#include "gears/common/setretcrank.h"

#include <cmath>
#include <cstdint>
#include <numbers>


namespace gearcommon {

namespace {
bool Finite(const geom::Point& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }
}  // namespace

int setretcrank(geom::Point X0, geom::Point C0, geom::Point A, double CE, double InsideAdm,
                double& AE, double& EX, double& aCAE, double& EccLeads) {
  const double pi = std::numbers::pi;
  // With X0 at (0,0) and A at (10,0), ang is pi/2 and K2 is (10,1).
  const double ang = geom::ArcTanXY(A.X - X0.X, A.Y - X0.Y) + pi / 2;
  geom::Point K2;
  geom::MakePoint(K2, A.X + std::cos(ang), A.Y + std::sin(ang));
  geom::Line K;
  geom::MakeLine(K, A, K2);
  geom::Circle Ring;
  Ring.R = CE;
  Ring.Centre = C0;

  int Count = 0;
  geom::Point P1 = A, P2 = A;  // defined values for the count-0 case
  const bool inputsFinite = Finite(X0) && Finite(C0) && Finite(A) && std::isfinite(CE) &&
                            std::isfinite(InsideAdm) && std::isfinite(ang);
  if (inputsFinite) {
    std::int16_t n = 0;
    geom::LineCircle(Ring, K, P1, P2, n);
    Count = n;
    // Results that are not finite count as no intersection, so they never reach the caller's
    // values.
    if (Count > 0 && !(Finite(P1) && Finite(P2))) Count = 0;
  }
  if (Count == 0) return 0;  // no return crank position: the old setting stays

  // For inside admission P1 is taken if its Y is above the axle's, otherwise P2; a product of 0
  // also takes P2.
  const geom::Point E = ((P1.Y - A.Y) * InsideAdm > 0) ? P1 : P2;
  // Inside admission uses the opposite direction along the same line: pi/2 becomes -pi/2.
  aCAE = (InsideAdm > 0) ? ang - pi : ang;
  AE = geom::Distance(E, A);
  EX = geom::Distance(E, X0);
  EccLeads = (InsideAdm > 0) ? -1.0 : 1.0;
  return Count;
}

}  // namespace gearcommon
