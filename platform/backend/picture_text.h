// The texts a picture carries, laid out on a character grid (the terminal shows a picture as
// braille cells, where the letters themselves could not be read). A horizontal text becomes
// one run of consecutive cells from the cell nearest its first letter, clipped at the grid's
// edge; one that goes on where another ends (text written piece by piece) goes on in the next
// cell. A text drawn upwards (an axis title or an axis's numbers) is written horizontally on
// the row of its middle, reaching away from the picture's centre (left of a left-hand axis,
// right of a right-hand one), or on another row of its own height where that would meet
// another text, or else down its own column, upright letters read from the top; one with
// spaces in it (a legend, a title of several words) tries its column first where the column
// holds it. Spaces at the ends of a text are written only for a horizontal one.
// Two texts never run together: the later one drawn is laid out whole, and a word of an
// earlier one that it covers or touches is left out, as is a word something has drawn over
// since, so that no number is ever shown cut short.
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
};

struct TextCell {
  int row = 0, col = 0;
  uint8_t ch = ' ';
  int colour = 15;
  std::size_t text = 0, letter = 0;  // which text and which of its letters
};

namespace picture_text_detail {

struct Placed {
  std::vector<int> row, col;  // per letter; -1 where clipped
};

inline int CellOf(int64_t pixel, int cells, int extent) {
  const int64_t p = pixel * cells;
  return int(p >= 0 ? p / extent : -((-p + extent - 1) / extent));
}

// n letters from (row, col), each the next cell right (dcol 1) or down (drow 1); letters off
// the grid are clipped.
inline Placed Line(int row, int col, int drow, int dcol, std::size_t n, int cols, int rows) {
  Placed p;
  for (std::size_t k = 0; k < n; ++k) {
    const int r = row + drow * int(k), c = col + dcol * int(k);
    const bool in = r >= 0 && r < rows && c >= 0 && c < cols;
    p.row.push_back(in ? r : -1);
    p.col.push_back(in ? c : -1);
  }
  return p;
}

inline Placed Across(int row, int start, std::size_t n, int cols, int rows) {
  return Line(row, start, 0, 1, n, cols, rows);
}

inline Placed Down(int col, int start, std::size_t n, int cols, int rows) {
  return Line(start, col, 1, 0, n, cols, rows);
}

// Whether horizontal text b goes on where a ends, as text written piece by piece at the
// current point does: together they are one text.
inline bool Follows(const PictureText& a, const PictureText& b) {
  if (a.upwards || b.upwards || a.y != b.y || a.pitch != b.pitch) return false;
  return int64_t(b.x) == a.x + int64_t(a.text.size()) * a.pitch;
}

inline bool Joined(const PictureText& a, const PictureText& b) { return Follows(a, b) || Follows(b, a); }

// Moves a run of n cells starting at `start` inside 0..cells-1 where it fits.
inline int Inside(int start, int n, int cells) {
  if (n > cells) return start;
  return std::clamp(start, 0, cells - n);
}

}  // namespace picture_text_detail

