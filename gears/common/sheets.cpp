#include "gears/common/sheets.h"

#include <algorithm>
#include <cmath>

#include "gears/common/working_range.h"
#include "platform/platform.h"
#include "shell/events.h"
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

}  // namespace

void EditOther(CommonModel& M, EditOtherFooter Footer) {
  sheet::ClearSheet();
  windows::WindRec W;
  windows::WindProm(W, 3, windows::AbsWhereY() + 2, 45, 15, 6);
  windows::WindTitle(W, "Edit Other");
  windows::WindFooter(W, Footer == EditOtherFooter::Esc ? "Hit ESC to exit..."
                                                        : "Hit ESC or RtMouse to exit...");
  M.SavedGraphRange = WorkingRange();
  GraphRange& g = M.SavedGraphRange;
  Text(1, "======== Steam Pressures ========");
  Cell(2, M.ExhaustPressure, "ExhaustPressure    ", 0);
  Cell(3, M.SteamChestPressure, "SteamChestPressure ", 1);
  Cell(4, M.MaxPlotPressure, "Max plot pressure  ", 1);
  Text(5, "======== Description ==========");
  plat::GotoXY(1, 6);
  sheet::AddCell(M.Description, "Description        ", plat::WhereX(), plat::WhereY(), -1);
  Text(7, "======== Graph Range ========");
  Cell(8, g.GraphXMin, "Graph XMin          ", 2);
  Cell(9, g.GraphXMax, "Graph XMax          ", 2);
  Cell(10, g.GraphYMin, "Graph YMin          ", 2);
  Cell(11, g.GraphYMax, "Graph YMax          ", 2);
  Cell(12, g.GraphXValve, "Graph XValve        ", 2);
  Text(13, "======== expansion index =========");
  Cell(14, M.Gamma, "Gamma               ", 2);
  sheet::EditSheet();
  SetWorkingRange(M.SavedGraphRange);
  windows::WindClose(W);
}

std::int16_t SolutionStepsFromSheet(double V, std::int16_t Old) {
  if (std::isnan(V)) return Old;
  const double Bounded = std::clamp(std::round(V), static_cast<double>(shell::kMinSteps),
                                    static_cast<double>(shell::kMaxSteps));
  return static_cast<std::int16_t>(Bounded);
}

}  // namespace gearcommon
