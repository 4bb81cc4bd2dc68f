// A point given from another by a distance and a direction: P + r~t, the point r from P in
// the direction t (radians, counter-clockwise from the x axis). Pure.
#pragma once

#include <cmath>

#include "graphics/geometry.h"

namespace gearcommon {

inline geom::Point Polar(const geom::Point& P, double r, double t) {
  return geom::Point{P.X + r * std::cos(t), P.Y + r * std::sin(t)};
}

}  // namespace gearcommon
