// What a backend compares to tell whether the screen has changed since it last drew it: the
// mode; in graphics the background colour and the visible page's pixels; in text the video
// memory and the text cursor (whether it shows, its column and row).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace backend {

// The screen as it is now, into `out` (emptied first), for the backend to add what else it
// draws; `cursor_lit` is false while a blinking cursor is in its dark phase. True in graphics.
inline bool SnapshotScreen(std::vector<uint8_t>& out, bool cursor_lit) {
  out.clear();
  const bool graphics = gfx::InGraphics();
  out.push_back(graphics);
  if (graphics) {
    out.push_back(uint8_t(gfx::GetBkColor()));
    const uint8_t* p = gfx::PagePixels(gfx::VisualPage());
    out.insert(out.end(), p, p + gfx::kWidth * gfx::kHeight);
  } else {
    const uint8_t* v = plat::VideoMemory();
    out.insert(out.end(), v, v + plat::kTextBytes);
    int col = 0, row = 0;
    const bool cursor = plat::CursorVisible(col, row);
    const uint8_t place[] = {uint8_t(cursor && cursor_lit), uint8_t(col), uint8_t(row)};
    out.insert(out.end(), place, place + sizeof place);
  }
  return graphics;
}

}  // namespace backend
