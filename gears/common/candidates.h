// The choices between two intersection candidates that keep the first one on a tie (Nearer of
// solve.h keeps the second). Pure: no screen, no state.
#pragma once

#include "graphics/geometry.h"

namespace gearcommon {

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
