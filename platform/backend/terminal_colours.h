// The terminal's colours for the PC's sixteen (see terminal.cpp), as pure functions.
#pragma once

namespace backend {

// How the sixteen PC colours reach a terminal of `colours` colours (terminfo's COLORS) that
// can or cannot have its colours changed.
enum class PaletteKind {
  Terminal,   // the terminal's own first 16 (or 8) colours
  Fixed256,   // the nearest of the 256-colour palette's fixed cube and grey ramp
  Redefined,  // colours set to the PC's (init_color)
  Direct,     // the PC's colours sent as RGB (direct colour)
};

inline PaletteKind ChoosePalette(int colours, bool can_change) {
  if (colours >= 0x1000000) return PaletteKind::Direct;
  if (colours >= 16 && can_change) return PaletteKind::Redefined;
  if (colours >= 256) return PaletteKind::Fixed256;
  return PaletteKind::Terminal;
}

// The entry of the 256-colour palette (16..255) nearest to an RGB colour.
inline int Nearest256(int r, int g, int b) {
  static constexpr int kLevel[6] = {0, 95, 135, 175, 215, 255};
  auto d2 = [](int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
  };
  int best = 16, best_d = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    const int d = d2(r, g, b, kLevel[i / 36], kLevel[i / 6 % 6], kLevel[i % 6]);
    if (d < best_d) {
      best_d = d;
      best = 16 + i;
    }
  }
  for (int i = 0; i < 24; ++i) {
    const int v = 8 + 10 * i;
    const int d = d2(r, g, b, v, v, v);
    if (d < best_d) {
      best_d = d;
      best = 232 + i;
    }
  }
  return best;
}

}  // namespace backend
