// Text video memory, the video BIOS's mode and cursor, and the console on top of it: the
// console window, cursor positions relative to it, the text attribute and writing with wrap
// and scroll.
//
// Writing follows the PC console: a character goes into the cell under the cursor and the
// cursor moves right; past the window's right edge it goes to column 1 of the next row, and
// past the window's bottom row the window scrolls up one line (the new bottom line blank in
// the current attribute). So a character written into the bottom-right cell of the window
// scrolls the window at once, and the cursor stands at column 1 of the bottom row.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/private/core.h"

namespace plat {
namespace detail {

void FillCells(int x1, int y1, int x2, int y2, uint8_t ch, uint8_t attr) {
  uint8_t* v = Core().video;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kTextCols - 1);
  y2 = std::min(y2, kTextRows - 1);
  for (int r = y1; r <= y2; ++r) {
    for (int c = x1; c <= x2; ++c) {
      v[(r * kTextCols + c) * 2] = ch;
      v[(r * kTextCols + c) * 2 + 1] = attr;
    }
  }
}

void ClearTextScreen() {
  CoreState& s = Core();
  FillCells(0, 0, kTextCols - 1, kTextRows - 1, ' ', 0x07);
  s.cur_col = 0;
  s.cur_row = 0;
}

}  // namespace detail

namespace {

using detail::Core;
using detail::CoreState;

void ScrollWindowUp(CoreState& s) {
  uint8_t* v = s.video;
  const int width_bytes = (s.win_x2 - s.win_x1 + 1) * 2;
  for (int r = s.win_y1; r < s.win_y2; ++r) {
    std::memmove(v + (r * kTextCols + s.win_x1) * 2, v + ((r + 1) * kTextCols + s.win_x1) * 2,
                 width_bytes);
  }
  detail::FillCells(s.win_x1, s.win_y2, s.win_x2, s.win_y2, ' ', s.text_attr);
}

void LineFeed(CoreState& s) {
  if (s.cur_row < s.win_y2) {
    ++s.cur_row;
  } else {
    s.cur_row = s.win_y2;
    ScrollWindowUp(s);
  }
}

void PutChar(CoreState& s, uint8_t ch) {
  switch (ch) {
    case 7:
      ++s.bells;
      if (s.backend && !s.backend_shut_down) s.backend->Bell();
      return;
    case 8:
      if (s.cur_col > s.win_x1) --s.cur_col;
      return;
    case 10:
      LineFeed(s);
      return;
    case 13:
      s.cur_col = s.win_x1;
      return;
    default:
      break;
  }
  s.video[(s.cur_row * kTextCols + s.cur_col) * 2] = ch;
  s.video[(s.cur_row * kTextCols + s.cur_col) * 2 + 1] = s.text_attr;
  if (++s.cur_col > s.win_x2) {
    s.cur_col = s.win_x1;
    LineFeed(s);
  }
}

}  // namespace

uint8_t* VideoMemory() { return Core().video; }

int VideoMode() { return Core().video_mode; }

void SetVideoMode(int mode) {
  if (mode != 3 && mode != 7) return;
  CoreState& s = Core();
  s.video_mode = mode;
  if (mode == 7) {
    s.cursor_start = 11;
    s.cursor_end = 12;
  } else {
    s.cursor_start = 6;
    s.cursor_end = 7;
  }
  s.win_x1 = 0;
  s.win_y1 = 0;
  s.win_x2 = kTextCols - 1;
  s.win_y2 = kTextRows - 1;
  detail::ClearTextScreen();
}

void GetCursorShape(uint8_t& start_line, uint8_t& end_line) {
  start_line = Core().cursor_start;
  end_line = Core().cursor_end;
}

void SetCursorShape(uint8_t start_line, uint8_t end_line) {
  Core().cursor_start = start_line;
  Core().cursor_end = end_line;
}

bool CursorVisible(int& col, int& row) {
  const CoreState& s = Core();
  col = s.cur_col + 1;
  row = s.cur_row + 1;
  return !s.in_graphics && (s.cursor_start & 0x20) == 0;
}

void Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kTextCols || y2 > kTextRows || x1 > x2 || y1 > y2) return;
  CoreState& s = Core();
  s.win_x1 = x1 - 1;
  s.win_y1 = y1 - 1;
  s.win_x2 = x2 - 1;
  s.win_y2 = y2 - 1;
  s.cur_col = s.win_x1;
  s.cur_row = s.win_y1;
}

uint16_t WindMin() {
  const CoreState& s = Core();
  return static_cast<uint16_t>(s.win_x1 | (s.win_y1 << 8));
}

uint16_t WindMax() {
  const CoreState& s = Core();
  return static_cast<uint16_t>(s.win_x2 | (s.win_y2 << 8));
}

void GotoXY(int x, int y) {
  CoreState& s = Core();
  if (x < 1 || y < 1 || x > s.win_x2 - s.win_x1 + 1 || y > s.win_y2 - s.win_y1 + 1) return;
  s.cur_col = s.win_x1 + x - 1;
  s.cur_row = s.win_y1 + y - 1;
}

int WhereX() { return Core().cur_col - Core().win_x1 + 1; }
int WhereY() { return Core().cur_row - Core().win_y1 + 1; }

uint8_t TextAttr() { return Core().text_attr; }
void SetTextAttr(uint8_t attr) { Core().text_attr = attr; }

void TextColor(int colour) {
  CoreState& s = Core();
  s.text_attr = static_cast<uint8_t>((s.text_attr & 0x70) | (colour & 0x8F));
}

void TextBackground(int colour) {
  CoreState& s = Core();
  s.text_attr = static_cast<uint8_t>((s.text_attr & 0x8F) | ((colour & 0x07) << 4));
}

void Write(std::string_view text) {
  CoreState& s = Core();
  // The cursor may stand outside the window (a mode change homes it): writing starts inside.
  s.cur_col = std::clamp(s.cur_col, s.win_x1, s.win_x2);
  s.cur_row = std::clamp(s.cur_row, s.win_y1, s.win_y2);
  for (char c : text) PutChar(s, static_cast<uint8_t>(c));
}

void WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void ClrScr() {
  CoreState& s = Core();
  detail::FillCells(s.win_x1, s.win_y1, s.win_x2, s.win_y2, ' ', s.text_attr);
  s.cur_col = s.win_x1;
  s.cur_row = s.win_y1;
}

void ClrEol() {
  CoreState& s = Core();
  if (s.cur_row < s.win_y1 || s.cur_row > s.win_y2) return;
  detail::FillCells(std::max(s.cur_col, s.win_x1), s.cur_row, s.win_x2, s.cur_row, ' ',
                    s.text_attr);
}

int BellCount() { return Core().bells; }

void StdOut(std::string_view text) {
  Write(text);
  CoreState& s = Core();
  if (s.backend && !s.backend_shut_down) {
    s.backend->StdOut(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

void StdOutLn(std::string_view text) {
  StdOut(text);
  Write("\r\n");
  CoreState& s = Core();
  if (s.backend && !s.backend_shut_down) {
    s.backend->StdOut("\n");
  } else {
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

}  // namespace plat
