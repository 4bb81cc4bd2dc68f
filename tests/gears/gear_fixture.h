// A headless machine with the text screen and the toolkit started as a program starts them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace geartest {

inline void StartMachine(const std::string& script = "", bool with_mouse = false) {
  backend::InstallHeadlessForTest((with_mouse ? "" : "mouse none\n") + script,
                                  ::testing::TempDir());
  plat::SetVideoMode(3);
  plat::HeapSetSize(plat::kDefaultHeapBytes);
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  state::GlobalStateInit();
  windows::TextWinInit();
  mouse::MouseInit();
  bool found = false;
  int buttons = 0;
  mouse::MouseReset(found, buttons);
  menu::MenuInit();
  sheet::SheetInit();
}

// Characters of screen row `row`, columns `from` to `to` (1-based, inclusive).
inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  const uint8_t* vm = plat::VideoMemory();
  for (int c = from; c <= to; ++c) s += static_cast<char>(vm[(row - 1) * 160 + (c - 1) * 2]);
  return s;
}

}  // namespace geartest
