// Points placed on links and pivots, and the choices between two intersection candidates that
// keep the first one on a tie. Pure: no screen, no state.
#pragma once

#include <cmath>

#include "graphics/geometry.h"

namespace gearcommon {

// P + r(cos t, sin t): the point r from P in the direction t.
inline geom::Point Polar(const geom::Point& P, double r, double t) {
  geom::Point Q;
  geom::MakePoint(Q, P.X + r * std::cos(t), P.Y + r * std::sin(t));
  return Q;
}

// P + (Q - P) * f: the point the fraction f of the way from P to Q (beyond Q when f > 1).
inline geom::Point Along(const geom::Point& P, const geom::Point& Q, double f) {
  geom::Point R;
  geom::MakePoint(R, P.X + (Q.X - P.X) * f, P.Y + (Q.Y - P.Y) * f);
  return R;
}

// The nearer of two candidates to Ref; the first on a tie.
inline const geom::Point& NearerOrFirst(const geom::Point& P1, const geom::Point& P2,
                                        const geom::Point& Ref) {
  return geom::Distance(P2, Ref) < geom::Distance(P1, Ref) ? P2 : P1;
}

// The farther of two candidates from Ref; the first on a tie.
inline const geom::Point& FartherOrFirst(const geom::Point& P1, const geom::Point& P2,
                                         const geom::Point& Ref) {
  return geom::Distance(P2, Ref) > geom::Distance(P1, Ref) ? P2 : P1;
}

}  // namespace gearcommon
