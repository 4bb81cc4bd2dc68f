#include "gears/common/setup_report.h"

#include <algorithm>
#include <iterator>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "shell/gearmodel.h"
#include "toolkit/windows.h"

namespace gearcommon {

// The report's pause looks at the input a slice of this long at a time.
constexpr int kPauseSliceMs = 50;

void WriteSetupReport(const SetupReport& Report) {
  for (const std::string& L : Report.AtCursor) plat::WriteLn(L);
  if (Report.Row <= 0) return;
  plat::GotoXY(1, Report.Row);
  for (const std::string& L : Report.Rows) plat::WriteLn(L);
}

void ShowSetup(const ModelDefinition& Def, const SetupReport& Report) {
  if (Def.ShowSetup)
    Def.ShowSetup(Report);
  else
    WriteSetupReport(Report);
}

void SetupGear(const ModelDefinition& Def) { ShowSetup(Def, Def.SetupGear()); }

InitialisationWindow::InitialisationWindow() : windows::ScopedWindow(3, 15, 60, 5, 6) {
  windows::WindTitle(*this, "Initialisation");
  windows::WindFooter(*this, "Hit any key...");
}

void ShowNotice(const NoticeForm& Form) {
  windows::ScopedWindow W(Form.X, Form.Y, Form.Width, Form.Height, Form.ColourSet);
  if (Form.Bell) plat::Write("\x07");
  for (std::size_t i = 0; i < Form.Lines.size(); ++i) {
    if (i + 1 < Form.Lines.size())
      plat::WriteLn(Form.Lines[i]);
    else
      plat::Write(Form.Lines[i]);
  }
  windows::WaitKeyOrClick();
}

void ShowFailureReport(const CommonModel& Common) {
  const std::vector<std::string>& Lines = Common.FailureReport;
  if (Lines.empty()) return;
  // Over a picture only the bells ring: the picture itself says what failed, and the one
  // who draws it makes the pause.
  if (gfx::InGraphics()) {
    for (const std::string& L : Lines)
      for (char c : L)
        if (c == '\x07') plat::Write("\x07");
    return;
  }
  // A window of its own, two rows below the cursor where there is room: written at the
  // cursor of a one-row window the lines would scroll out of sight at once.
  int Width = 10;
  for (const std::string& L : Lines)
    Width = std::max(Width, static_cast<int>(std::count_if(
                                L.begin(), L.end(), [](char c) { return c != '\x07'; })));
  Width = std::min(Width, plat::kTextCols - 6);
  const int Height = std::min(static_cast<int>(Lines.size()), plat::kTextRows - 4);
  const int Y = std::clamp(windows::AbsWhereY() + 2, 2, plat::kTextRows - Height - 1);
  windows::ScopedWindow W(3, Y, Width, Height, 1);
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (i + 1 < Lines.size())
      plat::WriteLn(Lines[i]);
    else
      plat::Write(Lines[i]);  // no line end: the window does not scroll
  }
  if (Common.FailurePauseMs > 0) windows::PollingPause(Common.FailurePauseMs, kPauseSliceMs);
}

std::string FailureWords(const CommonModel& Common) {
  std::string Words;
  for (const std::string& L : Common.FailureReport) {
    std::string Line;
    std::copy_if(L.begin(), L.end(), std::back_inserter(Line), [](char c) { return c != '\x07'; });
    if (Line.empty()) continue;
    if (!Words.empty()) Words += "  ";
    Words += Line;
  }
  return Words.empty() ? shell::kCannotSolve : Words;
}

void DrawFailureRow(const std::string& Words) {
  glib4::MovePage(0, 0);
  glib4::GText(Words);
}

}  // namespace gearcommon
