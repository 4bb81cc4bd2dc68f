#include "gears/common/setup_report.h"

#include <algorithm>

#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "toolkit/windows.h"

namespace gearcommon {

void WriteSetupReport(const SetupReport& Report) {
  for (const std::string& L : Report.AtCursor) plat::WriteLn(L);
  if (Report.Row <= 0) return;
  plat::GotoXY(1, Report.Row);
  for (const std::string& L : Report.Rows) plat::WriteLn(L);
}

void ShowSetup(const ModelSpec& Spec, const SetupReport& Report) {
  if (Spec.ShowSetup)
    Spec.ShowSetup(Report);
  else
    WriteSetupReport(Report);
}

void SetupGear(const ModelSpec& Spec) { ShowSetup(Spec, Spec.SetupGear()); }

void ShowNotice(const NoticeForm& Form) {
  windows::WindRec W;
  windows::WindProm(W, Form.X, Form.Y, Form.Width, Form.Height, Form.ColourSet);
  if (Form.Bell) plat::Write("\x07");
  for (std::size_t i = 0; i < Form.Lines.size(); ++i) {
    if (i + 1 < Form.Lines.size())
      plat::WriteLn(Form.Lines[i]);
    else
      plat::Write(Form.Lines[i]);
  }
  windows::WaitKeyOrClick();
  windows::WindClose(W);
}

namespace {

// A pause that keeps looking at the input, a slice at a time (the keys stay queued).
void PollingPause(int Ms) {
  constexpr int kSliceMs = 50;
  for (int Waited = 0; Waited < Ms; Waited += kSliceMs) {
    plat::KeyPressed();
    plat::Delay(std::min(kSliceMs, Ms - Waited));
  }
}

}  // namespace

void ShowFailureReport(const CommonModel& Common) {
  if (Common.FailureReport.empty()) return;
  for (const std::string& L : Common.FailureReport) plat::WriteLn(L);
  // Over a picture the lines go to the text screen, not onto the picture; a pause there would
  // only freeze the picture.
  if (gfx::InGraphics()) return;
  if (Common.FailurePauseMs > 0) PollingPause(Common.FailurePauseMs);
}

}  // namespace gearcommon
