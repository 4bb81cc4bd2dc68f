/*
 * Opens the current-variables sheet for two groups of models, each function joining a fixed window
 * size to its own static question table and passing the caller's model on for editing.
 */
#include "gears/common/current_sheets.h"

#include "gears/common/current_rows.h"
#include "gears/common/sheets.h"

namespace gearcommon {

namespace {

// The seven questions; the gear's decimals differ between the forms.
constexpr CurrentRow kBakerRows[] = {GearRow(2),          kForwardRow,  kCrankAngleRow,
                                     kSolutionStepsRow,   kWheelLiftRow, kWheelDisplacementRow,
                                     kBacklashRow};
// Same order as the table above, but GearRow(1) gives the gear one decimal instead of two.
constexpr CurrentRow kMarshallRows[] = {GearRow(1),          kForwardRow,  kCrankAngleRow,
                                        kSolutionStepsRow,   kWheelLiftRow, kWheelDisplacementRow,
                                        kBacklashRow};

}  // namespace

// Footer is left out here, so it keeps the form's default.
void EditBakerCurrentVariables(CommonModel& M) {
  EditCurrentVariables({.X = 3, .Y = 0, .Width = 45, .Height = 16, .Rows = kBakerRows}, M);
}

// The caller supplies the footer, and the window is 60 wide instead of 45.
void EditMarshallCurrentVariables(CommonModel& M, const char* Footer) {
  EditCurrentVariables(
      {.X = 3, .Y = 0, .Width = 60, .Height = 16, .Footer = Footer, .Rows = kMarshallRows}, M);
}

}  // namespace gearcommon
