// The texts a picture carries, laid out on a character grid (the terminal shows a picture as
// braille cells, where the letters themselves could not be read). Every text is written
// horizontally, in whole words:
// - A horizontal text becomes one run of consecutive cells from the cell that shows its first
//   letter, clipped at the grid's edge; one that goes on where another ends (text written
//   piece by piece) is one text with it.
// - A text drawn upwards (an axis title or number, a curve's label, a legend) is written on the
//   row of its middle (an axis number's tick), reaching away from the picture's centre from
//   its own column (leftwards beside a left-hand axis) within the free columns beside the
//   plot, that is up to the first thing drawn between it and the centre. One that does not
//   fit there is wrapped at its words (at its wider gaps and commas first) in those columns;
//   a legend of several upward lines side by side is one block, its lines in order. A word
//   that fits nowhere beside the plot goes to the rows under it, and only where nothing else
//   fits down its own column, upright letters read from the top.
// - Two texts that would share a row in the same columns (or touch there) move apart: axis
//   numbers are laid out first, then the horizontal texts from the top down, then the upward
//   ones, and each takes the nearest free row of its own area (a few rows from its own, or
//   rows of its own height) instead of covering another.
// - A word something has been drawn over since (a line across a number) is left out whole,
//   and so is one of a text that finds no free place; the dots of a left-out word are not
//   drawn either, so that no number is ever shown cut short nor dots left beside a text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_device.h"

namespace backend {

// One text as the picture has it, in drawing order.
struct PictureText {
  int x = 0, y = 0;        // the centre pixel of its first letter
  bool upwards = false;    // drawn upwards: each next letter `pitch` pixels higher
  int pitch = 8;           // pixels from one letter to the next
  int colour = 15;
  std::string text;
  std::vector<bool> standing;  // per letter: still on the picture as drawn (missing: yes)
  std::size_t source = 0;      // which of the page's text runs it is
  int reach = -1;  // upwards: the first pixel column drawn from it towards the centre; -1 none
};

struct TextCell {
  int row = 0, col = 0;
  uint8_t ch = ' ';
  int colour = 15;
  std::size_t text = 0, letter = 0;  // which text and which of its letters
};

namespace picture_text_detail {

// How many rows a text moves at most from its own to make way for another.
constexpr int kMoveRows = 3;

inline int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cell whose braille dots show a pixel, with `dots` dots a cell along this direction: the
// dots divide the extent as the terminal's braille does.
inline int CellOf(int64_t pixel, int cells, int extent, int dots) {
  const int64_t n = int64_t(cells) * dots;
  return int(FloorDiv(FloorDiv((pixel + 1) * n - 1, extent), dots));
}
inline int ColOf(int64_t x, int cols) { return CellOf(x, cols, gfx::kWidth, 2); }
// The row of a line of pixels (an axis's tick), and that of a horizontal text's letters from
// the centre pixel of its first one.
inline int RowOf(int64_t y, int rows) { return CellOf(y, rows, gfx::kHeight, 4); }
inline int TextRowOf(int64_t y, int rows) { return int(FloorDiv(y * rows, gfx::kHeight)); }

// Whether horizontal text b goes on where a ends, as text written piece by piece at the
// current point does: together they are one text.
inline bool Follows(const PictureText& a, const PictureText& b) {
  if (a.upwards || b.upwards || a.y != b.y || a.pitch != b.pitch) return false;
  return int64_t(b.x) == a.x + int64_t(a.text.size()) * a.pitch;
}

// Moves a run of n cells starting at `start` inside 0..cells-1 where it fits.
inline int Inside(int start, int n, int cells) {
  if (n > cells) return start;
  return std::clamp(start, 0, cells - n);
}

inline bool IsNumber(const std::string& s) {
  bool digit = false;
  for (const char ch : s) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != '.' && ch != '-' && ch != '+' && ch != ' ') return false;
  }
  return digit;
}

