#include "toolkit/viewer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"
#include "toolkit/windows.h"

namespace viewer {

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr int kCtrlZ = 26;

// The open text file and where reading stands: the number of the next line to read (from 1).
struct TextReader {
  std::FILE* File = nullptr;
  int64_t NextLine = 1;

  int Peek() {
    const int c = std::fgetc(File);
    if (c != EOF) std::ungetc(c, File);
    return c;
  }
  bool AtEnd() {
    const int c = Peek();
    return c == EOF || c == kCtrlZ;
  }
  void Rewind() {
    std::clearerr(File);
    std::fseek(File, 0, SEEK_SET);
    NextLine = 1;
  }
  // Reads one line (its first 255 characters); false at the end of the file.
  bool ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    for (;;) {  // ends at the line's end or the file's: every pass consumes a character
      const int c = std::fgetc(File);
      if (c == EOF) break;
      if (c == kCtrlZ) {
        std::ungetc(c, File);  // stays in front: the file ends here
        break;
      }
      if (c == '\n') break;
      if (c == '\r') {
        if (Peek() == '\n') std::fgetc(File);
        break;
      }
      if (line.size() < kMaxLine) line.push_back(static_cast<char>(c));
    }
    ++NextLine;
    return true;
  }
};

// State of one ViewText call.
struct Viewer {
  TextReader Reader;
  int Lines = 18;
  int64_t Shown = -1;           // the page last written to the window; -1: none yet
  bool MoreAfterShown = false;  // the file has lines after the page shown
  bool ReadOnOk = false;        // Reader stands at the end of the page shown
};

void WriteLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '\t') {
      out.append(8 - out.size() % 8, ' ');
    } else {
      out.push_back(c);
    }
  }
  plat::Write(out);
  plat::WriteLn();
}

void ShowPage(Viewer& v, int64_t P) {
  if (P < 0 || P == v.Shown) return;
  plat::ClrScr();
  const int64_t first = P * v.Lines + 1;
  if (!(v.ReadOnOk && v.Reader.NextLine == first)) {
    v.Reader.Rewind();
    std::string skip;
    while (v.Reader.NextLine < first && v.Reader.ReadLine(skip)) {
    }
  }
  std::string line;
  for (int k = 0; k < v.Lines && v.Reader.ReadLine(line); ++k) {
    WriteLine(line);
  }
  v.Shown = P;
  v.MoreAfterShown = !v.Reader.AtEnd();
  v.ReadOnOk = true;
}

int64_t FindChapter(Viewer& v, char K) {
  const std::string mark = std::string("(") + K + ").";
  v.ReadOnOk = false;
  v.Reader.Rewind();
  std::string line;
  while (v.Reader.ReadLine(line)) {
    if (line.find(mark) != std::string::npos) return (v.Reader.NextLine - 2) / v.Lines;
  }
  return 0;
}

}  // namespace

void ViewText(const std::string& FileName, int Lines) {
  Viewer v;
  v.Lines = std::clamp(Lines, 1, 1000);
  std::string path;
  if (plat::FindManual(FileName, path)) v.Reader.File = std::fopen(path.c_str(), "rb");
  if (v.Reader.File == nullptr) {
    plat::ClrScr();
    return;
  }
  const int64_t max_page = INT32_MAX / v.Lines;
  int64_t Page = 0;
  bool done = false;
  while (!done) {  // every pass waits for a key or a click
    ShowPage(v, Page);
    auto [is_key, ext, ch, mx, my] = windows::GetKeyOrMouse();
    unsigned char key = static_cast<unsigned char>(ch);
    if (!is_key) {
      ext = false;
      if (key == 1) key = windows::kReturn;
      else if (key == 2) key = windows::kEscape;
    }
    if (ext) {
      if (key == windows::kPgUp || key == windows::kUp) {
        if (Page > 0) --Page;
      } else if (key == windows::kPgDn || key == windows::kDown) {
        if (v.MoreAfterShown) ++Page;
      } else if (key == windows::kHome) {
        Page = 0;
      }
      continue;
    }
    const char c = plat::UpCase(static_cast<char>(key));
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      Page = FindChapter(v, c);
    } else if (key == windows::kReturn) {
      if (Page < max_page) ++Page;
    } else if (key == windows::kEscape) {
      done = true;
    }
  }
  plat::ClrScr();
  std::fclose(v.Reader.File);
}

void PagerInit() {}

}  // namespace viewer
