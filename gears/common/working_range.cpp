/*
 * Copies the five graph limits between GlobalState and a GraphRange; only SetExampleRange also
 * writes a model's saved range.
 */
#include "gears/common/working_range.h"

#include "toolkit/state.h"

namespace gearcommon {

GraphRange WorkingRange() {
  const state::GlobalState& g = state::Global;
  // Filled by position, so this order must match the field order of GraphRange.
  return {g.GraphXMin, g.GraphXMax, g.GraphYMin, g.GraphYMax, g.GraphXValve};
}

void SetWorkingRange(const GraphRange& R) {
  state::GlobalState& g = state::Global;
  g.GraphXMin = R.GraphXMin;
  g.GraphXMax = R.GraphXMax;
  g.GraphYMin = R.GraphYMin;
  g.GraphYMax = R.GraphYMax;
  g.GraphXValve = R.GraphXValve;
}

void SetExampleRange(CommonModel& C, const GraphRange& R) {
  C.SavedGraphRange = R;
  SetWorkingRange(C.SavedGraphRange);
}

}  // namespace gearcommon