// A text's letters as [begin, end) ranges of lines no wider than `width`, broken at its gaps:
// at a gap of two spaces or more, or after a comma, where the line has one, else at the last
// space that lets the line fit. Empty where a word is wider than `width`.
inline std::vector<std::pair<std::size_t, std::size_t>> Wrap(const std::string& s, int width) {
  std::vector<std::pair<std::size_t, std::size_t>> words, lines;
  for (std::size_t k = 0; k < s.size();) {
    if (s[k] == ' ') {
      ++k;
      continue;
    }
    const std::size_t end = std::min(s.find(' ', k), s.size());
    if (int(end - k) > width) return {};
    words.emplace_back(k, end);
    k = end;
  }
  for (std::size_t w = 0; w < words.size();) {
    std::size_t last = w, strong = words.size();
    while (last + 1 < words.size() && int(words[last + 1].second - words[w].first) <= width) {
      const std::size_t gap = words[last + 1].first - words[last].second;
      if (gap >= 2 || s[words[last].second - 1] == ',') strong = last;
      ++last;
    }
    if (last + 1 < words.size() && strong < words.size()) last = strong;
    lines.emplace_back(words[w].first, words[last].second);
    w = last + 1;
  }
  return lines;
}

// A text to be laid out: one horizontal text with those that follow it, or upward texts
// (several for a legend of lines side by side); per character, which text and letter it is.
struct Unit {
  std::vector<std::size_t> text, letter;
  std::string chars;
  bool upwards = false;
  std::vector<std::size_t> members;  // the texts, in drawing order
};

// Where a unit's characters go, one (row, col) each, row -1 where not written.
struct Way {
  std::vector<int> row, col;
  bool down = false;  // letters down a column
};

}  // namespace picture_text_detail

