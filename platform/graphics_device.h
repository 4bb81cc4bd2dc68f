// The software graphics device: our stand-in for the PC graphics interface and its EGA/VGA
// driver. Two pages of 640x350 pixels in 16 colours (palette indices), an 8x8 bitmap font
// written horizontally or vertically (reading upwards), line styles, a current point, and
// image capture with exclusive-or put. The visible page is what the backends show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPages = 2;

// Driver numbers as reported by detection.
constexpr int kDetect = 0;
constexpr int kVGA = 9;
constexpr int kVGAMed = 1;  // mode 1 of the VGA driver: 640x350, 16 colours, two pages

// Result codes (GraphResult).
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidMode = -10;

void DetectGraph(int& driver, int& mode);  // reports VGA (9) and its high mode (2)
// Enters graphics mode; driver 0 detects. Sets GraphResult. Both pages cleared to colour 0,
// active and visible page 0, colour 15, background 0, solid lines, horizontal text left/top,
// current point (0, 0). The mouse's driver coordinates become pixels.
// Driver 0 detects and becomes VGA mode 1; VGA or EGA (3) take mode 1 only (grInvalidMode
// otherwise); other drivers give grNotDetected. The driver is built in: registration is not
// needed first, and the path is not used.
void InitGraph(int& driver, int& mode, std::string_view path);
int GraphResult();  // result of the last operation that sets it; reading clears it to grOk
int RegisterDriver();  // registers the built-in driver; >= 0 ok, negative on error
void CloseGraph();     // leaves graphics mode (the text screen is shown again)
bool InGraphics();

int GetMaxX();  // 639
int GetMaxY();  // 349

// Current point.
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();

// Drawing in the current colour, line style and active page. Off-screen pixels are dropped.
void Line(int x1, int y1, int x2, int y2);  // both end pixels drawn
void LineTo(int x, int y);                  // from the current point; moves it
void Rectangle(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // of the active page; 0 outside

constexpr int SolidLn = 0;
constexpr int DottedLn = 1;
constexpr int UserBitLn = 4;  // the pattern given to SetLineStyle
// Line patterns: pixel i of a line (counted from its first end, 0-based) is drawn when bit
// (i mod 16) of the pattern is set. Dotted is two pixels on, two off, starting with the end.
constexpr unsigned kSolidPattern = 0xFFFF;
constexpr unsigned kDottedPattern = 0x3333;
// Styles other than these draw solid. Lines are one pixel wide whatever the thickness.
void SetLineStyle(int style, unsigned pattern, int thickness);

void SetColor(int colour);
int GetColor();
// Background colour: palette index 0 is shown as this colour (so drawing in 0 erases).
void SetBkColor(int colour);
int GetBkColor();

// Text: 8x8 font; direction 0 horizontal, 1 vertical (reads upwards); size 1.
constexpr int HorizDir = 0;
constexpr int VertDir = 1;
constexpr int LeftText = 0, CenterText = 1, RightText = 2;
constexpr int BottomText = 0, TopText = 2;
struct TextSettings {
  int font = 0, direction = HorizDir, charsize = 1, horiz = LeftText, vert = TopText;
};
void GetTextSettings(TextSettings& ts);
void SetTextStyle(int font, int direction, int charsize);
void SetTextJustify(int horiz, int vert);
int TextWidth(std::string_view s);   // 8 per character (horizontal)
int TextHeight(std::string_view s);  // 8
// Writes at the current point with the justification; horizontal left-justified text
// advances the current point by its width.
void OutText(std::string_view s);
void OutTextXY(int x, int y, std::string_view s);

// Pages.
void SetActivePage(int page);
void SetVisualPage(int page);
int ActivePage();
int VisualPage();
void ClearDevice();    // the active page cleared to 0, current point (0, 0)
void ClearViewPort();  // the active page cleared to 0, current point (0, 0)

// Images: a header of width and height then one byte per pixel.
std::size_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* buffer);
constexpr int CopyPut = 0;
constexpr int XorPut = 1;
constexpr int OrPut = 2;
constexpr int AndPut = 3;
constexpr int NotPut = 4;
constexpr std::size_t kImageHeader = 4;  // width, height: 16 bits each, little-endian
void PutImage(int x, int y, const void* buffer, int op);  // clipped at the screen edges

// Read access for the backends and tests: palette index per pixel, row by row.
const uint8_t* PagePixels(int page);
// The 16 standard colours as 0xRRGGBB.
uint32_t PaletteRGB(int colour);
// The colour a pixel of this palette index shows as: index 0 shows the background colour.
uint32_t ShownRGB(int index);

// The text written on a page (OutText, OutTextXY) since it was last cleared, for the displays
// that show pictures coarsely (the terminal) and draw that text as characters instead. (x, y)
// is the top-left pixel of the first glyph in its own frame (for vertical text the glyph's
// top faces left and the text reads upwards from y).
struct TextRun {
  int x = 0, y = 0;
  bool vertical = false;
  int size = 1;
  int colour = 15;
  std::string text;
};
const std::vector<TextRun>& TextRuns(int page);
// Whether character k of a run (one of TextRuns(page)) still stands on the page, every dot of
// its glyph in the run's colour (nothing has drawn over it since), and its centre pixel.
bool CharStillShown(int page, const TextRun& run, std::size_t k, int& cx, int& cy);
// The pixels of the dots of character k's glyph (the top-left pixel of each, at sizes above 1),
// on the page or not.
std::vector<std::pair<int, int>> GlyphDots(const TextRun& run, std::size_t k);

// Writes the visible page as a PNG picture (the headless dump); false on failure.
bool WriteVisiblePagePNG(const char* path);

// Tests: make the next RegisterDriver or InitGraph fail.
void InjectRegisterFailure(bool on);
void InjectInitFailure(bool on);

// The 8x8 glyph of a code page 437 character: 8 rows, bit 7 the leftmost pixel.
const uint8_t* Glyph8x8(uint8_t ch);
// The 8x16 glyph of the text screen (the window backend): 16 rows, bit 7 the leftmost pixel.
const uint8_t* Glyph8x16(uint8_t ch);

}  // namespace gfx
