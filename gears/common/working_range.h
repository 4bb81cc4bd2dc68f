// The working graph range of GlobalState as one GraphRange.
#pragma once

#include "gears/common/common_model.h"

namespace gearcommon {

GraphRange WorkingRange();                  // GraphXMin .. GraphXValve of GlobalState
void SetWorkingRange(const GraphRange& R);  // field by field into GlobalState
// An example's graph range: saved with the model, and the working range from now on.
void SetExampleRange(CommonModel& C, const GraphRange& R);

}  // namespace gearcommon
