// A headless machine with the text screen and the toolkit started as a program starts them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

// The text rows of a dump the script wrote into the test's temporary folder.
inline std::vector<std::string> ReadDump(const std::string& Name) {
  std::ifstream In(::testing::TempDir() + Name + ".txt");
  std::vector<std::string> Rows;
  for (std::string Line; std::getline(In, Line);) Rows.push_back(Line);
  return Rows;
}

// True when dump row `Row` (1-based) holds Text.
inline bool DumpRowHas(const std::vector<std::string>& Rows, int Row, const std::string& Text) {
  return Row >= 1 && Row <= static_cast<int>(Rows.size()) &&
         Rows[Row - 1].find(Text) != std::string::npos;
}

}  // namespace geartest
