#include "gears/common/setup_report.h"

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
  if (Common.FailureReport.empty()) return;
  for (const std::string& L : Common.FailureReport) plat::WriteLn(L);
  if (Common.FailurePauseMs > 0) plat::Delay(Common.FailurePauseMs);
}

}  // namespace gearcommon
