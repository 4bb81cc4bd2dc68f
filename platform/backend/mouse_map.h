// Where a pointer on the display lands in the mouse driver's coordinates: 640x200 virtual in
// text mode (8x8 per character cell, so always a multiple of 8) and pixels in graphics mode.
#pragma once

#include <algorithm>
#include <cstdint>

namespace backend {

// The part of the window (in window pixels) the picture is scaled into, the aspect kept.
struct Viewport {
  int x = 0, y = 0, w = 1, h = 1;
};

// Largest area of the given aspect (aw:ah) centred in a window of ww x wh.
inline Viewport FitAspect(int ww, int wh, int aw, int ah) {
  Viewport v;
  ww = std::max(ww, 1);
  wh = std::max(wh, 1);
  if (int64_t(ww) * ah > int64_t(wh) * aw) {
    v.h = wh;
    v.w = std::max<int>(1, int(int64_t(wh) * aw / ah));
  } else {
    v.w = ww;
    v.h = std::max<int>(1, int(int64_t(ww) * ah / aw));
  }
  v.x = (ww - v.w) / 2;
  v.y = (wh - v.h) / 2;
  return v;
}

// The text screen (tw x th pixels) in a window of ww x wh: scaled by the largest whole number
// that fits, so every pixel of the font becomes the same square of window pixels, centred; in
// a window too small for it at size 1, the largest area of the aspect tw:th instead.
inline Viewport FitWhole(int ww, int wh, int tw, int th) {
  ww = std::max(ww, 1);
  wh = std::max(wh, 1);
  const int n = std::min(ww / std::max(tw, 1), wh / std::max(th, 1));
  if (n < 1) return FitAspect(ww, wh, tw, th);
  Viewport v;
  v.w = tw * n;
  v.h = th * n;
  v.x = (ww - v.w) / 2;
  v.y = (wh - v.h) / 2;
  return v;
}

// A window pixel to driver coordinates; pixels outside the picture go to its nearest edge.
inline void WindowToDriver(int px, int py, const Viewport& v, bool graphics, int& x, int& y) {
  const int64_t w = std::max(v.w, 1), h = std::max(v.h, 1);
  const int64_t fx = std::clamp<int64_t>(int64_t(px) - v.x, 0, w - 1);
  const int64_t fy = std::clamp<int64_t>(int64_t(py) - v.y, 0, h - 1);
  if (graphics) {
    x = int(fx * 640 / w);
    y = int(fy * 350 / h);
  } else {
    x = int(fx * 80 / w) * 8;
    y = int(fy * 25 / h) * 8;
  }
}

// A terminal cell (0-based column and row) to driver coordinates. In text mode the 80x25
// screen sits at the top left of the terminal, its row `top_row` (0-based) on the top line
// (text_rows.h); in graphics mode the picture fills `cols` x `rows` cells and the pointer is
// at the middle of the cell.
inline void CellToDriver(int col, int row, int cols, int rows, bool graphics, int& x, int& y,
                         int top_row = 0) {
  if (graphics) {
    const int64_t c = std::max(cols, 1), r = std::max(rows, 1);
    x = int(std::clamp<int64_t>((2 * int64_t(col) + 1) * 640 / (2 * c), 0, 639));
    y = int(std::clamp<int64_t>((2 * int64_t(row) + 1) * 350 / (2 * r), 0, 349));
  } else {
    x = std::clamp(col, 0, 79) * 8;
    y = std::clamp(row + top_row, 0, 24) * 8;
  }
}

}  // namespace backend
