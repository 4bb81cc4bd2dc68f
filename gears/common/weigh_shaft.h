// The fixed points of the gears whose reversing arm turns about a weigh shaft placed from
// the axle (Marshall, Hackworth): the origin, the axle carried by the wheel's lift and
// displacement, and the weigh shaft, which stays with the frame. Pure.
#pragma once

#include "gears/common/common_model.h"
#include "gears/common/frame_points.h"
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
  F.A = AxleAt(PistStroke / 2 + GC, C);
  F.R = OnFrame(F.A, ARx, ARy, C);
  F.MarkSize = PistStroke / 2;
  return F;
}

// The same into a run-time record with fields O, A, R and MarkSize.
template <class RunTime>
void SetAxleAndWeighShaft(RunTime& R, double PistStroke, double GC, double ARx, double ARy,
                          const CommonModel& C) {
  const AxleAndWeighShaft F = FixAxleAndWeighShaft(PistStroke, GC, ARx, ARy, C);
  R.O = F.O;
  R.A = F.A;
  R.R = F.R;
  R.MarkSize = F.MarkSize;
}

}  // namespace gearcommon
