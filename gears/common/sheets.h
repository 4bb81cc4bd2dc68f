// The "Edit Other" sheet every gear model shares, and the conversion of the solution steps
// that the models' "Edit Current Variables" sheets show as a number.
#pragma once

#include <cstdint>

#include "gears/common/common_model.h"

namespace gearcommon {

enum class EditOtherFooter {
  Esc,           // "Hit ESC to exit..."
  EscOrRtMouse,  // "Hit ESC or RtMouse to exit..."
};

// Pressures, description, the model's graph range (first set to the working range, which
// becomes the edited range again on leaving) and the expansion index.
void EditOther(CommonModel& M, EditOtherFooter Footer);

// The solution steps a sheet's value stands for: the nearest whole number, bounded to
// 60..360 (bounded in double first, so any value converts safely); NaN keeps Old.
std::int16_t SolutionStepsFromSheet(double V, std::int16_t Old);

}  // namespace gearcommon
