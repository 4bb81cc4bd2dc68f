// Glyphs of the 256 code page 437 characters, generated at build time from the system's
// console fonts (tools/psf2cpp.cpp, device.cmake). 8 pixels wide, bit 7 the leftmost.
#pragma once

#include <cstdint>

namespace gfx::fontdata {
extern const uint8_t kGlyph8x8[256][8];    // the graphics device's text
extern const uint8_t kGlyph8x16[256][16];  // the window's text screen
}  // namespace gfx::fontdata
