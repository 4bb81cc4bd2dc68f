// The points of a linkage's set-up: the axle, which moves with the wheel, and the pivots fixed
// to the frame, which the wheel's movement leaves where they are. Pure: no screen.
#pragma once

#include "gears/common/common_model.h"
#include "graphics/geometry.h"

namespace gearcommon {

// The axle at X along the piston line, moved by the wheel's displacement and lift.
inline geom::Point AxleAt(double X, const CommonModel& c) {
  geom::Point P;
  geom::MakePoint(P, X + c.WheelDisplacement, c.WheelLift);
  return P;
}

// A pivot fixed to the frame at (dx, dy) from the axle A: the wheel's movement leaves it.
inline geom::Point OnFrame(const geom::Point& A, double dx, double dy, const CommonModel& c) {
  geom::Point P;
  geom::MakePoint(P, A.X + dx - c.WheelDisplacement, A.Y + dy - c.WheelLift);
  return P;
}

}  // namespace gearcommon
