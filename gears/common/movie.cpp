/*
 * Runs a two-page loop that solves for the next angle, clears the hidden page, reads keys and
 * mouse, then draws. Solving must precede drawing, since DrawGear takes no angle and relies on
 * what CalcGear left in the model's state.
 */
#include "gears/common/movie.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gears/common/setup_report.h"
#include "graphics/glib4.h"
#include "platform/platform.h"
#include "toolkit/mouse.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace gearcommon {

void RunMovie(const ModelDefinition& Def) {
  windows::ScopedWindow W(3, 3, 35, 0, 1);  // saves and restores the text screen
  if (Def.MovieBanner) plat::Write(Def.MovieBanner);
  const bool Forward = RunsForward(Def);
  std::vector<std::string> Report;
  double Angle = 0;
  std::uint32_t Frame = 0;  // only its parity matters
  bool Stop = false;
  glib4::OpenGraphics();
  do {
    // Frame 0 is drawn on page 0 while page 1 shows; frame 1 swaps them, which reveals the
    // finished picture.
    glib4::SetActive(static_cast<int>(Frame % 2));
    glib4::SetVisual(static_cast<int>((Frame + 1) % 2));
    ++Frame;
    if (Forward)
      Angle += 0.1;
    else
      Angle -= 0.1;
    Def.CalcGear(Angle, state::Global.Gear);
    // Keeps the first report that has text; later failures do not replace it.
    if (Report.empty() && Def.Common->SolutionFailed) Report = Def.Common->FailureReport;
    glib4::ClearPage();
    if (plat::KeyPressed()) {
      char Ch = 0;
      const bool Ext = windows::ReadKeyExt(Ch);
      // An extended key does not stop the animation, even if its code equals Escape's.
      Stop = !Ext && Ch == windows::kEscape;
      if (!Stop) windows::WaitKeyOrClick();
    }
    if (mouse::MousePresent()) {
      int Buttons = 0, X = 0, Y = 0;
      mouse::MouseState(Buttons, X, Y);
      Stop = Stop || Buttons != 0;
    }
    Def.DrawGear();
    // a frame whose position could not be solved says so on the row under it
    if (Def.Common->SolutionFailed) DrawFailureRow(FailureWords(*Def.Common));
  } while (!Stop);
  glib4::SetActive(0);
  glib4::SetVisual(0);
  glib4::CloseGraphics();
  // Closed before the report is shown, as restoring the text screen afterwards would wipe it out.
  W.Close();
  if (!Report.empty()) {
    // Works on a copy, because the model's block now describes the last frame, not the first
    // failure.
    CommonModel Shown = *Def.Common;
    Shown.FailureReport = Report;
    ShowFailureReport(Shown);
  }
}

}  // namespace gearcommon
