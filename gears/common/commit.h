// The frame of a closed-form linkage solution: the axle that moves with the wheel against the
// pivots fixed to the frame, and the last step of every CalcGear, which takes a solution only
// when it closed and then puts the valve through the backlash dead band. Pure: no screen.
#pragma once

#include "gears/common/backlash.h"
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

// Sets the failure flag; a solution that closed (Ok) becomes the model's (Rt := Solved) with
// its raw valve displacement and the valve after the dead band; one that did not leaves the
// last good solution whole.
template <class RunTime>
void CommitSolution(CommonModel& c, RunTime& Rt, const RunTime& Solved, bool Ok, double Raw) {
  c.SolutionFailed = !Ok;
  if (!Ok) return;
  Rt = Solved;
  c.ValveDispRaw = Raw;
  c.ValveDisp = BacklashDeadBand(Raw, c.ValveDispLast, c.HalfBacklash);
  c.ValveDispLast = c.ValveDisp;
}

}  // namespace gearcommon
