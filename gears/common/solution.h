// The last step of every solver: take a solution or keep the last good one.
#pragma once

#include "gears/common/backlash.h"
#include "gears/common/common_model.h"

namespace gearcommon {

// Sets the failure flag from Ok. On success takes the raw valve displacement through the
// backlash dead band into the valve values and returns true: the caller then commits its
// joints. On a failure nothing changes.
inline bool TakeSolution(CommonModel& C, bool Ok, double Raw) {
  C.SolutionFailed = !Ok;
  if (!Ok) return false;
  C.ValveDispRaw = Raw;
  C.ValveDisp = BacklashDeadBand(Raw, C.ValveDispLast, C.HalfBacklash);
  C.ValveDispLast = C.ValveDisp;
  return true;
}

}  // namespace gearcommon
