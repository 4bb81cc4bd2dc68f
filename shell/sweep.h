// One revolution of the bound gear model: the sweep that fills the step arrays, followed by the
// valve events and pressures. The single gear, the gear family and the listings share it.
#pragma once

#include "shell/events.h"

namespace shell {

// Module state of the valve events (the valve events menu, the listings and the gear family).
struct ValveEventsState {
  // Set by every CalcValveEvents call: the events of the last calculation are improper. Cleared
  // when the menu opens. The plots read the record's own flag (EventRecord::Improper), which
  // for a single gear is the same; a gear family keeps one record per gear, so that each
  // family gear is judged by its own events.
  bool EventsImproper = false;
};
extern ValveEventsState ValveEvents;

// The one revolution of the bound gear model at the current Gear into the three arrays and
// the record, followed by the valve events and pressures. A sweep any of whose solutions
// failed has improper events. Returns the step count of the revolution.
int CalcGearRevolution(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps,
                       StepArray& TopPressure, StepArray& BotPressure, EventRecord& Events);

// The step count a plot or listing walks: N within 0..kMaxSteps, so that no array is overrun.
int StepsInRange(int N);

}  // namespace shell