inline std::vector<TextCell> LayOutPictureTexts(const std::vector<PictureText>& texts, int cols, int rows) {
  using namespace picture_text_detail;
  std::vector<TextCell> out;
  if (cols < 1 || rows < 1) return out;

  // the units: horizontal texts joined with those that follow them; upward lines with spaces
  // side by side (the same start, a few letter heights apart) form one legend
  std::vector<Unit> units;
  std::vector<int> unit_of(texts.size(), -1);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PictureText& t = texts[i];
    if (t.text.empty()) continue;
    int u = -1;
    if (!t.upwards) {
      for (std::size_t j = i; j-- > 0;)
        if (unit_of[j] >= 0 && Follows(texts[j], t)) {
          u = unit_of[j];
          break;
        }
    } else if (i > 0 && unit_of[i - 1] >= 0 && units[std::size_t(unit_of[i - 1])].upwards) {
      const PictureText& p = texts[i - 1];
      const auto inner_space = [](const std::string& s) {
        const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
        return a != std::string::npos && s.substr(a, b - a + 1).find(' ') != std::string::npos;
      };
      if (p.y == t.y && t.x > p.x && t.x - p.x <= 3 * t.pitch && inner_space(p.text) && inner_space(t.text) &&
          (2 * p.x < gfx::kWidth) == (2 * t.x < gfx::kWidth))
        u = unit_of[i - 1];
    }
    if (u < 0) {
      u = int(units.size());
      units.emplace_back();
      units.back().upwards = t.upwards;
    }
    unit_of[i] = u;
    Unit& unit = units[std::size_t(u)];
    unit.members.push_back(i);
    for (std::size_t k = 0; k < t.text.size(); ++k) {
      unit.text.push_back(i);
      unit.letter.push_back(k);
      unit.chars.push_back(t.text[k]);
    }
  }

  // the order they are laid out in: axis numbers (later drawn first), then the horizontal
  // texts from the top down, then the upward ones (later drawn first)
  std::vector<std::size_t> order(units.size());
  for (std::size_t u = 0; u < units.size(); ++u) order[u] = u;
  auto rank = [&](const Unit& u) { return IsNumber(u.chars) ? 0 : (u.upwards ? 2 : 1); };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Unit &ua = units[a], &ub = units[b];
    if (rank(ua) != rank(ub)) return rank(ua) < rank(ub);
    if (rank(ua) == 1) {
      const PictureText &ta = texts[ua.members[0]], &tb = texts[ub.members[0]];
      if (ta.y != tb.y) return ta.y < tb.y;
      return ta.x < tb.x;
    }
    return a > b;
  });

  // what has been laid out: the unit's number, and whether the cell is a space
  std::vector<int> owner(std::size_t(cols) * std::size_t(rows), -1);
  std::vector<bool> space(owner.size(), false);
  auto cell = [&](int r, int c) { return std::size_t(r) * std::size_t(cols) + std::size_t(c); };
  auto at = [&](int r, int c) -> int {
    if (r < 0 || r >= rows || c < 0 || c >= cols) return -1;
    return owner[cell(r, c)];
  };
  auto letter_at = [&](int r, int c, std::size_t u) {  // a letter of another unit
    const int o = at(r, c);
    return o >= 0 && std::size_t(o) != u && !space[cell(r, c)];
  };
  auto blocked = [&](int r, int c, bool down, std::size_t u) {
    if (r < 0) return false;  // not written, in nobody's way
    if (at(r, c) >= 0 || letter_at(r, c - 1, u) || letter_at(r, c + 1, u)) return true;
    return down && (letter_at(r - 1, c, u) || letter_at(r + 1, c, u));
  };

  std::vector<int64_t> placed_y(units.size(), 0);  // the pixel row each unit stands for
  for (const std::size_t u : order) {
    const Unit& unit = units[u];
    placed_y[u] = texts[unit.members[0]].y;
    const std::size_t n = unit.chars.size();
    const std::size_t first_letter = unit.chars.find_first_not_of(' ');
    if (first_letter == std::string::npos) continue;
    const std::size_t last_letter = unit.chars.find_last_not_of(' ');
    const bool number = IsNumber(unit.chars);
    std::vector<Way> ways;
    auto rows_from = [&](int own, int lo, int hi, bool down_first) {  // nearest first
      std::vector<int> r{own};
      for (int d = 1; d <= std::max(own - lo, hi - own); ++d)
        for (const int s : {down_first ? d : -d, down_first ? -d : d})
          if (own + s >= lo && own + s <= hi) r.push_back(own + s);
      return r;
    };
    if (!unit.upwards) {
      const PictureText& t = texts[unit.members[0]];
      const int own = TextRowOf(t.y, rows), start = ColOf(t.x, cols);
      // off the grid it stays there, clipped; else away from what is in its way first: down
      // from a text above it
      bool down_first = 2 * (int64_t(t.y) * rows % gfx::kHeight) >= gfx::kHeight;
      for (std::size_t k = 0; k < n && own >= 0 && own < rows; ++k)
        for (const int c : {start + int(k) - 1, start + int(k), start + int(k) + 1})
          if (const int o = at(own, c); o >= 0 && unit.chars[k] != ' ') down_first = placed_y[std::size_t(o)] <= t.y;
      const std::vector<int> tries = own < 0 || own >= rows ? std::vector<int>{own}
                                     : rows_from(own, std::max(0, own - kMoveRows), std::min(rows - 1, own + kMoveRows),
                                                 down_first);
      for (const int r : tries) {
        Way w;
        for (std::size_t k = 0; k < n; ++k) {
          const int c = start + int(k);
          const bool in = r >= 0 && r < rows && c >= 0 && c < cols;
          w.row.push_back(in ? r : -1);
          w.col.push_back(in ? c : -1);
        }
        ways.push_back(std::move(w));
      }
    } else {
      // each member's letters without the spaces at its ends, where they start in the unit
      struct Line {
        std::size_t from, to;  // unit characters [from, to)
      };
      std::vector<Line> bodies;
      std::vector<std::size_t> leads;
      int64_t top_px = INT64_MAX, bottom_px = INT64_MIN, middle_px = 0;
      std::size_t offset = 0;
      for (const std::size_t i : unit.members) {
        const PictureText& t = texts[i];
        const int64_t pitch = std::max(t.pitch, 1);
        const std::size_t lead = t.text.find_first_not_of(' ');
        const std::size_t len = t.text.size();
        if (lead != std::string::npos) {
          const std::size_t m = t.text.find_last_not_of(' ') + 1 - lead;
          const int64_t y = int64_t(t.y) - int64_t(lead) * pitch;  // the centre of its first letter
          top_px = std::min(top_px, y - int64_t(m) * pitch + pitch / 2);
          bottom_px = std::max(bottom_px, y + pitch / 2 - 1);
          if (bodies.empty()) middle_px = y - int64_t(m - 1) * pitch / 2;
          bodies.push_back(Line{offset + lead, offset + lead + m});
          leads.push_back(lead);
        }
        offset += len;
      }
      if (unit.members.size() > 1) middle_px = (top_px + bottom_px) / 2;
      placed_y[u] = middle_px;
      const PictureText& t0 = texts[unit.members[0]];
      const bool left = 2 * int64_t(t0.x) < gfx::kWidth;
      const int col = ColOf(t0.x, cols);
      const int top = RowOf(top_px, rows), bottom = RowOf(bottom_px, rows), middle = RowOf(middle_px, rows);
      // the free columns beside the plot: from the grid's edge up to the column before the
      // first thing drawn towards the centre (the middle where nothing is)
      const int64_t edge = t0.reach >= 0 ? t0.reach : (left ? gfx::kWidth / 2 : gfx::kWidth / 2 - 1);
      const int last_free = left ? (t0.reach >= 0 ? ColOf(edge, cols) - 1 : std::max(col, ColOf(edge, cols) - 1)) : cols - 1;
      const int first_free = left ? 0 : (t0.reach >= 0 ? ColOf(edge, cols) + 1 : std::min(col, ColOf(edge, cols) + 1));
      const int width = last_free - first_free + 1;
      // the lines of a block `width` wide: each member whole where every one fits (a legend's
      // lines with their indents), else wrapped at its words; none where a word is too wide
      struct Block {
        std::vector<Line> lines;
        std::vector<std::size_t> indent;
        std::size_t longest = 0;
      };
      auto lines_in = [&](int width, bool may_wrap) {
        Block made;
        bool whole = true;
        for (std::size_t b = 0; b < bodies.size(); ++b) {
          const std::size_t lead = bodies.size() > 1 ? leads[b] : 0;
          if (int(lead + bodies[b].to - bodies[b].from) > width) whole = false;
        }
        for (std::size_t b = 0; b < bodies.size(); ++b) {
          if (whole) {
            made.lines.push_back(bodies[b]);
            made.indent.push_back(bodies.size() > 1 ? leads[b] : 0);
            continue;
          }
          const auto wrapped = may_wrap ? Wrap(unit.chars.substr(bodies[b].from, bodies[b].to - bodies[b].from), width)
                                        : std::vector<std::pair<std::size_t, std::size_t>>{};
          if (wrapped.empty()) return Block{};
          for (const auto& [from, to] : wrapped) {
            made.lines.push_back(Line{bodies[b].from + from, bodies[b].from + to});
            made.indent.push_back(0);
          }
        }
        for (std::size_t l = 0; l < made.lines.size(); ++l)
          made.longest = std::max(made.longest, made.indent[l] + made.lines[l].to - made.lines[l].from);
        return made;
      };
      // a block's lines from row `r`, right-aligned to `end` or from `start`
      auto block = [&](const Block& lines, int r, int start, int end, bool right_aligned) {
        Way w;
        w.row.assign(n, -1);
        w.col.assign(n, -1);
        for (std::size_t l = 0; l < lines.lines.size(); ++l) {
          const int len = int(lines.lines[l].to - lines.lines[l].from);
          const int from = right_aligned ? end - len + 1 : start + int(lines.indent[l]);
          for (std::size_t q = lines.lines[l].from; q < lines.lines[l].to; ++q) {
            const int c = from + int(q - lines.lines[l].from);
            if (r + int(l) < 0 || r + int(l) >= rows || c < 0 || c >= cols) continue;
            w.row[q] = r + int(l);
            w.col[q] = c;
          }
        }
        return w;
      };
      // beside the plot, the block's middle on the text's, or rows near it (a number is
      // never wrapped)
      const Block beside = width > 0 ? lines_in(width, !number) : Block{};
      const int k = int(beside.lines.size());
      if (k > 0 && k <= rows) {
        const int longest = int(beside.longest);
        const int end = std::clamp(col, first_free + longest - 1, last_free);
        const int start = std::clamp(col, first_free, last_free - longest + 1);
        const int lo = std::max(0, top - kMoveRows), hi = std::min(rows - k, bottom + kMoveRows - k + 1);
        if (lo <= hi)
          for (const int r : rows_from(std::clamp(middle - (k - 1) / 2, lo, hi), lo, hi, false))
            ways.push_back(block(beside, r, start, end, left));
      }
      if (!number) {
        // under the plot: the lowest free rows below the text, the whole width wide
        const Block under = lines_in(cols, true);
        for (int r = rows - int(under.lines.size()); r > bottom && !under.lines.empty(); --r)
          ways.push_back(block(under, r, 0, cols - 1, !left));
      }
      // down its own column, each member in its column, upright letters read from the top
      Way column;
      column.down = true;
      column.row.assign(n, -1);
      column.col.assign(n, -1);
      for (std::size_t b = 0; b < bodies.size(); ++b) {
        const PictureText& t = texts[unit.members[b]];
        const int len = int(bodies[b].to - bodies[b].from);
        const int64_t y = int64_t(t.y) - int64_t(leads[b]) * std::max(t.pitch, 1);
        const int c = ColOf(t.x, cols);
        const int r0 = Inside(RowOf(y - int64_t(len - 1) * std::max(t.pitch, 1) / 2, rows) - len / 2, len, rows);
        for (int q = 0; q < len; ++q) {
          const int r = r0 + q;
          if (r < 0 || r >= rows || c < 0 || c >= cols) continue;
          column.row[bodies[b].from + std::size_t(q)] = r;
          column.col[bodies[b].from + std::size_t(q)] = c;
        }
      }
      ways.push_back(std::move(column));
    }
    // the first way clear of every text laid out, else the first
    std::size_t way = 0;
    for (std::size_t w = 0; w < ways.size(); ++w) {
      bool clear = true;
      for (std::size_t k = first_letter; k <= last_letter && clear; ++k)
        if (unit.chars[k] != ' ') clear = !blocked(ways[w].row[k], ways[w].col[k], ways[w].down, u);
        else if (ways[w].row[k] >= 0) clear = at(ways[w].row[k], ways[w].col[k]) < 0;
      if (clear) {
        way = w;
        break;
      }
    }
    const Way& p = ways[way];
    // whole words only: a word loses all its letters when one is covered, touched or drawn over
    std::vector<bool> keep(n, false);
    for (std::size_t k = 0; k < n;) {
      if (unit.chars[k] == ' ') {
        ++k;
        continue;
      }
      std::size_t end = k;
      bool whole = true;
      for (; end < n && unit.chars[end] != ' '; ++end) {
        const PictureText& t = texts[unit.text[end]];
        if (unit.letter[end] < t.standing.size() && !t.standing[unit.letter[end]]) whole = false;
        if (blocked(p.row[end], p.col[end], p.down, u)) whole = false;
      }
      for (std::size_t j = k; j < end; ++j) keep[j] = whole && p.row[j] >= 0;
      k = end;
    }
    // its spaces where nothing else is: all of them when every letter of a horizontal text is
    // shown, else those between two letters that are
    std::size_t first = n, last = 0;
    bool every = true;
    for (std::size_t k = 0; k < n; ++k) {
      if (keep[k]) {
        first = std::min(first, k);
        last = k;
      } else if (unit.chars[k] != ' ') {
        every = false;
      }
    }
    if (every && !unit.upwards) first = 0, last = n;
    for (std::size_t k = first; k < last; ++k)
      if (unit.chars[k] == ' ' && p.row[k] >= 0 && at(p.row[k], p.col[k]) < 0) keep[k] = true;
    for (std::size_t k = 0; k < n; ++k) {
      if (!keep[k]) continue;
      owner[cell(p.row[k], p.col[k])] = int(u);
      space[cell(p.row[k], p.col[k])] = unit.chars[k] == ' ';
      out.push_back(TextCell{p.row[k], p.col[k], uint8_t(unit.chars[k]), texts[unit.text[k]].colour, unit.text[k],
                             unit.letter[k]});
    }
  }
  return out;
}

