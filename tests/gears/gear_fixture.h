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
#include "tests/support/headless_start.h"

namespace geartest {

inline void StartMachine(const std::string& script = "", bool with_mouse = false) {
  testsupport::StartHeadlessText((with_mouse ? "" : "mouse none\n") + script,
                                 ::testing::TempDir());
  state::GlobalStateInit();
}

// Characters of screen row `row`, columns `from` to `to` (1-based, inclusive).
inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  const uint8_t* vm = plat::VideoMemory();
  for (int c = from; c <= to; ++c) s += static_cast<char>(vm[(row - 1) * 160 + (c - 1) * 2]);
  return s;
}

}  // namespace geartest
