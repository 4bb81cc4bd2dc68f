#include "shell/sweep.h"

#include <algorithm>

#include "shell/bound_model.h"
#include "toolkit/state.h"

namespace shell {

ValveEventsState ValveEvents;

int StepsInRange(int N) { return std::clamp(N, 0, kMaxSteps); }

int CalcGearRevolution(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps,
                       StepArray& TopPressure, StepArray& BotPressure, EventRecord& Events) {
  const GearModel& Model = BoundModel();
  state::GlobalState& G = state::Global;
  Model.CalcRevolution(CrankAngles, PistonPercent, ValveDisps, G.SolutionSteps, Events);
  // A model that reports its last solution failed but counted no failed step still has a
  // failed sweep.
  if (Events.FailedSteps == 0 && Model.LastSolutionFailed()) Events.FailedSteps = 1;
  CalcValveEvents(PistonPercent, ValveDisps, TopPressure, BotPressure, Events, G.SolutionSteps,
                  ValveEvents.EventsImproper);
  return StepsInRange(G.SolutionSteps);
}

}  // namespace shell
