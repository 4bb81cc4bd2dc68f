#include "gears/common/current_sheets.h"

#include "gears/common/sheets.h"

namespace gearcommon {

namespace {

// The seven questions; the gear's decimals differ between the forms.
constexpr CurrentRow Rows(int GearDec, int i) {
  const CurrentRow All[] = {
      {"Set the expansion gear:", "Gear               ", CurrentVar::Gear, GearDec},
      {"Set the direction of running:", "Forward?  +/-=Y/N  ", CurrentVar::Forward, 1},
      {"Set crank angle for static display:", "CrankAngle         ", CurrentVar::CrankAngle, 1},
      {"Set the solution resolution:", "Solution steps?    ", CurrentVar::SolutionSteps, 0},
      {"See effect of wheel lift?", "WheelLift          ", CurrentVar::WheelLift, 3},
      {"See the effect of wheel horizontal movement?", "WheelDisplacement  ",
       CurrentVar::WheelDisplacement, 3},
      {"See the effect of backlash in the mechanism?", "Backlash at valve  ",
       CurrentVar::Backlash, 3},
  };
  return All[i];
}

constexpr CurrentRow kBakerRows[] = {Rows(2, 0), Rows(2, 1), Rows(2, 2), Rows(2, 3),
                                     Rows(2, 4), Rows(2, 5), Rows(2, 6)};
constexpr CurrentRow kMarshallRows[] = {Rows(1, 0), Rows(1, 1), Rows(1, 2), Rows(1, 3),
                                        Rows(1, 4), Rows(1, 5), Rows(1, 6)};

}  // namespace

void EditBakerCurrentVariables(CommonModel& M) {
  EditCurrentVariables({.X = 3, .Y = 0, .Width = 45, .Height = 16, .Rows = kBakerRows}, M);
}

void EditMarshallCurrentVariables(CommonModel& M, const char* Footer) {
  EditCurrentVariables(
      {.X = 3, .Y = 0, .Width = 60, .Height = 16, .Footer = Footer, .Rows = kMarshallRows}, M);
}

}  // namespace gearcommon