// The texts of a page of the graphics device that show (text drawn in the background colour
// erases and shows nothing), with which of their letters still stand: a letter another text
// has been written over since still stands (the texts are laid out apart), one a line or a
// fill has been drawn over does not. An upward text's reach is the first pixel column drawn
// (text aside) from its letters' outer edge towards the page's middle, on the rows it spans.
inline std::vector<PictureText> PictureTextsOf(int page) {
  std::vector<PictureText> texts;
  const int bk = gfx::GetBkColor();
  const std::vector<gfx::TextRun>& runs = gfx::TextRuns(page);
  const uint8_t* pixels = gfx::PagePixels(page);
  auto shows = [&](const gfx::TextRun& run) { return run.colour != 0 && run.colour != bk && !run.text.empty(); };
  // which shown text's glyph was written last on each pixel (+1; 0 none)
  std::vector<uint16_t> glyph(std::size_t(gfx::kWidth) * gfx::kHeight, 0);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (!shows(runs[r])) continue;
    for (std::size_t k = 0; k < runs[r].text.size(); ++k)
      for (const auto& [x, y] : gfx::GlyphDots(runs[r], k))
        if (x >= 0 && x < gfx::kWidth && y >= 0 && y < gfx::kHeight)
          glyph[std::size_t(y) * gfx::kWidth + std::size_t(x)] = uint16_t(r + 1);
  }
  auto drawn = [&](int x, int y) {  // by something other than a text
    const std::size_t p = std::size_t(y) * gfx::kWidth + std::size_t(x);
    const int c = pixels[p] & 15;
    return c != 0 && c != bk && glyph[p] == 0;
  };
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const gfx::TextRun& run = runs[r];
    if (!shows(run)) continue;
    PictureText t;
    t.source = r;
    t.upwards = run.vertical;
    const int size = std::clamp(run.size, 1, 10);
    t.pitch = 8 * size;
    t.colour = run.colour;
    t.text = run.text;
    for (std::size_t k = 0; k < run.text.size(); ++k) {
      int cx = 0, cy = 0;
      bool shown = gfx::CharStillShown(page, run, k, cx, cy);
      if (k == 0) {
        t.x = cx;
        t.y = cy;
      }
      if (!shown && run.text[k] != ' ') {
        // covered only by the glyphs of texts written later
        shown = true;
        for (const auto& [x, y] : gfx::GlyphDots(run, k)) {
          if (x < 0 || x >= gfx::kWidth || y < 0 || y >= gfx::kHeight) {
            shown = false;
            break;
          }
          const std::size_t p = std::size_t(y) * gfx::kWidth + std::size_t(x);
          if ((pixels[p] & 15) != run.colour && glyph[p] <= r + 1) {
            shown = false;
            break;
          }
        }
      }
      t.standing.push_back(shown || run.text[k] == ' ');
    }
    if (t.upwards) {
      // from the letters' outer edge: an axis's number may stand over its axis's line
      const int y0 = std::max(0, run.y - t.pitch * int(run.text.size()) + 1), y1 = std::min(gfx::kHeight - 1, run.y);
      const bool left = 2 * t.x < gfx::kWidth;
      for (int x = left ? run.x : run.x + t.pitch - 1; left ? x < gfx::kWidth / 2 : x >= gfx::kWidth / 2; x += left ? 1 : -1) {
        bool any = false;
        for (int y = y0; y <= y1 && !any; ++y) any = x >= 0 && x < gfx::kWidth && drawn(x, y);
        if (any) {
          t.reach = x;
          break;
        }
      }
    }
    texts.push_back(std::move(t));
  }
  return texts;
}

