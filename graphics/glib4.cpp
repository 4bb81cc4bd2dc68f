// GLIB4: start-up, coordinate mappings, drawing primitives and axes on the graphics device.
#include "graphics/glib4.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/format.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace glib4 {

Glib4State Glib;

namespace {

constexpr std::size_t kStatusMax = 255;  // the status line holds at most this many characters
constexpr std::size_t kGRealMax = 20;    // GReal keeps at most this many characters
constexpr int kMaxArcChords = 10000;     // pass limit of one arc
constexpr int kMaxTicks = 1000;          // pass limit of one axis

// A double pixel value to 0..max, clamped in double first; NaN goes to 0.
uint16_t ToPixel(double v, int max) {
  if (std::isnan(v) || v < 0.0) return 0;
  if (v > static_cast<double>(max)) return static_cast<uint16_t>(max);
  return static_cast<uint16_t>(static_cast<int>(v));
}

int Code(int lo, int v, int hi) { return v < lo ? -1 : (v > hi ? 1 : 0); }

// v clamped to -32767..32767, then truncated toward zero.
int Cut(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -32767.0, 32767.0);
  return static_cast<int>(std::trunc(v));
}

int Sat16(int v) { return std::clamp(v, -32768, 32767); }

// A pixel offset as a signed 16-bit number, clamped in double first; NaN goes to 0.
int16_t Off16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int16_t>(static_cast<int>(std::clamp(v, -32768.0, 32767.0)));
}

// Places the layer's own current point; a placed pen is found again after a lost one.
void PlacePen(uint16_t x, uint16_t y) {
  Glib.PenX = x;
  Glib.PenY = y;
  Glib.PenLost = false;
}

// Takes the layer's pen to a world point. A point that is not finite leaves the pen where it
// was and marks it lost (false): nothing is drawn from or to it.
bool PenToWorld(double X, double Y) {
  if (!std::isfinite(X) || !std::isfinite(Y)) {
    Glib.PenLost = true;
    return false;
  }
  uint16_t sx, sy;
  WorldToScreen(X, Y, sx, sy);
  PlacePen(sx, sy);
  return true;
}

// A relative line from the device's current point, which moves to its end.
void LineRel(int dx, int dy) { gfx::LineTo(gfx::GetX() + dx, gfx::GetY() + dy); }

// A zero span [a, a] is widened symmetrically: by a tenth of |a|, or by 1 about zero (or where
// a tenth would not separate the ends).
void WidenZeroSpan(double& a, double& b) {
  if (a != b) return;
  double h = std::fabs(a) * 0.1;
  if (!(a - h < a + h)) h = 1.0;
  const double c = a;
  a = c - h;
  b = c + h;
}

}  // namespace

// ---------------------------------------------------------------- start-up and modes

void GLIB4Init() {
  if (Glib.StartVideoMode < 0) Glib.StartVideoMode = plat::VideoMode();
  plat::StdOutLn("Press \"G\" to get report on graphics hardware");
  plat::Delay(400);
  Glib.StatusText.clear();
  Glib.GridOn = false;
  Glib.ClipOn = true;
  if (plat::KeyPressed()) {
    const char c = plat::ReadKey();
    if (c == 0) {
      // An extended key: its scan code follows; take it too, so no stray key is left.
      if (plat::KeyPressed()) plat::ReadKey();
    } else if (c == 'G' || c == 'g') {
      GraphReport();
    }
  }
  if (gfx::RegisterDriver() < 0) {
    plat::StdOutLn("Error registering BGI in GLIB4");
    plat::Halt(0);
  }
}

void GraphReport() {
  int driver = gfx::kDetect, mode = 0;
  gfx::DetectGraph(driver, mode);
  const int code = gfx::GraphResult();
  if (code != 0)
    plat::StdOutLn("Error " + plat::FormatFixed(code, 3, 0) + " while detecting graphics hardware.");
  plat::StdOutLn("Detected driver/mode=" + plat::FormatFixed(driver, 2, 0) + "/" +
                 plat::FormatFixed(mode, 2, 0));
  plat::StdOutLn("Drivers: 1=CGA, 2=MCGA, 3=EGA, 4=EGA64, 5=EGAMono");
  plat::StdOutLn("6=Detect, 7=HercMono, 8=ATT400, 9=VGA, 10=PC3270");
  if (driver == 1 || driver == 2 || driver == 4 || driver == 8) {
    plat::StdOutLn("Your driver has only one page. This");
    plat::StdOutLn("will not affect the simulator, but the movie may blink.");
  }
  plat::StdOutLn("Press a key...");
  while (!plat::KeyPressed()) {
  }
}

