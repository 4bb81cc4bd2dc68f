// Which rows of the 80x25 text screen a terminal shows. Most terminals open with 24 lines; the
// screens use row 25 only for the bottom of some windows (footers, the last rows of a sheet),
// so a 24-line terminal shows rows 1 to 24 while row 25 is empty and rows 2 to 25 while it is not.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace backend {

// The fewest terminal lines the text screen can be shown in.
constexpr int kMinTextLines = plat::kTextRows - 1;

// True when a row (0-based) of text video memory holds nothing one can see beyond what the
// empty screen shows: blanks (space, NUL, 255) and window shadow (attribute 08h) only.
inline bool TextRowEmpty(const uint8_t* video, int row) {
  constexpr uint8_t kShadowAttr = 0x08;
  for (int col = 0; col < plat::kTextCols; ++col) {
    const uint8_t ch = video[(row * plat::kTextCols + col) * 2];
    const uint8_t attr = video[(row * plat::kTextCols + col) * 2 + 1];
    if (ch != ' ' && ch != 0 && ch != 255 && attr != kShadowAttr) return false;
  }
  return true;
}

// The first row (0-based) of the text screen on the terminal's top line, in a terminal of
// `lines` lines: 0 where all 25 rows fit; in fewer, 1 while the last row holds something or
// the text cursor (`cursor_row`, 1-based, 0 when hidden) is on it.
inline int FirstTextRowShown(const uint8_t* video, int lines, int cursor_row) {
  if (lines >= plat::kTextRows) return 0;
  const int last = plat::kTextRows - 1;
  return (cursor_row == plat::kTextRows || !TextRowEmpty(video, last)) ? 1 : 0;
}

}  // namespace backend