inline std::vector<TextCell> LayOutPictureTexts(const std::vector<PictureText>& texts, int cols, int rows) {
  using namespace picture_text_detail;
  std::vector<TextCell> out;
  if (cols < 1 || rows < 1) return out;
  // what the texts drawn later have taken: the text's number, and whether the cell is a space
  std::vector<int> owner(std::size_t(cols) * std::size_t(rows), -1);
  std::vector<bool> space(owner.size(), false);
  auto at = [&](int r, int c) -> int {
    if (r < 0 || r >= rows || c < 0 || c >= cols) return -1;
    return owner[std::size_t(r) * std::size_t(cols) + std::size_t(c)];
  };
  auto letter = [&](int r, int c, std::size_t i) {  // a letter of a text that does not join text i
    const int o = at(r, c);
    return o >= 0 && !space[std::size_t(r) * std::size_t(cols) + std::size_t(c)] && !Joined(texts[i], texts[std::size_t(o)]);
  };
  auto blocked = [&](int r, int c, bool down, std::size_t i) {
    if (r < 0) return false;  // clipped, not in anyone's way
    if (at(r, c) >= 0 || letter(r, c - 1, i) || letter(r, c + 1, i)) return true;
    return down && (letter(r - 1, c, i) || letter(r + 1, c, i));
  };
  // where each horizontal text starts: a text that goes on where an earlier one ends starts
  // in the cell after it, the others at the cell of their first letter
  std::vector<int> start(texts.size(), 0);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    start[i] = CellOf(texts[i].x, cols, gfx::kWidth);
    for (std::size_t j = i; j-- > 0;)
      if (Follows(texts[j], texts[i])) {
        start[i] = start[j] + int(texts[j].text.size());
        break;
      }
  }
  for (std::size_t i = texts.size(); i-- > 0;) {
    const PictureText& t = texts[i];
    const std::size_t n = t.text.size();
    if (n == 0) continue;
    const int64_t pitch = std::max(t.pitch, 1);
    std::vector<Placed> ways;
    std::vector<bool> down;
    if (!t.upwards) {
      ways.push_back(Across(CellOf(t.y, rows, gfx::kHeight), start[i], n, cols, rows));
      down.push_back(false);
    } else {
      // laid out by its letters, without the spaces at its ends
      const std::size_t lead = t.text.find_first_not_of(' ');
      if (lead == std::string::npos) continue;
      const std::size_t m = t.text.find_last_not_of(' ') + 1 - lead;
      const int64_t y = int64_t(t.y) - int64_t(lead) * pitch;  // the centre of its first letter
      const int len = int(m);
      const int col = CellOf(t.x, cols, gfx::kWidth);
      const int row = CellOf(y - int64_t(m - 1) * pitch / 2, rows, gfx::kHeight);
      const int start = Inside(2 * int64_t(t.x) < gfx::kWidth ? col - len + 1 : col, len, cols);
      auto whole = [&](Placed p) {  // the ends' spaces nowhere
        p.row.insert(p.row.begin(), lead, -1);
        p.col.insert(p.col.begin(), lead, -1);
        p.row.resize(n, -1);
        p.col.resize(n, -1);
        return p;
      };
      // across on its middle row, or on another row of its own height, nearest the middle first
      std::vector<Placed> across;
      const int top = CellOf(y - int64_t(m) * pitch + pitch / 2, rows, gfx::kHeight);
      const int bottom = CellOf(y + pitch / 2 - 1, rows, gfx::kHeight);
      across.push_back(whole(Across(row, start, m, cols, rows)));
      for (int d = 1; d <= std::max(row - top, bottom - row); ++d) {
        if (row - d >= top) across.push_back(whole(Across(row - d, start, m, cols, rows)));
        if (row + d <= bottom) across.push_back(whole(Across(row + d, start, m, cols, rows)));
      }
      const Placed column = whole(Down(col, Inside(row - len / 2, len, rows), m, cols, rows));
      // a word or a number across first; a legend (a text with spaces) down its column first
      // where the column holds it
      const bool words = t.text.substr(lead, m).find(' ') != std::string::npos && len <= rows;
      if (words) {
        ways.push_back(column);
        down.push_back(true);
      }
      for (const Placed& p : across) {
        ways.push_back(p);
        down.push_back(false);
      }
      if (!words) {
        ways.push_back(column);
        down.push_back(true);
      }
    }
    // the first way that meets no later text, else the first
    std::size_t way = 0;
    for (std::size_t w = 0; w < ways.size(); ++w) {
      bool clear = true;
      for (std::size_t k = 0; k < n && clear; ++k)
        if (t.text[k] != ' ') clear = !blocked(ways[w].row[k], ways[w].col[k], down[w], i);
      if (clear) {
        way = w;
        break;
      }
    }
    const Placed& p = ways[way];
    // whole words only: a word loses all its letters when one is covered, touched or drawn over
    std::vector<bool> keep(n, false);
    for (std::size_t k = 0; k < n;) {
      if (t.text[k] == ' ') {
        ++k;
        continue;
      }
      std::size_t end = k;
      bool whole = true;
      for (; end < n && t.text[end] != ' '; ++end) {
        if (end < t.standing.size() && !t.standing[end]) whole = false;
        if (blocked(p.row[end], p.col[end], down[way], i)) whole = false;
      }
      for (std::size_t j = k; j < end; ++j) keep[j] = whole && p.row[j] >= 0;
      k = end;
    }
    // its spaces where no later text is: all of them when every letter is shown, else those
    // between two letters that are
    std::size_t first = n, last = 0;
    bool every = true;
    for (std::size_t k = 0; k < n; ++k) {
      if (keep[k]) {
        first = std::min(first, k);
        last = k;
      } else if (t.text[k] != ' ') {
        every = false;
      }
    }
    if (every && !t.upwards) first = 0, last = n;
    for (std::size_t k = first; k < last; ++k)
      if (t.text[k] == ' ' && p.row[k] >= 0 && at(p.row[k], p.col[k]) < 0) keep[k] = true;
    for (std::size_t k = 0; k < n; ++k) {
      if (!keep[k]) continue;
      const std::size_t cell = std::size_t(p.row[k]) * std::size_t(cols) + std::size_t(p.col[k]);
      owner[cell] = int(i);
      space[cell] = t.text[k] == ' ';
      out.push_back(TextCell{p.row[k], p.col[k], uint8_t(t.text[k]), t.colour, i, k});
    }
  }
  return out;
}

// The texts of a page of the graphics device that show (text drawn in the background colour
// erases and shows nothing), with which of their letters still stand.
inline std::vector<PictureText> PictureTextsOf(int page) {
  std::vector<PictureText> texts;
  const int bk = gfx::GetBkColor();
  const std::vector<gfx::TextRun>& runs = gfx::TextRuns(page);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const gfx::TextRun& run = runs[r];
    if (run.colour == 0 || run.colour == bk || run.text.empty()) continue;
    PictureText t;
    t.source = r;
    t.upwards = run.vertical;
    t.pitch = 8 * std::clamp(run.size, 1, 10);
    t.colour = run.colour;
    t.text = run.text;
    for (std::size_t k = 0; k < run.text.size(); ++k) {
      int cx = 0, cy = 0;
      const bool shown = gfx::CharStillShown(page, run, k, cx, cy);
      if (k == 0) {
        t.x = cx;
        t.y = cy;
      }
      t.standing.push_back(shown || run.text[k] == ' ');
    }
    texts.push_back(std::move(t));
  }
  return texts;
}

}  // namespace backend
