// Helpers of the sheet, viewer, picker and transfer tests: a fresh current directory per test,
// scripts whose steps lie far enough apart that no flush of the keyboard swallows the next one,
// and the text of headless dumps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"

namespace tk2test {

// Where the dumps of these tests go.
inline std::string DumpDir() {
  static const std::string dir = ::testing::TempDir() + "vg_tk2_dumps_" + std::to_string(::getpid());
  return dir;
}

// Starts the toolkit modules, as a program starts them, on a headless colour screen with a
// fresh heap and a mouse, reading `script`.
inline void StartToolkit(const std::string& script) {
  testsupport::StartHeadlessText(script, DumpDir());
  plat::InjectWriteFailure(false);
}

inline uint8_t CharAt(int col, int row) { return plat::VideoMemory()[(row - 1) * 160 + (col - 1) * 2]; }
inline uint8_t AttrAt(int col, int row) { return plat::VideoMemory()[(row - 1) * 160 + (col - 1) * 2 + 1]; }
// Characters of screen row `row`, columns `from` to `to` (1-based, inclusive).
inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(CharAt(c, row));
  return s;
}
inline uint8_t Attr(int fore, int back) { return static_cast<uint8_t>((back & 7) << 4 | (fore & 15)); }
// A click on a screen cell, in the driver's 640x200 text-mode coordinates.
inline std::string ClickAt(const char* button, int col, int row) {
  return std::string("click ") + button + " " + std::to_string((col - 1) * 8 + 3) + " " +
         std::to_string((row - 1) * 8 + 4);
}

// Steps of a script, 3 s of virtual time apart (longer than any pause of the dialogues).
inline std::string Steps(std::initializer_list<std::string> steps) {
  std::string s = "wait 100\n";
  for (const std::string& step : steps) s += step + "\nwait 3000\n";
  return s;
}

inline std::string DumpPath(const std::string& name) { return DumpDir() + "/" + name + ".txt"; }

// The rows of a dump (UTF-8), row 1 first; empty when there was no dump.
inline std::vector<std::string> DumpRows(const std::string& name) {
  std::vector<std::string> rows;
  std::ifstream in(DumpPath(name));
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}
inline std::string DumpText(const std::string& name) {
  std::ifstream in(DumpPath(name));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// The screen column (1-based) where `text` starts on a dump row, 0 when it is not there.
inline int ColumnOf(const std::string& row, const std::string& text) {
  const std::size_t at = row.find(text);
  if (at == std::string::npos) return 0;
  int col = 1;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++col;
  return col;
}
inline void RemoveDump(const std::string& name) { std::filesystem::remove(DumpPath(name)); }

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}
inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test runs in a directory of its own, which is the current directory while it runs.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = ::testing::TempDir() + "vgtk2-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ASSERT_NE(::mkdtemp(buf.data()), nullptr);
    dir_ = buf.data();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Names in the current directory, hidden ones included.
  std::vector<std::string> DirNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path old_, dir_;
};

}  // namespace tk2test
