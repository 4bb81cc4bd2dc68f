// A headless screen for the toolkit's tests: the colour text screen, a fresh heap, the window,
// mouse and menu modules started as a program starts them, and input from a script.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"

namespace tktest {

// Where this suite's headless dumps go: a folder of its own under the test temporary folder.
inline std::string DumpDir() {
  static const std::string dir = ::testing::TempDir() + "vg_toolkit_windows_" + std::to_string(::getpid());
  return dir;
}

// Starts the toolkit on a headless backend reading `script`; without a mouse driver when asked.
inline void StartToolkit(const std::string& script, bool with_mouse = true, int video_mode = 3) {
  testsupport::StartHeadlessText((with_mouse ? "" : "mouse none\n") + script, DumpDir(),
                                 video_mode);
}

inline uint8_t CharAt(int col, int row) {
  return plat::VideoMemory()[(row - 1) * 160 + (col - 1) * 2];
}
inline uint8_t AttrAt(int col, int row) {
  return plat::VideoMemory()[(row - 1) * 160 + (col - 1) * 2 + 1];
}
// Characters of screen row `row`, columns `from` to `to` (1-based, inclusive).
inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(CharAt(c, row));
  return s;
}
inline uint8_t Attr(int fore, int back) { return static_cast<uint8_t>((back & 7) << 4 | (fore & 15)); }

// Fills the whole screen with a pattern of characters and attributes, so that any cell a test
// does not expect to change can be seen to stay.
inline void FillPattern() {
  uint8_t* mem = plat::VideoMemory();
  for (int i = 0; i < plat::kTextBytes; i += 2) {
    mem[i] = static_cast<uint8_t>('!' + (i / 2) % 90);
    mem[i + 1] = static_cast<uint8_t>(0x17 + (i / 2) % 7);
  }
}

// The whole screen, and where two screens first differ ("" when they are the same).
inline std::vector<uint8_t> Screen() {
  return std::vector<uint8_t>(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
}
inline std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      const std::size_t cell = i / 2;
      return "row " + std::to_string(cell / 80 + 1) + " column " + std::to_string(cell % 80 + 1) +
             (i % 2 ? " attribute " : " character ") + std::to_string(a[i]) + " vs " +
             std::to_string(b[i]);
    }
  }
  return a.size() == b.size() ? "" : "sizes differ";
}

// Driver coordinates (640x200 text mode) of a screen cell.
inline std::string ClickAt(const char* button, int col, int row) {
  return std::string("click ") + button + " " + std::to_string((col - 1) * 8 + 3) + " " +
         std::to_string((row - 1) * 8 + 4) + "\n";
}

}  // namespace tktest
