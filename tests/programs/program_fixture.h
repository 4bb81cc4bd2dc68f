// Whole runs of a simulator program on the headless backend, driven by scripts as a user
// drives it: the fixture every program's script tests use.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/support.h"

namespace programtest {

using testsupport::Lines;
using testsupport::ReadFile;
using testsupport::RunResult;
using testsupport::WriteFile;

// The built program of that name.
inline std::string ProgramPath(const std::string& Name) {
  return std::string(VALVEGEAR_BUILD_DIR) + "/bin/" + Name;
}

// Script lines, each after a pause long enough for it to be taken on its own: the menus and
// the motion display discard keys typed ahead of them, and messages stay for up to a second
// (virtual time: the pauses cost nothing).
inline std::string Steps(const std::vector<std::string>& lines) {
  std::string s = "wait 500\n";
  for (const std::string& l : lines) s += l + "\nwait 1500\n";
  return s;
}

// Runs one program in a temporary current directory of its own.
class ProgramRun : public ::testing::Test {
 protected:
  explicit ProgramRun(std::string Name) : path_(ProgramPath(Name)) {}
  void SetUp() override {
    if (!std::filesystem::exists(path_)) GTEST_FAIL() << "not built: " << path_;
  }
  // Each run starts with no dumps, so that a dump an earlier run left is never taken for one of its own.
  RunResult Run(const std::string& script) {
    WriteFile(tmp_.dir() + "/script.txt", script);
    std::filesystem::remove_all(tmp_.dir() + "/out");
    return testsupport::RunProgram(
        path_,
        {"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=" + tmp_.dir() + "/script.txt",
         "VALVEGEAR_DUMP_DIR=" + tmp_.dir() + "/out", "ASAN_OPTIONS=detect_leaks=0"},
        tmp_.dir());
  }
  std::vector<std::string> Dump(const std::string& name) {
    return Lines(ReadFile(tmp_.dir() + "/out/" + name + ".txt"));
  }
  std::string DumpText(const std::string& name) {
    return ReadFile(tmp_.dir() + "/out/" + name + ".txt");
  }
  // The palette indices of a picture dump, row by row (empty when it cannot be read).
  std::vector<uint8_t> Picture(const std::string& name) {
    const std::string path = tmp_.dir() + "/out/" + name + ".png";
    std::vector<uint8_t> pixels;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return pixels;
    if (!ReadPicture(f, pixels)) pixels.clear();
    std::fclose(f);
    return pixels;
  }
  // A 640 x 350 picture of 8-bit palette indices into pixels (left empty for another form);
  // false when libpng gives up on it. The file stays open: libpng's error jump comes back here.
  static bool ReadPicture(std::FILE* f, std::vector<uint8_t>& pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_read_struct(&png, &info, nullptr);
      return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 640 && h == 350 && png_get_bit_depth(png, info) == 8 &&
        png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
      pixels.resize(640 * 350);
      for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, pixels.data() + y * 640, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
  }
  std::string path_;
  testsupport::TempCwd tmp_;
};

inline int CountIndex(const std::vector<uint8_t>& p, int index, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += p[static_cast<std::size_t>(y) * 640 + x] == index;
  return n;
}

// True when some row holds text.
inline bool Has(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& r : rows)
    if (r.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace programtest
