// GLIB4: the graphics layer every simulator draws through.
//
// It sits on the software graphics device (platform/graphics_device.h) and works with three
// coordinate systems:
//   pixels       (0,0) top left, x right to MaxX, y down to MaxY (639 x 349);
//   page units   the whole screen is 140 x 100, origin bottom left, y up;
//   world units  a world window (WorldX1..WorldX2 by WorldY1..WorldY2) mapped linearly onto the
//                frame, a rectangle placed in page units.
// Two current points exist: the layer's own pen (PenX, PenY), which the world drawing uses, and
// the device's current point, where text is written. Each operation says which it moves.
//
// Pixel positions are rounded to the nearest integer, an exact half going to the even neighbour.
// Non-finite world coordinates draw nothing (see MoveW, LineW, ArcW).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glib4 {

// ---------------------------------------------------------------- module state
struct Glib4State {
  bool ClipOn = true;      // clip lines to the frame
  std::string StatusText;  // text now shown on the status line (at most 255 characters)
  double ScaleX = 1.0, ScaleY = -1.0;  // pixels per world unit (ScaleY negative: world y is up)
  double OriginX = 0.0, OriginY = 0.0;  // world point at (FrameLeft, FrameBottom)
  double PageScaleX = 639.0 / 140.0, PageScaleY = 349.0 / 100.0;  // pixels per page unit
  uint16_t FrameLeft = 0, FrameRight = 639, FrameBottom = 349, FrameTop = 0;  // pixels
  uint16_t PenX = 0, PenY = 349;  // the layer's own current point in pixels
  double WorldX1 = 0.0, WorldY1 = 0.0, WorldX2 = 1.0, WorldY2 = 1.0;  // the world window
  bool GridOn = false;  // axes draw dotted grid lines

  // Layer-internal.
  bool PenLost = false;  // the last world point was not finite: the next LineW only moves
  int StartVideoMode = -1;  // text mode when the program started (-1: not yet known)
};
extern Glib4State Glib;

// ---------------------------------------------------------------- start-up, modes, mappings
void GLIB4Init();     // start-up: report offer, defaults, driver registration (text mode)
void GraphReport();   // hardware report on standard output
void OpenGraphics();  // enter graphics mode; page scales, pen, justification, colours
void CloseGraphics(); // leave graphics mode and restore the start-up text mode

uint16_t MaxX();
uint16_t MaxY();

// Nearest integer, an exact half to the even neighbour; non-finite values are returned as is.
double Rnd(double v);

void PageToScreen(double X, double Y, uint16_t& SX, uint16_t& SY);
void SetFrame(double X1, double Y1, double X2, double Y2);
// A world window of zero width or height is widened symmetrically (by a tenth of the value,
// or by 1 about zero); a window with a non-finite limit or span keeps the previous window,
// mapped onto the current frame.
void SetWorld(double X1, double Y1, double X2, double Y2);
void WorldToScreen(double X, double Y, uint16_t& SX, uint16_t& SY);
void ScreenToWorld(uint16_t SX, uint16_t SY, double& X, double& Y);
void MovePage(uint16_t X, uint16_t Y);

void SetActive(int Page);
void SetVisual(int Page);
void ClearPage();
void ShowStatus(std::string_view S);

// ---------------------------------------------------------------- pixel wrappers
void PMoveTo(int16_t X, int16_t Y);
void PMoveRel(int16_t DX, int16_t DY);
void PlotPix(uint16_t X, uint16_t Y);
void PLine(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);
void DrawSeg(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);
void ClearScreen();
int TextW(std::string_view S);
int TextH(std::string_view S);

// Clips a pixel segment to the frame in place; true when the segment is to be drawn.
bool ClipLine(int16_t& X1, int16_t& Y1, int16_t& X2, int16_t& Y2);

// ---------------------------------------------------------------- styles and pens
void SetStyle(int Style);  // 0 solid, 1 dotted
void SetPen(int Colour);
void SetTextDir(int16_t Angle);  // 0 horizontal, 90 vertical (reads upwards)
void SetGrid(bool On);

// ---------------------------------------------------------------- text and numbers
void GText(std::string_view S);
// X as plat::FormatFixed writes it (fixed point, right-aligned in Width columns, a zero never
// signed), cut to at most 20 characters.
std::string GRealText(double X, int16_t Width, int16_t Decimals);
void GReal(double X, int16_t Width, int16_t Decimals);

// ---------------------------------------------------------------- world drawing
void PlotW(double X, double Y);
void MoveW(double X, double Y);
void LineW(double X, double Y);
void ArcW(double CX, double CY, double R, double A1, double A2);
void CircleW(double CX, double CY, double R);
void CrossW(double X, double Y, uint16_t Size);

// ---------------------------------------------------------------- axes
// The tick rule of an axis from lo to hi: spacing, label decimals and the tick positions, every
// one of them within the range (FirstTick itself may lie outside it).
struct AxisTicks {
  double tick = 0.0;   // spacing (0 when the range has no ticks)
  int dec = 0;         // label decimals
  std::vector<double> positions;
};
double FirstTick(double lo, double hi, double tick);
AxisTicks TickRule(double lo, double hi);
void DrawAxis(bool Vertical, std::string_view Title);

}  // namespace glib4
