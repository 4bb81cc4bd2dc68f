// The fixed points of the gears whose reversing arm turns about a weigh shaft placed from
// the axle (Marshall, Hackworth): the origin, the axle carried by the wheel's lift and
// displacement, and the weigh shaft, which stays with the frame. Pure.
#pragma once

#include "gears/common/common_model.h"
#include "gears/common/solve.h"

namespace gearcommon {

struct AxleAndWeighShaft {
  Point O, A, R;
  double MarkSize = 0;  // the crank radius
};

// O at the origin; A one connecting rod and half a stroke along x, moved by the wheel; R at
// (ARx, ARy) from where the axle stands without the wheel's movement.
inline AxleAndWeighShaft FixAxleAndWeighShaft(double PistStroke, double GC, double ARx,
                                              double ARy, const CommonModel& C) {
  AxleAndWeighShaft F;
  F.O = Pt(0, 0);
  F.A = Pt(PistStroke / 2 + GC + C.WheelDisplacement, C.WheelLift);
  F.R = Pt(F.A.X + ARx - C.WheelDisplacement, F.A.Y + ARy - C.WheelLift);
  F.MarkSize = PistStroke / 2;
  return F;
}

}  // namespace gearcommon
