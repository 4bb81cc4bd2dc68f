// The software graphics device: two 640x350 pages of palette indices and the drawing state.
#include "platform/graphics_device.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/font_data.h"

namespace gfx {
namespace {

// The one state behind every gfx function. A page holds one byte per pixel, row by row, and each
// write to it masks the value to 0..15.
struct DeviceState {
  std::vector<uint8_t> pages[kPages];
  bool in_graphics = false;
  int result = grOk;
  bool fail_register = false;
  bool fail_init = false;
  int active = 0;
  int visual = 0;
  int colour = 15;
  int bk_colour = 0;
  int line_style = SolidLn;
  unsigned line_pattern = kSolidPattern;
  int cp_x = 0;
  int cp_y = 0;
  TextSettings text;
  std::vector<TextRun> runs[kPages];  // the text written on each page, latest last
};

// Cap on the runs kept per page, so that a page written to again and again without a clear cannot
// grow its list for ever; the oldest run goes first.
constexpr std::size_t kMaxRuns = 512;

// The pages get their memory on the first call from anywhere, so pixels can be read or drawn even
// before InitGraph.
DeviceState& State() {
  static DeviceState s;
  if (s.pages[0].empty())
    for (auto& p : s.pages) p.assign(std::size_t(kWidth) * kHeight, 0);
  return s;
}

void PresentNow() {
  if (plat::Backend* b = plat::CurrentBackend()) b->Present();
}

// Saturates instead of wrapping, so positions summed in 64 bits stay at the int limits when they
// run past them.
int ClampToInt(int64_t v) {
  return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

inline bool OnScreen(int64_t x, int64_t y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

// Drawing by lines, text and PutPixel passes through this bounds test, so those callers may hand
// over any coordinates; PutImage does its own clipping.
inline void Plot(DeviceState& s, int64_t x, int64_t y, int colour) {
  if (OnScreen(x, y)) s.pages[s.active][std::size_t(y) * kWidth + std::size_t(x)] = uint8_t(colour & 15);
}

// C++ division truncates towards zero: -7 / 2 is -3 with a remainder, so one is taken off to give
// the floor, -4. Without this, lines would round differently where the numerator is negative.
__int128 FloorDiv(__int128 a, __int128 b) {  // b > 0
  __int128 q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Bresenham's line from (x1, y1) to (x2, y2), both ends included. Step i along the major axis
// puts the minor coordinate at the nearest pixel (halves rounded up), written in closed
// form so that only the steps whose major coordinate is on the screen are visited: a line of
// any length costs at most one screen width of work. The pattern counts from the first end.
void DrawLine(DeviceState& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const unsigned pattern = s.line_pattern & 0xFFFF;
  const int64_t dx = x2 - x1, dy = y2 - y1;
  // The longer extent is walked one pixel per step, which leaves no gaps; a tie, such as a 45
  // degree line, goes to x.
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int64_t maj1 = x_major ? x1 : y1, maj_d = x_major ? dx : dy;
  const int64_t min1 = x_major ? y1 : x1, min_d = x_major ? dy : dx;
  const int64_t n = maj_d < 0 ? -maj_d : maj_d;  // steps; n + 1 pixels
  const int64_t step = maj_d < 0 ? -1 : 1;
  const int64_t limit = x_major ? kWidth : kHeight;
  // steps i with 0 <= maj1 + step * i < limit
  int64_t lo = 0, hi = n;
  if (step > 0) {
    // Going up from maj1 = -5, steps 0 to 4 are off the screen, so the walk starts at i = 5.
    lo = std::max<int64_t>(lo, -maj1);
    hi = std::min<int64_t>(hi, limit - 1 - maj1);
  } else {
    // Going down from x = 700 on a 640 wide screen, the first visible step is 700 - 639 = 61 and
    // the last possible one is 700, at x = 0.
    lo = std::max<int64_t>(lo, maj1 - (limit - 1));
    hi = std::min<int64_t>(hi, maj1);
  }
  for (int64_t i = lo; i <= hi; ++i) {
    // Because i still counts from the first end after the clipping, a partly hidden dotted line
    // keeps its dots in the same places.
    if (!(pattern >> (i % 16) & 1u)) continue;
    int64_t minor = min1;
    // Computes floor(i * min_d / n + 1/2). From (0, 0) to (4, 2), step 1 gives (4 + 4) / 8 = 1,
    // the half rounded up. The product can pass 64 bits when the ends lie near opposite int
    // limits, hence the 128-bit type. A single point has n = 0 and must skip the division.
    if (n > 0) minor += int64_t(FloorDiv(__int128(2) * i * min_d + n, __int128(2) * n));
    const int64_t major = maj1 + step * i;
    if (x_major) Plot(s, major, minor, s.colour);
    else Plot(s, minor, major, s.colour);
  }
}

int CharSize(const DeviceState& s) { return std::clamp(s.text.charsize, 1, 10); }

// Keeps the text written on the active page for the displays that draw it as characters (a
// run written again at the same place replaces the old one where it writes over its letters;
// a label that only writes in the leading spaces of another stays beside it).
void RecordRun(DeviceState& s, int x, int y, bool vertical, int size, std::string_view text) {
  if (text.empty()) return;
  std::vector<TextRun>& runs = s.runs[s.active];
  auto over = [&](const TextRun& r) {
    if (r.x != x || r.y != y || r.vertical != vertical) return false;
    const std::size_t n = std::min(r.text.size(), text.size());
    for (std::size_t k = 0; k < n; ++k)
      if (r.text[k] != ' ' && text[k] != ' ') return true;
    return r.text.find_first_not_of(' ') == std::string::npos || text.find_first_not_of(' ') == std::string_view::npos;
  };
  std::erase_if(runs, over);
  if (runs.size() >= kMaxRuns) runs.erase(runs.begin());
  runs.push_back(TextRun{x, y, vertical, size, s.colour & 15, std::string(text)});
}

// Writes text at (x, y) with the justification. In the text's own frame "along" is the
// reading direction and "across" points down the glyph; horizontally along = +x, across = +y;
// vertically (rotated a quarter turn counter-clockwise, reading upwards) along = -y,
// across = +x, so the glyph's top faces left.
void DrawText(DeviceState& s, int x, int y, std::string_view text) {
  const int64_t size = CharSize(s);
  const int64_t width = int64_t(text.size()) * 8 * size;
  const int64_t height = 8 * size;
  int64_t along0 = 0;  // offset of the first pixel along, from the current point
  // Three characters at size 1 are 24 pixels wide, so centred text starts 12 pixels before the
  // given point.
  if (s.text.horiz == CenterText) along0 = -width / 2;
  else if (s.text.horiz == RightText) along0 = -width;
  int64_t across0 = 0;  // offset of the glyph's top row across
  // Puts the bottom row of the glyph cell on the given coordinate: at size 1 the top row lies 7
  // pixels before it.
  if (s.text.vert == BottomText) across0 = -(height - 1);
  else if (s.text.vert == 1) across0 = -height / 2;  // centred
  const bool vertical = s.text.direction == VertDir;
  // The stored origin already includes the justification, so GlyphDots and CharStillShown can
  // place the characters without the text settings, which may have changed since. Along runs
  // towards -y in vertical text, hence the subtraction.
  RecordRun(s, vertical ? ClampToInt(int64_t(x) + across0) : ClampToInt(int64_t(x) + along0),
            vertical ? ClampToInt(int64_t(y) - along0) : ClampToInt(int64_t(y) + across0), vertical,
            int(size), text);
  for (std::size_t k = 0; k < text.size(); ++k) {
    // The cast keeps characters above 127 from becoming negative indices where char is signed.
    const uint8_t* g = fontdata::kGlyph8x8[uint8_t(text[k])];
    for (int r = 0; r < 8; ++r) {
      if (!g[r]) continue;
      for (int c = 0; c < 8; ++c) {
        if (!(g[r] >> (7 - c) & 1)) continue;
        // Each set bit of the glyph becomes a square of size by size pixels.
        for (int64_t sr = 0; sr < size; ++sr)
          for (int64_t sc = 0; sc < size; ++sc) {
            const int64_t along = along0 + int64_t(k) * 8 * size + c * size + sc;
            const int64_t across = across0 + r * size + sr;
            if (vertical) Plot(s, int64_t(x) + across, int64_t(y) - along, s.colour);
            else Plot(s, int64_t(x) + along, int64_t(y) + across, s.colour);
          }
      }
    }
  }
}

// Leaves in_graphics, the result code and the injected failures alone; InitGraph sets the first
// two itself.
void ResetDrawingState(DeviceState& s) {
  for (auto& p : s.pages) std::fill(p.begin(), p.end(), uint8_t(0));
  for (auto& r : s.runs) r.clear();
  s.active = s.visual = 0;
  s.colour = 15;
  s.bk_colour = 0;
  s.line_style = SolidLn;
  s.line_pattern = kSolidPattern;
  s.cp_x = s.cp_y = 0;
  s.text = TextSettings{};
}

}  // namespace

// The mode reported here is not one InitGraph takes: passing 9 and 2 straight on gives
// grInvalidMode. Callers pass kVGAMed, or kDetect as the driver.
void DetectGraph(int& driver, int& mode) {
  driver = kVGA;
  mode = 2;
  State().result = grOk;
}

// A refused call returns before the reset, so the pages, the drawing state and in_graphics stay as
// they were.
void InitGraph(int& driver, int& mode, std::string_view /*path*/) {
  DeviceState& s = State();
  // An injected failure is used up by one call, so a retry goes through the normal checks.
  if (s.fail_init) {
    s.fail_init = false;
    s.result = grNotDetected;
    return;
  }
  if (driver == kDetect) {
    driver = kVGA;
    mode = kVGAMed;
  }
  if (driver != kVGA && driver != 3) {
    s.result = grNotDetected;
    return;
  }
  if (mode != kVGAMed) {
    s.result = grInvalidMode;
    return;
  }
  // The pages are cleared and in_graphics is set before the platform layer is told, so what it
  // shows is the new, empty screen.
  ResetDrawingState(s);
  s.in_graphics = true;
  s.result = grOk;
  plat::detail::EnteredGraphics();  // shows the new mode
}

int GraphResult() {
  DeviceState& s = State();
  int r = s.result;
  s.result = grOk;
  return r;
}

int RegisterDriver() {
  DeviceState& s = State();
  if (s.fail_register) {
    s.fail_register = false;
    s.result = grInvalidDriver;
    return grInvalidDriver;
  }
  s.result = grOk;
  return 0;
}

// Calling this outside graphics mode does nothing. The pages and drawing state survive until the
// next InitGraph.
void CloseGraph() {
  DeviceState& s = State();
  if (!s.in_graphics) return;
  s.in_graphics = false;
  plat::detail::LeftGraphics();  // shows the text screen again
}

bool InGraphics() { return State().in_graphics; }

int GetMaxX() { return kWidth - 1; }
int GetMaxY() { return kHeight - 1; }

void MoveTo(int x, int y) {
  State().cp_x = x;
  State().cp_y = y;
}

void MoveRel(int dx, int dy) {
  DeviceState& s = State();
  s.cp_x = ClampToInt(int64_t(s.cp_x) + dx);
  s.cp_y = ClampToInt(int64_t(s.cp_y) + dy);
}

int GetX() { return State().cp_x; }
int GetY() { return State().cp_y; }

void Line(int x1, int y1, int x2, int y2) { DrawLine(State(), x1, y1, x2, y2); }

void LineTo(int x, int y) {
  DeviceState& s = State();
  DrawLine(s, s.cp_x, s.cp_y, x, y);
  s.cp_x = x;
  s.cp_y = y;
}

// The sides run round in a circuit, and the line pattern starts afresh at the first corner of
// each. Corners are plotted by two sides, which does no harm because Plot overwrites.
void Rectangle(int x1, int y1, int x2, int y2) {
  DeviceState& s = State();
  DrawLine(s, x1, y1, x2, y1);
  DrawLine(s, x2, y1, x2, y2);
  DrawLine(s, x2, y2, x1, y2);
  DrawLine(s, x1, y2, x1, y1);
}

void PutPixel(int x, int y, int colour) { Plot(State(), x, y, colour); }

int GetPixel(int x, int y) {
  const DeviceState& s = State();
  if (!OnScreen(x, y)) return 0;
  return s.pages[s.active][std::size_t(y) * kWidth + std::size_t(x)];
}

// The pattern argument counts for UserBitLn alone; the other styles bring their own.
void SetLineStyle(int style, unsigned pattern, int /*thickness*/) {
  DeviceState& s = State();
  s.line_style = style;
  if (style == DottedLn) s.line_pattern = kDottedPattern;
  else if (style == UserBitLn) s.line_pattern = pattern & 0xFFFF;
  else s.line_pattern = kSolidPattern;
}

void SetColor(int colour) { State().colour = colour & 15; }
int GetColor() { return State().colour; }
void SetBkColor(int colour) { State().bk_colour = colour & 15; }
int GetBkColor() { return State().bk_colour; }

void GetTextSettings(TextSettings& ts) { ts = State().text; }

void SetTextStyle(int font, int direction, int charsize) {
  TextSettings& t = State().text;
  t.font = font;
  t.direction = direction == VertDir ? VertDir : HorizDir;
  t.charsize = std::clamp(charsize, 1, 10);
}

void SetTextJustify(int horiz, int vert) {
  TextSettings& t = State().text;
  // The clamps depend on the constants running from 0 to 2. A vertical value of 1 has no named
  // constant but passes, and DrawText centres on it.
  t.horiz = std::clamp(horiz, LeftText, RightText);
  t.vert = std::clamp(vert, BottomText, TopText);
}

int TextWidth(std::string_view s) {
  return ClampToInt(int64_t(s.size()) * 8 * CharSize(State()));
}

int TextHeight(std::string_view) { return 8 * CharSize(State()); }

void OutText(std::string_view text) {
  DeviceState& s = State();
  DrawText(s, s.cp_x, s.cp_y, text);
  // Vertical, centred and right-justified text leaves the current point where it was, so a second
  // call would write over the first.
  if (s.text.direction == HorizDir && s.text.horiz == LeftText)
    s.cp_x = ClampToInt(int64_t(s.cp_x) + int64_t(text.size()) * 8 * CharSize(s));
}

void OutTextXY(int x, int y, std::string_view text) { DrawText(State(), x, y, text); }

// A page out of range is ignored. Nothing is presented here, so a picture can be built on the
// hidden page and shown with SetVisualPage.
void SetActivePage(int page) {
  if (page >= 0 && page < kPages) State().active = page;
}

void SetVisualPage(int page) {
  if (page < 0 || page >= kPages) return;
  State().visual = page;
  PresentNow();  // every flip is shown (an animation is paced by the display)
}

int ActivePage() { return State().active; }
int VisualPage() { return State().visual; }

// The text runs go together with the pixels, or displays that draw text as characters would be
// offered text already erased. Colour, line style and text settings stay.
void ClearDevice() {
  DeviceState& s = State();
  std::fill(s.pages[s.active].begin(), s.pages[s.active].end(), uint8_t(0));
  s.runs[s.active].clear();
  s.cp_x = s.cp_y = 0;
}

void ClearViewPort() { ClearDevice(); }

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  // Corners may come in any order and both count: (0, 0) to (639, 349) needs 640 * 350 + 4 =
  // 224004 bytes.
  const int64_t w = (x2 > x1 ? int64_t(x2) - x1 : int64_t(x1) - x2) + 1;
  const int64_t h = (y2 > y1 ? int64_t(y2) - y1 : int64_t(y1) - y2) + 1;
  if (w > 0xFFFF || h > 0xFFFF) return 0;  // beyond what the header can describe
  return kImageHeader + std::size_t(w) * std::size_t(h);
}

// The buffer must have room for ImageSize bytes of the same corners. Nothing is written, not even
// the header, when that size is 0.
void GetImage(int x1, int y1, int x2, int y2, void* buffer) {
  if (!buffer || ImageSize(x1, y1, x2, y2) == 0) return;
  const DeviceState& s = State();
  const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  const uint16_t w = uint16_t(std::max(x1, x2) - left + 1), h = uint16_t(std::max(y1, y2) - top + 1);
  uint8_t* out = static_cast<uint8_t*>(buffer);
  const uint8_t header[kImageHeader] = {uint8_t(w & 0xFF), uint8_t(w >> 8), uint8_t(h & 0xFF), uint8_t(h >> 8)};
  std::memcpy(out, header, kImageHeader);
  out += kImageHeader;
  for (int64_t r = 0; r < h; ++r)
    for (int64_t c = 0; c < w; ++c) {
      // Pixels off the screen are stored as 0 rather than left out, so the data always matches the
      // size in the header.
      const int64_t x = left + c, y = top + r;
      *out++ = OnScreen(x, y) ? s.pages[s.active][std::size_t(y) * kWidth + std::size_t(x)] : 0;
    }
}

void PutImage(int x, int y, const void* buffer, int op) {
  if (!buffer) return;
  DeviceState& s = State();
  const uint8_t* in = static_cast<const uint8_t*>(buffer);
  // The shift binds tighter than the or: bytes 128 and 2 give 128 + 512 = 640. These sizes are
  // taken from the buffer itself, so it must hold an image laid out as GetImage writes it.
  const int64_t w = in[0] | in[1] << 8, h = in[2] | in[3] << 8;
  in += kImageHeader;
  uint8_t* page = s.pages[s.active].data();
  // only the rows and columns that fall on the screen
  const int64_t c0 = std::max<int64_t>(0, -int64_t(x)), c1 = std::min<int64_t>(w, kWidth - int64_t(x));
  // An image 50 rows high at y = -10 uses its rows 10 to 49; at y = 340 it uses rows 0 to 9. An
  // image wholly outside gives an empty range.
  const int64_t r0 = std::max<int64_t>(0, -int64_t(y)), r1 = std::min<int64_t>(h, kHeight - int64_t(y));
  for (int64_t r = r0; r < r1; ++r)
    for (int64_t c = c0; c < c1; ++c) {
      const uint8_t v = in[r * w + c] & 15;
      uint8_t& p = page[std::size_t(y + r) * kWidth + std::size_t(x + c)];
      switch (op) {
        // Putting the same image twice at the same place restores what was there: 12 ^ 5 = 9 and 9
        // ^ 5 = 12.
        case XorPut: p = uint8_t((p ^ v) & 15); break;
        case OrPut: p = uint8_t((p | v) & 15); break;
        case AndPut: p = uint8_t(p & v); break;
        // Ignores the page and writes the complement within 4 bits: 5 becomes 10.
        case NotPut: p = uint8_t(~v & 15); break;
        default: p = v; break;
      }
    }
}

// The pages are never resized once allocated, so the pointer stays good and later drawing shows
// through it. A page out of range is moved to the nearest valid one.
const uint8_t* PagePixels(int page) {
  return State().pages[std::clamp(page, 0, kPages - 1)].data();
}

uint32_t PaletteRGB(int colour) {
  static constexpr uint32_t kRGB[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return kRGB[colour & 15];
}

// The stored pixels keep index 0, so a new background colour needs no redrawing of the page.
uint32_t ShownRGB(int index) {
  return (index & 15) == 0 ? PaletteRGB(State().bk_colour) : PaletteRGB(index);
}

void InjectRegisterFailure(bool on) { State().fail_register = on; }
void InjectInitFailure(bool on) { State().fail_init = on; }

const uint8_t* Glyph8x8(uint8_t ch) { return fontdata::kGlyph8x8[ch]; }

// Refers to the live list: writing text on the page or clearing it changes what the caller holds.
const std::vector<TextRun>& TextRuns(int page) { return State().runs[std::clamp(page, 0, kPages - 1)]; }

// The centre is set even when the answer is false. A character with any dot off the screen does
// not count as shown.
bool CharStillShown(int page_no, const TextRun& run, std::size_t k, int& cx, int& cy) {
  const int64_t size = std::clamp(run.size, 1, 10);
  const int64_t along = int64_t(k) * 8 * size;
  // the character's centre, and each of its glyph's pixels
  cx = ClampToInt(run.vertical ? run.x + 4 * size : run.x + along + 4 * size);
  cy = ClampToInt(run.vertical ? run.y - along - 4 * size : run.y + 4 * size);
  if (k >= run.text.size()) return false;
  const std::vector<uint8_t>* page = &State().pages[std::clamp(page_no, 0, kPages - 1)];
  bool any = false;
  // Tests one pixel per dot, so at larger sizes drawing over the rest of a dot's square goes
  // unnoticed.
  for (const auto& [px, py] : GlyphDots(run, k)) {
    if (!OnScreen(px, py)) return false;
    if ((*page)[std::size_t(py) * kWidth + std::size_t(px)] != run.colour) return false;
    any = true;
  }
  // A glyph without dots leaves nothing to compare; it counts as shown only for a space.
  return any || run.text[k] == ' ';
}

// Uses the same mapping from glyph to page as DrawText, and the two must change together or
// CharStillShown would look at the wrong pixels.
std::vector<std::pair<int, int>> GlyphDots(const TextRun& run, std::size_t k) {
  std::vector<std::pair<int, int>> dots;
  if (k >= run.text.size()) return dots;
  const int64_t size = std::clamp(run.size, 1, 10);
  const int64_t along = int64_t(k) * 8 * size;
  const uint8_t* g = fontdata::kGlyph8x8[uint8_t(run.text[k])];
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      if (!(g[r] >> (7 - c) & 1)) continue;
      // At size 3, column 2 of character 1 lies 24 + 6 = 30 pixels along.
      const int64_t a = along + c * size, across = r * size;  // the glyph's top-left pixel of this dot
      const int64_t px = run.vertical ? run.x + across : run.x + a;
      const int64_t py = run.vertical ? run.y - a : run.y + across;
      dots.emplace_back(ClampToInt(px), ClampToInt(py));
    }
  return dots;
}
const uint8_t* Glyph8x16(uint8_t ch) { return fontdata::kGlyph8x16[ch]; }

}  // namespace gfx