void OpenGraphics() {
  if (Glib.StartVideoMode < 0) Glib.StartVideoMode = plat::VideoMode();
  int driver = gfx::kDetect, mode = 0;
  gfx::DetectGraph(driver, mode);
  if (driver == gfx::kVGA) mode = gfx::kVGAMed;
  gfx::InitGraph(driver, mode, "");
  const int code = gfx::GraphResult();
  if (code != 0) {
    plat::StdOut("Error initialising graphics. ErrorCode " + std::to_string(code));
    plat::Halt(0);
  }
  PlacePen(0, MaxY());
  Glib.PageScaleX = static_cast<double>(MaxX()) / 140.0;
  Glib.PageScaleY = static_cast<double>(MaxY()) / 100.0;
  gfx::SetTextJustify(gfx::LeftText, gfx::BottomText);
  gfx::SetBkColor(15);
  gfx::SetColor(1);
}

void CloseGraphics() {
  gfx::CloseGraph();
  plat::SetVideoMode(Glib.StartVideoMode < 0 ? 3 : Glib.StartVideoMode);
}

uint16_t MaxX() { return static_cast<uint16_t>(gfx::GetMaxX()); }
uint16_t MaxY() { return static_cast<uint16_t>(gfx::GetMaxY()); }

// ---------------------------------------------------------------- mappings

