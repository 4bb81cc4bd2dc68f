// The set-up's own window: the note on too little valve travel (with its own wait) and the
// advice on the eccentric angle, then a wait for a key or a click before the screen under the
// window comes back.
#include <cstddef>

#include "gears/common/setup_report.h"
#include "gears/fom1/fom1.h"
#include "platform/platform.h"
#include "toolkit/windows.h"

namespace fom1 {

namespace {

constexpr std::size_t kNoteLines = 3;

}  // namespace

void ShowSetup(const gearcommon::SetupReport& Report) {
  gearcommon::InitialisationWindow W;
  const std::vector<std::string>& L = Report.AtCursor;
  std::size_t i = 0;
  if (S.Rt.TravelNote) {
    for (; i < kNoteLines && i < L.size(); ++i) plat::WriteLn(L[i]);
    windows::WaitKeyOrClick();
  }
  for (; i < L.size(); ++i) plat::WriteLn(L[i]);
  windows::WaitKeyOrClick();
}

}  // namespace fom1
