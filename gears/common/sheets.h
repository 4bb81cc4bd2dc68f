// The sheets of the gear models: the "Edit Other" sheet every model shares, the "Edit Current
// Variables" sheet in the forms the models give it, and the sheets laid out from a model's
// parameter table.
#pragma once

#include <cstdint>

#include <span>

#include "gears/common/common_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/params.h"

namespace gearcommon {

// Pressures, description, the model's graph range (first set to the working range, which
// becomes the edited range again on leaving) and the expansion index.
void EditOther(CommonModel& M, EditOtherFooter Footer);

// The captions of the graph range's cells on that sheet, in the order of the record's five
// graph-range slots: XMin, XMax, YMin, YMax, XValve.
inline constexpr const char* kGraphRangeCaptions[5] = {
    "Graph XMin          ", "Graph XMax          ", "Graph YMin          ",
    "Graph YMax          ", "Graph XValve        "};

// The solution steps a sheet's value stands for: the nearest whole number, bounded to
// 60..360 (bounded in double first, so any value converts safely); NaN keeps Old.
std::int16_t SolutionStepsFromSheet(double V, std::int16_t Old);

// A line of text on a sheet, written from column 1 of its row.
struct SheetText {
  int Row = 0;
  const char* Text = nullptr;
};

// The two headings of a geometry sheet, "======== Valve geometry =========" and "========
// Other Variables ========", four rows apart, from row 2 or from row 1.
inline constexpr SheetText kGeometryHeadingsFromRow2[] = {
    {2, "======== Valve geometry ========="}, {6, "======== Other Variables ========"}};
inline constexpr SheetText kGeometryHeadingsFromRow1[] = {
    {1, "======== Valve geometry ========="}, {5, "======== Other Variables ========"}};

// A sheet's window: at column X and row Y (Y 0: two rows below the cursor's row on the whole
// screen, AbsWhereY + 2), its size, colour set, title and footer, and its lines of text.
struct SheetForm {
  int X = 3;
  int Y = 0;
  int Width = 75;
  int Height = 18;
  int ColourSet = 6;
  const char* Title = nullptr;
  const char* Footer = "Hit ESC to exit...";
  std::span<const SheetText> Texts;
};

// Opens the sheet's window, writes its texts, adds a cell for every parameter of the table on
// the given sheet (in table order: the order the cursor moves in), edits the sheet and closes
// the window. A parameter held in radians is shown and taken in degrees.
void EditParams(const SheetForm& Form, std::span<const Param> Params, char Sheet);

// What a cell of the "Edit Current Variables" sheet stands for.
enum class CurrentVar {
  Gear,               // GlobalState's Gear
  Forward,            // the model's direction of running
  CrankAngle,         // GlobalState's CrankAngle, shown in degrees
  SolutionSteps,      // GlobalState's SolutionSteps, bounded to 60..360 on leaving
  WheelLift,
  WheelDisplacement,
  AutoSetting,
  Backlash,           // the whole backlash at the valve: twice HalfBacklash
};

// One question of the sheet: its text on one row, its cell on the next, in column 1.
struct CurrentRow {
  const char* Text = nullptr;
  const char* Caption = nullptr;
  CurrentVar Var = CurrentVar::Gear;
  int Dec = 1;
};

// The window of the sheet (titled "Edit Current Variables") and its questions, laid out from
// row 1 one after the other.
struct CurrentSheetForm {
  int X = 3;
  int Y = 0;  // 0: AbsWhereY + 2
  int Width = 45;
  int Height = 16;
  const char* Footer = "Hit ESC to exit...";
  std::span<const CurrentRow> Rows;
};

void EditCurrentVariables(const CurrentSheetForm& Form, CommonModel& M);

}  // namespace gearcommon