double Rnd(double v) {
  if (!std::isfinite(v)) return v;
  const double f = std::floor(v);
  const double d = v - f;
  if (d < 0.5) return f;
  if (d > 0.5) return f + 1.0;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

void PageToScreen(double X, double Y, uint16_t& SX, uint16_t& SY) {
  SX = ToPixel(Rnd(X * Glib.PageScaleX), MaxX());
  SY = ToPixel(static_cast<double>(MaxY()) - Rnd(Y * Glib.PageScaleY), MaxY());
}

void SetFrame(double X1, double Y1, double X2, double Y2) {
  PageToScreen(X1, Y1, Glib.FrameLeft, Glib.FrameBottom);
  PageToScreen(X2, Y2, Glib.FrameRight, Glib.FrameTop);
  const int x = gfx::GetX(), y = gfx::GetY();
  gfx::Rectangle(Glib.FrameLeft, Glib.FrameTop, Glib.FrameRight, Glib.FrameBottom);
  gfx::MoveTo(x, y);
}

void SetWorld(double X1, double Y1, double X2, double Y2) {
  WidenZeroSpan(X1, X2);
  WidenZeroSpan(Y1, Y2);
  const double wx = X2 - X1, wy = Y2 - Y1;
  if (!std::isfinite(wx) || !std::isfinite(wy)) {
    // Not a usable window: keep the one there was, mapped onto the current frame.
    X1 = Glib.WorldX1;
    Y1 = Glib.WorldY1;
    X2 = Glib.WorldX2;
    Y2 = Glib.WorldY2;
  }
  Glib.WorldX1 = X1;
  Glib.WorldY1 = Y1;
  Glib.WorldX2 = X2;
  Glib.WorldY2 = Y2;
  Glib.ScaleX = (static_cast<double>(Glib.FrameRight) - Glib.FrameLeft) / (X2 - X1);
  Glib.ScaleY = (static_cast<double>(Glib.FrameTop) - Glib.FrameBottom) / (Y2 - Y1);
  Glib.OriginX = X1;
  Glib.OriginY = Y1;
}

void WorldToScreen(double X, double Y, uint16_t& SX, uint16_t& SY) {
  SX = ToPixel(Glib.FrameLeft + Rnd((X - Glib.OriginX) * Glib.ScaleX), MaxX());
  SY = ToPixel(Glib.FrameBottom + Rnd((Y - Glib.OriginY) * Glib.ScaleY), MaxY());
}

void ScreenToWorld(uint16_t SX, uint16_t SY, double& X, double& Y) {
  // A frame of zero width or height has no scale there: the origin is the answer.
  const double dx = static_cast<double>(SX) - Glib.FrameLeft;
  const double dy = static_cast<double>(SY) - Glib.FrameBottom;
  X = (Glib.ScaleX != 0.0 ? dx / Glib.ScaleX : 0.0) + Glib.OriginX;
  Y = (Glib.ScaleY != 0.0 ? dy / Glib.ScaleY : 0.0) + Glib.OriginY;
}

void MovePage(uint16_t X, uint16_t Y) {
  uint16_t sx, sy;
  PageToScreen(X, Y, sx, sy);
  PlacePen(sx, sy);
  gfx::MoveTo(Glib.PenX, Glib.PenY);
}

void SetActive(int Page) { gfx::SetActivePage(Page); }
void SetVisual(int Page) { gfx::SetVisualPage(Page); }
void ClearPage() { gfx::ClearViewPort(); }

void ShowStatus(std::string_view S) {
  const int colour = gfx::GetColor();
  gfx::MoveTo(0, MaxY());
  gfx::SetColor(0);
  gfx::OutText(Glib.StatusText);
  Glib.StatusText = std::string(S.substr(0, kStatusMax));
  gfx::SetColor(colour);
  gfx::MoveTo(0, MaxY());
  gfx::OutText(Glib.StatusText);
}

// ---------------------------------------------------------------- pixel wrappers

void PMoveTo(int16_t X, int16_t Y) { gfx::MoveTo(X, Y); }
void PMoveRel(int16_t DX, int16_t DY) { gfx::MoveRel(DX, DY); }
void PlotPix(uint16_t X, uint16_t Y) { gfx::PutPixel(X, Y, 1); }

void PLine(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) {
  int16_t x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
  if (!ClipLine(x1, y1, x2, y2)) return;
  const int x = gfx::GetX(), y = gfx::GetY();
  gfx::Line(x1, y1, x2, y2);
  gfx::MoveTo(x, y);
}

void DrawSeg(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) { PLine(X1, Y1, X2, Y2); }

void ClearScreen() { gfx::ClearDevice(); }
int TextW(std::string_view S) { return gfx::TextWidth(S); }
int TextH(std::string_view S) { return gfx::TextHeight(S); }

bool ClipLine(int16_t& X1, int16_t& Y1, int16_t& X2, int16_t& Y2) {
  if (!Glib.ClipOn) return true;
  const int le = Glib.FrameLeft, ri = Glib.FrameRight, to = Glib.FrameTop, bo = Glib.FrameBottom;
  int x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
  const int cx1 = Code(le, x1, ri), cx2 = Code(le, x2, ri);
  int cy1 = Code(to, y1, bo), cy2 = Code(to, y2, bo);
  if (cx1 == 0 && cy1 == 0 && cx2 == 0 && cy2 == 0) return true;

  // Each end beyond a side edge moves along the segment's line onto that edge's line.
  if (x1 != x2) {
    if (cx1 != 0) {
      const int e = cx1 < 0 ? le : ri;
      if (y2 != y1) y1 = Sat16(y1 + Cut(static_cast<double>(y2 - y1) / (x2 - x1) * (e - x1)));
      x1 = e;
    }
    if (cx2 != 0 && x1 != x2) {
      const int e = cx2 < 0 ? le : ri;
      if (y2 != y1) y2 = Sat16(y1 + Cut(static_cast<double>(y2 - y1) / (x2 - x1) * (e - x1)));
      x2 = e;
    }
    cy1 = Code(to, y1, bo);
    cy2 = Code(to, y2, bo);
  }
  // Then each end beyond the top or bottom onto that edge's line.
  if (y1 != y2) {
    if (cy1 != 0) {
      const int e = cy1 < 0 ? to : bo;
      if (x1 != x2) x1 = Sat16(x1 + Cut(static_cast<double>(x2 - x1) / (y2 - y1) * (e - y1)));
      y1 = e;
    }
    if (cy2 != 0) {
      const int e = cy2 < 0 ? to : bo;
      if (x1 != x2 && y2 != y1) x2 = Sat16(x1 + Cut(static_cast<double>(x2 - x1) / (y2 - y1) * (e - y1)));
      y2 = e;
    }
  }
  X1 = static_cast<int16_t>(x1);
  Y1 = static_cast<int16_t>(y1);
  X2 = static_cast<int16_t>(x2);
  Y2 = static_cast<int16_t>(y2);
  return Code(to, y1, bo) == 0 && Code(to, y2, bo) == 0 && Code(le, x1, ri) == 0 &&
         Code(le, x2, ri) == 0;
}

// ---------------------------------------------------------------- styles and pens

void SetStyle(int Style) { gfx::SetLineStyle(Style, 0, 0); }
void SetPen(int Colour) { gfx::SetColor(Colour); }

void SetTextDir(int16_t Angle) {
  gfx::TextSettings ts;
  gfx::GetTextSettings(ts);
  gfx::SetTextStyle(ts.font, (Angle / 90) % 2, ts.charsize);
}

void SetGrid(bool On) { Glib.GridOn = On; }

// ---------------------------------------------------------------- text and numbers

void GText(std::string_view S) {
  gfx::OutText(S);
  Glib.PenX = static_cast<uint16_t>(Glib.PenX + static_cast<unsigned>(TextW(S)));
}

std::string GRealText(double X, int16_t Width, int16_t Decimals) {
  std::string s = plat::FormatFixed(X, Width, Decimals);
  if (s.size() > kGRealMax) s.resize(kGRealMax);
  return s;
}

void GReal(double X, int16_t Width, int16_t Decimals) { GText(GRealText(X, Width, Decimals)); }

// ---------------------------------------------------------------- world drawing

void PlotW(double X, double Y) {
  if (PenToWorld(X, Y)) PlotPix(Glib.PenX, Glib.PenY);
}

void MoveW(double X, double Y) {
  if (PenToWorld(X, Y)) PMoveTo(Glib.PenX, Glib.PenY);
}

void LineW(double X, double Y) {
  // A segment from a point that was not finite is not drawn: the pen only moves.
  const bool from_pen = !Glib.PenLost;
  const uint16_t x0 = Glib.PenX, y0 = Glib.PenY;
  if (!PenToWorld(X, Y)) return;
  if (from_pen) DrawSeg(x0, y0, Glib.PenX, Glib.PenY);
  PMoveTo(Glib.PenX, Glib.PenY);
}

void ArcW(double CX, double CY, double R, double A1, double A2) {
  if (!std::isfinite(CX) || !std::isfinite(CY) || !std::isfinite(R) || !std::isfinite(A1) ||
      !std::isfinite(A2)) {
    Glib.PenLost = true;
    return;
  }
  // The radius in whole pixels picks the step. A negative product counts as large; so does a
  // radius beyond the 16-bit range, which is not wrapped round to a small number.
  const double n = Rnd(R * Glib.ScaleX);
  const double step = (n >= 0.0 && n < 50.0) ? 1.0 : 0.15;
  const double lo = std::min(A1, A2), hi = std::max(A1, A2);
  double t = lo;
  MoveW(CX + R * std::cos(t), CY + R * std::sin(t));
  for (int pass = 0;; ++pass) {
    if (pass >= kMaxArcChords) {
      t = hi;  // an absurdly long arc: the last chord goes straight to its end
    } else {
      t += step;
      if (t > hi) t = hi;
    }
    LineW(CX + R * std::cos(t), CY + R * std::sin(t));
    if (t == hi) break;
  }
}

void CircleW(double CX, double CY, double R) { ArcW(CX, CY, R, 0.0, 6.283185307179586); }

void CrossW(double X, double Y, uint16_t Size) {
  MoveW(X, Y);
  if (Glib.PenLost) return;
  const int dx = static_cast<int>(std::clamp(Rnd(Size * Glib.PageScaleX), 0.0, 65535.0));
  const int dy = static_cast<int>(std::clamp(Rnd(Size * Glib.PageScaleY), 0.0, 65535.0));
  const int px = Glib.PenX, py = Glib.PenY;
  if (px < dx || MaxX() - dx < px || py < dy || MaxY() - dy < py) return;
  PLine(px - dx, py - dy, px + dx, py + dy);
  PLine(px + dx, py - dy, px - dx, py + dy);
}

// ---------------------------------------------------------------- axes

double FirstTick(double lo, double hi, double tick) {
  const bool up = hi > lo;
  const double a = std::min(lo, hi), b = std::max(lo, hi);
  if (a < 0.0 && b > 0.0) {
    const double v = Rnd(std::fabs(lo) / tick) * tick;
    return up ? -v : v;
  }
  return (std::trunc(lo / tick) + 1.0) * tick;
}

AxisTicks TickRule(double lo, double hi) {
  AxisTicks r;
  const double s = std::fabs(hi - lo) / 5.0;
  if (!std::isfinite(s) || !(s > 0.0)) return r;  // no range, or none that can be ticked
  const double e = std::log(s) / std::log(10.0);
  const double te = std::trunc(e);
  int k;
  double m;
  if (e < 0.0) {
    k = static_cast<int>(te) - 1;
    m = (e - te) + 1.0;
  } else {
    k = static_cast<int>(te);
    m = e - te;
  }
  r.dec = k < 0 ? -k : 0;
  double f = 1.0;
  if (m > 0.2) f = 2.0;
  if (m > 0.5) f = 5.0;
  const double tick = k >= 0 ? f * std::pow(10.0, k) : f / std::pow(10.0, -k);
  if (!std::isfinite(tick) || !(tick > 0.0)) return r;
  r.tick = tick;
  if (!(std::fabs(hi - lo) > tick)) return r;
  const bool up = hi > lo;
  const double a = std::min(lo, hi), b = std::max(lo, hi);
  double t = FirstTick(lo, hi, tick);
  if (!std::isfinite(t)) return r;
  for (int pass = 0; pass < kMaxTicks; ++pass) {
    // The first tick may lie beyond lo (half a tick across zero, or beyond a falling axis's
    // start): a tick outside the range is not drawn, nor its grid line or label.
    if (t >= a && t <= b) r.positions.push_back(t);
    const double next = up ? t + tick : t - tick;
    if (next == t) break;  // the spacing is below the resolution of t here
    t = next;
    if (up ? t > hi : t < hi) break;
  }
  return r;
}

namespace {

// One tick mark at t, from the frame edge into the frame, and its grid line. The mark is drawn
// from the device's current point and is not clipped; the grid line starts at its foot.
void DrawTick(bool Vertical, double t) {
  const int h = TextH("A");
  if (!Vertical) {
    MoveW(t, Glib.WorldY1);
    LineRel(0, -h);
    if (Glib.GridOn) {
      SetStyle(1);
      LineW(t, Glib.WorldY2);
      SetStyle(0);
    }
  } else {
    MoveW(Glib.WorldX1, t);
    LineRel(h, 0);
    if (Glib.GridOn) {
      SetStyle(1);
      LineW(Glib.WorldX2, t);
      SetStyle(0);
    }
  }
}

// The number at t: centred under an x tick; written upwards, centred on a y tick.
void TickLabel(bool Vertical, double t, int dec) {
  const std::string S = plat::FormatFixed(t, 1, dec);
  const int w = TextW(S), h = TextH(S);
  if (!Vertical) {
    MoveW(t, Glib.WorldY1);
    PMoveRel(Off16(-(w / 2)), Off16(Rnd(1.2 * h)));
  } else {
    MoveW(Glib.WorldX1, t);
    PMoveRel(Off16(Rnd(-0.1 * w)), Off16(w / 2));
  }
  GText(S);
}

// The title, centred on the middle of the axis, 2.4 text heights outside the frame.
void AxisTitle(bool Vertical, std::string_view Title) {
  const int w = TextW(Title), h = TextH(Title);
  if (!Vertical) {
    MoveW((Glib.WorldX2 - Glib.WorldX1) / 2 + Glib.WorldX1, Glib.WorldY1);
    PMoveRel(Off16(-(w / 2)), Off16(Rnd(2.4 * h)));
  } else {
    MoveW(Glib.WorldX1, (Glib.WorldY2 - Glib.WorldY1) / 2 + Glib.WorldY1);
    PMoveRel(Off16(-Rnd(2.4 * h)), Off16(w / 2));
  }
  GText(Title);
}

}  // namespace

void DrawAxis(bool Vertical, std::string_view Title) {
  double lo = Glib.WorldX1, hi = Glib.WorldX2;
  if (Vertical) {
    lo = Glib.WorldY1;
    hi = Glib.WorldY2;
    SetTextDir(90);
  }
  const AxisTicks ticks = TickRule(lo, hi);
  for (const double t : ticks.positions) {
    DrawTick(Vertical, t);
    TickLabel(Vertical, t, ticks.dec);
  }
  AxisTitle(Vertical, Title);
  SetTextDir(0);
  PlacePen(static_cast<uint16_t>(gfx::GetX()), static_cast<uint16_t>(gfx::GetY()));
}

}  // namespace glib4
