// The last step of every closed-form solver: the new solution is taken, with its valve
// displacement through the backlash dead band, or, when the linkage did not close, the last
// good solution stays whole. Pure: no screen, no state of its own.
#pragma once

#include "gears/common/backlash.h"
#include "gears/common/common_model.h"

namespace gearcommon {

// Sets the failure flag from Ok; on success copies Solved into Kept and sets ValveDispRaw to
// Raw and ValveDisp and ValveDispLast to Raw after the dead band.
template <class RunTime>
void CommitSolution(CommonModel& C, bool Ok, const RunTime& Solved, RunTime& Kept, double Raw) {
  C.SolutionFailed = !Ok;
  if (!Ok) return;
  Kept = Solved;
  C.ValveDispRaw = Raw;
  C.ValveDisp = BacklashDeadBand(Raw, C.ValveDispLast, C.HalfBacklash);
  C.ValveDispLast = C.ValveDisp;
}

}  // namespace gearcommon