// The pixels of a page the terminal leaves out of its braille because the texts' letters
// show them: every pixel of a letter written, and those of a left-out letter still in its
// text's colour (its dots would read as a smudge beside the texts).
inline std::vector<uint8_t> LetteredPixels(int page, const std::vector<PictureText>& texts,
                                           const std::vector<TextCell>& cells) {
  std::vector<uint8_t> lettered(std::size_t(gfx::kWidth) * gfx::kHeight, 0);
  const std::vector<gfx::TextRun>& runs = gfx::TextRuns(page);
  const uint8_t* pixels = gfx::PagePixels(page);
  std::vector<std::vector<bool>> written(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) written[i].assign(texts[i].text.size(), false);
  for (const TextCell& c : cells) written[c.text][c.letter] = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const gfx::TextRun& run = runs[texts[i].source];
    const int size = std::clamp(run.size, 1, 10);
    for (std::size_t k = 0; k < run.text.size(); ++k)
      for (const auto& [x, y] : gfx::GlyphDots(run, k))
        for (int dy = 0; dy < size; ++dy)
          for (int dx = 0; dx < size; ++dx) {
            if (x + dx < 0 || x + dx >= gfx::kWidth || y + dy < 0 || y + dy >= gfx::kHeight) continue;
            const std::size_t p = std::size_t(y + dy) * gfx::kWidth + std::size_t(x + dx);
            if (written[i][k] || (pixels[p] & 15) == run.colour) lettered[p] = 1;
          }
  }
  return lettered;
}

}  // namespace backend
