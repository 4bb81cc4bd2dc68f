// The questions of the "Edit Current Variables" sheet that the gear models ask alike, each
// with its text and its cell, for a model's own table of rows.
#pragma once

#include "gears/common/sheets.h"

namespace gearcommon {

inline constexpr CurrentRow GearRow(int Dec) {
  return {"Set the expansion gear:", "Gear               ", CurrentVar::Gear, Dec};
}
inline constexpr CurrentRow kForwardRow{"Set the direction of running:", "Forward?  +/-=Y/N  ",
                                        CurrentVar::Forward, 1};
inline constexpr CurrentRow kCrankAngleRow{"Set crank angle for static display:",
                                           "CrankAngle         ", CurrentVar::CrankAngle, 1};
inline constexpr CurrentRow kSolutionStepsRow{"Set the solution resolution:",
                                              "Solution steps?    ", CurrentVar::SolutionSteps, 0};
inline constexpr CurrentRow kWheelLiftRow{"See effect of wheel lift?", "WheelLift          ",
                                          CurrentVar::WheelLift, 3};
inline constexpr CurrentRow kWheelDisplacementRow{"See the effect of wheel horizontal movement?",
                                                  "WheelDisplacement  ",
                                                  CurrentVar::WheelDisplacement, 3};
inline constexpr CurrentRow kBacklashRow{"See the effect of backlash in the mechanism?",
                                         "Backlash at valve  ", CurrentVar::Backlash, 3};

}  // namespace gearcommon
