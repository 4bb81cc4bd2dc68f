// Starting the text modules on a headless backend for the screen tests, the way a program's
// start-up does: a fresh text screen in the given video mode, a fresh heap of the default
// size, the whole screen as the console window, then the toolkit's module start-ups and the
// mouse reset the main body makes at start-up.
#pragma once

#include <string>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/mouse.h"
#include "toolkit/start.h"

namespace testsupport {

inline void StartHeadlessText(const std::string& script, const std::string& dump_dir,
                              int video_mode = 3) {
  backend::InstallHeadlessForTest(script, dump_dir);
  plat::SetVideoMode(video_mode);
  plat::HeapSetSize(plat::kDefaultHeapBytes);
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  toolkit::StartTextModules();
  bool found = false;
  int buttons = 0;
  mouse::MouseReset(found, buttons);
}

}  // namespace testsupport
