// The "Edit Current Variables" sheets that several gear models show alike: the seven
// questions (gear, direction, crank angle, solution steps, wheel lift, wheel displacement,
// backlash) in the Baker form (also the Allan model's) and in the Marshall form (also the
// Hackworth, Joy and Baguley models', the Hackworth one with its own footer).
#pragma once

#include "gears/common/common_model.h"

namespace gearcommon {

// Window at column 3, row AbsWhereY + 2, 45 by 16, "Hit ESC to exit...", the gear with two
// decimals.
void EditBakerCurrentVariables(CommonModel& M);

// Window at column 3, row AbsWhereY + 2, 60 by 16, the given footer, the gear with one
// decimal.
void EditMarshallCurrentVariables(CommonModel& M, const char* Footer);

}  // namespace gearcommon
