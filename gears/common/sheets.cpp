/*
 * Each editor here clears the sheet, opens a window, binds cells to variables and hands control to
 * EditSheet, which changes those variables directly. Values the user sees in other units are
 * converted before the cells are bound and converted back once editing ends. The bound variables
 * must therefore stay in place until EditSheet returns.
 */
#include "gears/common/sheets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gears/common/working_range.h"
#include "platform/platform.h"
#include "shell/events.h"
#include "toolkit/state.h"
#include "toolkit/sheet.h"
#include "toolkit/windows.h"

namespace gearcommon {

namespace {

void Text(int Row, const char* S) {
  plat::GotoXY(1, Row);
  plat::Write(S);
}

void Cell(int Row, double& V, const char* Caption, int Dec) {
  plat::GotoXY(1, Row);
  sheet::AddCell(V, Caption, plat::WhereX(), plat::WhereY(), Dec);
}

// Callers evaluate this before their window opens, so the cursor row is still that of the window
// below: a cursor on row 5 puts the sheet on row 7.
int WindowRow(int Y) { return Y > 0 ? Y : windows::AbsWhereY() + 2; }

constexpr double kPi = std::numbers::pi;

}  // namespace

void EditParams(const SheetForm& Form, std::span<const Param> Params, char Sheet) {
  sheet::ClearSheet();
  windows::ScopedWindow W(Form.X, WindowRow(Form.Y), Form.Width, Form.Height, Form.ColourSet);
  windows::WindTitle(W, Form.Title);
  windows::WindFooter(W, Form.Footer);
  // Cells bind to a double: those shown in degrees bind to a converted copy.
  std::vector<double> Shown(Params.size());
  // Shown already has its full length, so its elements do not move once cells are bound to them.
  // It shares its index with Params, and entries not held in degrees stay unused.
  for (std::size_t i = 0; i < Params.size(); ++i)
    if (Params[i].Degrees) Shown[i] = *Params[i].Field * 180 / kPi;
  for (const SheetText& T : Form.Texts) Text(T.Row, T.Text);
  for (std::size_t i = 0; i < Params.size(); ++i) {
    const Param& P = Params[i];
    if (P.Sheet != Sheet || !P.Caption) continue;
    plat::GotoXY(P.Col, P.Row);
    sheet::AddCell(P.Degrees ? Shown[i] : *P.Field, P.Caption, plat::WhereX(), plat::WhereY(),
                   P.Dec);
  }
  sheet::EditSheet();
  // Only this sheet's angles are written back, which spares the others a needless rounding through
  // degrees. An angle of pi/2 is shown as 90, and an entry of 45 comes back as pi/4.
  for (std::size_t i = 0; i < Params.size(); ++i)
    if (Params[i].Degrees && Params[i].Sheet == Sheet) *Params[i].Field = kPi * Shown[i] / 180;
}

void EditCurrentVariables(const CurrentSheetForm& Form, CommonModel& M) {
  state::GlobalState& g = state::Global;
  sheet::ClearSheet();
  windows::ScopedWindow W(Form.X, WindowRow(Form.Y), Form.Width, Form.Height, 6);
  windows::WindTitle(W, "Edit Current Variables");
  windows::WindFooter(W, Form.Footer);
  // From here until the conversions after EditSheet, HalfBacklash holds the whole backlash and
  // CrankAngle holds degrees, whether or not the form has rows for them. Nothing may solve the
  // gear in between.
  M.HalfBacklash = 2 * M.HalfBacklash;
  g.CrankAngle = g.CrankAngle * 180 / kPi;
  // SolutionSteps is an integer and a cell needs a double, so the sheet edits this local copy.
  double Steps = g.SolutionSteps;
  int Row = 1;
  for (const CurrentRow& R : Form.Rows) {
    Text(Row, R.Text);
    // Every CurrentVar needs a case below, because V is dereferenced straight after the switch.
    double* V = nullptr;
    switch (R.Var) {
      case CurrentVar::Gear: V = &g.Gear; break;
      case CurrentVar::Forward: V = &M.Forward; break;
      case CurrentVar::CrankAngle: V = &g.CrankAngle; break;
      case CurrentVar::SolutionSteps: V = &Steps; break;
      case CurrentVar::WheelLift: V = &M.WheelLift; break;
      case CurrentVar::WheelDisplacement: V = &M.WheelDisplacement; break;
      case CurrentVar::AutoSetting: V = &M.AutoSetting; break;
      case CurrentVar::Backlash: V = &M.HalfBacklash; break;
    }
    Cell(Row + 1, *V, R.Caption, R.Dec);
    Row += 2;
  }
  sheet::EditSheet();
  g.SolutionSteps = SolutionStepsFromSheet(Steps, g.SolutionSteps);
  g.CrankAngle = kPi * g.CrankAngle / 180;
  M.HalfBacklash = M.HalfBacklash / 2;
}

void EditOther(CommonModel& M, EditOtherFooter Footer) {
  sheet::ClearSheet();
  windows::ScopedWindow W(3, windows::AbsWhereY() + 2, 45, 15, 6);
  windows::WindTitle(W, "Edit Other");
  windows::WindFooter(W, Footer == EditOtherFooter::Esc ? "Hit ESC to exit..."
                                                        : "Hit ESC or RtMouse to exit...");
  M.SavedGraphRange = WorkingRange();
  // The cells edit the model's copy, so the working range keeps its old values until
  // SetWorkingRange at the end.
  GraphRange& g = M.SavedGraphRange;
  Text(1, "======== Steam Pressures ========");
  Cell(2, M.ExhaustPressure, "ExhaustPressure    ", 0);
  Cell(3, M.SteamChestPressure, "SteamChestPressure ", 1);
  Cell(4, M.MaxPlotPressure, "Max plot pressure  ", 1);
  Text(5, "======== Description ==========");
  plat::GotoXY(1, 6);
  sheet::AddCell(M.Description, "Description        ", plat::WhereX(), plat::WhereY(), -1);
  Text(7, "======== Graph Range ========");
  Cell(8, g.GraphXMin, kGraphRangeCaptions[0], 2);
  Cell(9, g.GraphXMax, kGraphRangeCaptions[1], 2);
  Cell(10, g.GraphYMin, kGraphRangeCaptions[2], 2);
  Cell(11, g.GraphYMax, kGraphRangeCaptions[3], 2);
  Cell(12, g.GraphXValve, kGraphRangeCaptions[4], 2);
  Text(13, "======== expansion index =========");
  Cell(14, M.Gamma, "Gamma               ", 2);
  sheet::EditSheet();
  SetWorkingRange(M.SavedGraphRange);
}

std::int16_t SolutionStepsFromSheet(double V, std::int16_t Old) {
  // NaN has to be caught first, since clamp would pass it through to the integer cast. Otherwise
  // 72.5 gives 73, 10 gives 60 and 1000 gives 360.
  if (std::isnan(V)) return Old;
  const double Bounded = std::clamp(std::round(V), static_cast<double>(shell::kMinSteps),
                                    static_cast<double>(shell::kMaxSteps));
  return static_cast<std::int16_t>(Bounded);
}

}  // namespace gearcommon
