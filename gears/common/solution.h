// How a linkage solution is taken up: solved into a copy of the last good solution, kept
// only when the linkage closed, and its valve displacement passed through the backlash dead
// band. Pure: no screen, no state of its own.
#pragma once

#include "gears/common/backlash.h"
#include "gears/common/common_model.h"

namespace gearcommon {

// Close(Copy, Raw) solves into Copy (the last good solution on entry) and gives the valve
// displacement before the dead band; false when the linkage does not close. The failure flag
// is set either way; on a failure Live, ValveDisp and ValveDispLast stay as they were.
template <class RunTime, class Solver>
void SolveOrKeep(CommonModel& K, RunTime& Live, Solver&& Close) {
  RunTime Copy = Live;
  double Raw = 0;
  const bool Closed = Close(Copy, Raw);
  if (AcceptSolution(K, Closed, Raw)) Live = Copy;
}

}  // namespace gearcommon
