// The graphics layer on the headless machine: start-up, graphics mode, current points,
// drawing primitives and a whole framed plot, checked by pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/glib4.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace {

using namespace glib4;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string TextScreen() {
  const uint8_t* vm = plat::VideoMemory();
  std::string s;
  for (int r = 0; r < plat::kTextRows; ++r) {
    for (int c = 0; c < plat::kTextCols; ++c) s += char(vm[(r * plat::kTextCols + c) * 2]);
    s += '\n';
  }
  return s;
}

int Pixel(int x, int y) { return gfx::GetPixel(x, y); }

int CountPixels() {
  int n = 0;
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) n += Pixel(x, y) != 0;
  return n;
}

// Any pixel of the colour within `radius` of (x, y).
bool Near(int x, int y, int radius, int colour = 1) {
  for (int yy = y - radius; yy <= y + radius; ++yy)
    for (int xx = x - radius; xx <= x + radius; ++xx)
      if (Pixel(xx, yy) == colour) return true;
  return false;
}

std::vector<uint8_t> ActivePage() {
  const uint8_t* p = gfx::PagePixels(gfx::ActivePage());
  return std::vector<uint8_t>(p, p + gfx::kWidth * gfx::kHeight);
}

// ---------------------------------------------------------------- start-up

TEST(Glib4StartUp, WaitingKey) {
  const struct {
    const char* script;
    bool report;
    int left_key;  // the key still waiting afterwards, -1 none
  } cases[] = {
      {"keys g\nwait 1000\nkey x\n", true, 'x'},
      {"keys G\nwait 1000\nkey x\n", true, 'x'},
      {"keys q\n", false, -1},
      {"key F1\n", false, -1},  // an extended key: both of its bytes are taken
      {"", false, -1},
  };
  for (const auto& c : cases) {
    backend::InstallHeadlessForTest(c.script);
    plat::ClrScr();
    Glib = Glib4State{};
    Glib.GridOn = true;
    Glib.ClipOn = false;
    Glib.StatusText = "old";
    GLIB4Init();
    const std::string screen = TextScreen();
    EXPECT_NE(screen.find("Press \"G\" to get report on graphics hardware"), std::string::npos)
        << c.script;
    const bool shown = screen.find("Detected driver/mode= 9/ 2") != std::string::npos;
    EXPECT_EQ(shown, c.report) << c.script << screen;
    if (c.report) {
      for (const char* line : {"Drivers: 1=CGA, 2=MCGA, 3=EGA, 4=EGA64, 5=EGAMono",
                               "6=Detect, 7=HercMono, 8=ATT400, 9=VGA, 10=PC3270", "Press a key..."})
        EXPECT_NE(screen.find(line), std::string::npos) << line;
      EXPECT_EQ(screen.find("only one page"), std::string::npos);
    }
    if (c.left_key >= 0) {
      ASSERT_TRUE(plat::KeyPressed()) << c.script;
      EXPECT_EQ(plat::ReadKey(), char(c.left_key)) << c.script;
    } else {
      EXPECT_FALSE(plat::KeyPressed()) << c.script;
    }
    EXPECT_FALSE(Glib.GridOn);
    EXPECT_TRUE(Glib.ClipOn);
    EXPECT_EQ(Glib.StatusText, "");
  }
}

// Standard output of the child goes to its standard error, where the death test reads it.
void FatalChild(bool register_fails) {
  backend::InstallHeadlessForTest("");
  dup2(2, 1);
  plat::AddExitHandler([] { std::fputs("[exit handler ran]", stderr); });
  Glib = Glib4State{};
  if (register_fails) {
    gfx::InjectRegisterFailure(true);
    GLIB4Init();
  } else {
    gfx::InjectInitFailure(true);
    OpenGraphics();
  }
  std::fputs("[went on]", stderr);
}

TEST(Glib4StartUpDeathTest, RegistrationFailureEndsWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FatalChild(true), ::testing::ExitedWithCode(0),
              "Error registering BGI in GLIB4\n.*\\[exit handler ran\\]$");
}

TEST(Glib4StartUpDeathTest, InitFailureEndsWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // the code follows at once, no line end
  EXPECT_EXIT(FatalChild(false), ::testing::ExitedWithCode(0),
              "Error initialising graphics\\. ErrorCode -2\\[exit handler ran\\]$");
}

// ---------------------------------------------------------------- graphics mode

class Glib4Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::InstallHeadlessForTest("");
    plat::SetVideoMode(7);
    Glib = Glib4State{};
    OpenGraphics();
  }
  void TearDown() override {
    if (gfx::InGraphics()) CloseGraphics();
  }
  // The frame of SetFrame(10, 10, 110, 90) (46, 502, 314, 35) with one world unit per pixel:
  // world (x, y) is pixel (46 + x, 314 - y).
  void PixelWorld() {
    SetFrame(10, 10, 110, 90);
    SetWorld(0, 0, 456, 279);
    ClearPage();
  }
};

TEST_F(Glib4Screen, OpenAndCloseGraphics) {
  EXPECT_TRUE(gfx::InGraphics());
  EXPECT_EQ(Glib.PenX, 0);
  EXPECT_EQ(Glib.PenY, 349);
  EXPECT_DOUBLE_EQ(Glib.PageScaleX, 639.0 / 140.0);
  EXPECT_DOUBLE_EQ(Glib.PageScaleY, 3.49);
  EXPECT_EQ(gfx::GetBkColor(), 15);
  EXPECT_EQ(gfx::GetColor(), 1);
  gfx::TextSettings ts;
  gfx::GetTextSettings(ts);
  EXPECT_EQ(ts.horiz, gfx::LeftText);
  EXPECT_EQ(ts.vert, gfx::BottomText);
  EXPECT_EQ(gfx::ActivePage(), 0);
  EXPECT_EQ(gfx::VisualPage(), 0);

  // What the layer keeps survives leaving and entering graphics mode again.
  Glib.GridOn = true;
  Glib.ClipOn = false;
  SetFrame(10, 10, 110, 90);
  SetWorld(0, 0, 10, 10);
  ShowStatus("kept");
  CloseGraphics();
  EXPECT_FALSE(gfx::InGraphics());
  EXPECT_EQ(plat::VideoMode(), 7);  // the text mode the program started in
  OpenGraphics();
  EXPECT_TRUE(Glib.GridOn);
  EXPECT_FALSE(Glib.ClipOn);
  EXPECT_EQ(Glib.StatusText, "kept");
  EXPECT_EQ(Glib.FrameLeft, 46);
  EXPECT_DOUBLE_EQ(Glib.ScaleX, 45.6);
}

TEST_F(Glib4Screen, FrameBorderAndPages) {
  gfx::MoveTo(7, 9);
  SetFrame(10, 10, 110, 90);
  for (const auto& [x, y] : {std::pair{46, 35}, {502, 35}, {46, 314}, {502, 314}, {200, 35}, {46, 200}})
    EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
  EXPECT_EQ(Pixel(45, 200), 0);
  EXPECT_EQ(Pixel(47, 200), 0);
  EXPECT_EQ(gfx::GetX(), 7);  // neither current point moves
  EXPECT_EQ(gfx::GetY(), 9);
  EXPECT_EQ(Glib.PenX, 0);

  SetActive(1);
  EXPECT_EQ(CountPixels(), 0);
  PlotPix(3, 3);
  SetVisual(1);
  EXPECT_EQ(gfx::VisualPage(), 1);
  SetActive(0);
  EXPECT_EQ(Pixel(3, 3), 0);
  EXPECT_EQ(Pixel(46, 35), 1);
  MovePage(10, 10);
  ClearPage();
  EXPECT_EQ(CountPixels(), 0);
  EXPECT_EQ(gfx::GetX(), 0);
  EXPECT_EQ(gfx::GetY(), 0);
  EXPECT_EQ(Glib.PenX, 46);  // the pen stays
  EXPECT_EQ(Glib.PenY, 314);
}

TEST_F(Glib4Screen, TwoCurrentPoints) {
  PixelWorld();
  MovePage(10, 10);
  EXPECT_EQ(Glib.PenX, 46);
  EXPECT_EQ(Glib.PenY, 314);
  EXPECT_EQ(gfx::GetX(), 46);
  EXPECT_EQ(gfx::GetY(), 314);
  GText("AB");
  EXPECT_EQ(Glib.PenX, 62);
  EXPECT_EQ(Glib.PenY, 314);
  EXPECT_EQ(gfx::GetX(), 62);

  // LineW starts at the pen, not at the device's point, and leaves both at its end.
  MoveW(100, 100);
  PMoveTo(300, 60);
  LineW(200, 100);
  EXPECT_EQ(Pixel(146, 214), 1);
  EXPECT_EQ(Pixel(246, 214), 1);
  EXPECT_EQ(Pixel(300, 60), 0);
  EXPECT_EQ(Glib.PenX, 246);
  EXPECT_EQ(gfx::GetX(), 246);
  EXPECT_EQ(gfx::GetY(), 214);

  // PlotW: always colour 1, the pen moves, the device's point does not.
  SetPen(2);
  PlotW(10, 10);
  EXPECT_EQ(Pixel(56, 304), 1);
  EXPECT_EQ(Glib.PenX, 56);
  EXPECT_EQ(gfx::GetX(), 246);
  // PLine moves neither point.
  PLine(60, 60, 80, 60);
  EXPECT_EQ(Pixel(70, 60), 2);
  EXPECT_EQ(gfx::GetX(), 246);
  EXPECT_EQ(Glib.PenX, 56);
}

TEST_F(Glib4Screen, NonFiniteWorldPointsDrawNothing) {
  PixelWorld();
  MoveW(10, 10);
  LineW(kNaN, 50);
  MoveW(kInf, 3);
  LineW(100, 100);  // from a point that was not there: only a move
  PlotW(-kInf, 0);
  CrossW(kNaN, 5, 1);
  EXPECT_EQ(CountPixels(), 0);
  LineW(120, 100);  // still only a move: the marker's point was lost too
  EXPECT_EQ(CountPixels(), 0);
  LineW(130, 100);  // the pen is good again
  EXPECT_EQ(Pixel(166, 214), 1);
  EXPECT_EQ(Pixel(176, 214), 1);

  // A pen placed in page units after a lost point draws again.
  ClearPage();
  LineW(kNaN, 0);
  MovePage(20, 20);  // pixel (91, 279)
  LineW(100, 100);   // pixel (146, 214)
  EXPECT_EQ(Pixel(91, 279), 1);
  EXPECT_EQ(Pixel(146, 214), 1);
}

TEST_F(Glib4Screen, ArcStepsAtTheFiftyPixelBoundary) {
  PixelWorld();
  const double cx = 228, cy = 140;
  const struct {
    double r;
    bool coarse;
  } cases[] = {{49, true}, {49.4, true}, {49.5, false} /* rounds to 50 */, {50, false}, {-50, false}};
  for (const auto& c : cases) {
    ClearPage();
    CircleW(cx, cy, c.r);
    // On the circle halfway between the coarse vertices at 0 and 1 rad; on the chord between them.
    const int on_x = int(std::lround(46 + cx + c.r * std::cos(0.5)));
    const int on_y = int(std::lround(314 - cy - c.r * std::sin(0.5)));
    const int chord_x = int(std::lround(46 + cx + c.r * std::cos(0.5) * std::cos(0.5)));
    const int chord_y = int(std::lround(314 - cy - c.r * std::cos(0.5) * std::sin(0.5)));
    EXPECT_EQ(Near(on_x, on_y, c.coarse ? 2 : 1), !c.coarse) << c.r;
    EXPECT_EQ(Near(chord_x, chord_y, 1), c.coarse) << c.r;
    // The vertex at 1 rad lies on the circle either way (0.15 * 7 is not 1, but close).
    EXPECT_TRUE(Near(int(std::lround(46 + cx + c.r * std::cos(1.0))),
                     int(std::lround(314 - cy - c.r * std::sin(1.0))), 1))
        << c.r;
  }
}

TEST_F(Glib4Screen, ArcAnglesInEitherOrder) {
  PixelWorld();
  ArcW(228, 140, 60, 1, 3);
  const std::vector<uint8_t> forward = ActivePage();
  const uint16_t pen_x = Glib.PenX, pen_y = Glib.PenY;
  uint16_t ex, ey;
  WorldToScreen(228 + 60 * std::cos(3.0), 140 + 60 * std::sin(3.0), ex, ey);
  EXPECT_EQ(pen_x, ex);
  EXPECT_EQ(pen_y, ey);
  ClearPage();
  ArcW(228, 140, 60, 3, 1);
  EXPECT_EQ(ActivePage(), forward);
  EXPECT_EQ(Glib.PenX, pen_x);
  EXPECT_EQ(Glib.PenY, pen_y);
  EXPECT_GT(CountPixels(), 100);

  // Equal angles: a single chord of length zero.
  ClearPage();
  ArcW(228, 140, 60, 2, 2);
  EXPECT_EQ(CountPixels(), 1);
}

TEST_F(Glib4Screen, ArcsThatCannotBeDrawnEnd) {
  PixelWorld();
  ArcW(kNaN, 140, 60, 0, 1);
  ArcW(228, 140, kInf, 0, 1);
  ArcW(228, 140, 60, 0, kInf);
  ArcW(228, 140, 60, -kInf, kNaN);
  EXPECT_EQ(CountPixels(), 0);
  // Spans no loop could walk in steps end anyway, on the point at the larger angle.
  ArcW(228, 140, 60, 0, 1e300);
  ArcW(228, 140, 60, 1e17, 1e17 + 100);
  uint16_t ex, ey;
  WorldToScreen(228 + 60 * std::cos(1e17 + 100), 140 + 60 * std::sin(1e17 + 100), ex, ey);
  EXPECT_EQ(Glib.PenX, ex);
  EXPECT_EQ(Glib.PenY, ey);
}

TEST_F(Glib4Screen, CrossFitsOnTheScreenOrIsNotDrawn) {
  PixelWorld();
  // Size 1: 5 by 3 pixels each way; Size 2: 9 by 7.
  CrossW(100, 100, 1);
  for (const auto& [x, y] : {std::pair{141, 211}, {151, 217}, {151, 211}, {141, 217}, {146, 214}})
    EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
  EXPECT_EQ(Pixel(140, 210), 0);
  EXPECT_EQ(Glib.PenX, 146);
  EXPECT_EQ(gfx::GetX(), 146);
  EXPECT_EQ(gfx::GetY(), 214);
  CrossW(300, 100, 2);
  EXPECT_EQ(Pixel(346 - 9, 214 - 7), 1);
  EXPECT_EQ(Pixel(346 + 9, 214 + 7), 1);
  EXPECT_EQ(Pixel(346 + 10, 214 + 8), 0);

  // Near the screen's left edge (clipping off): 5 pixels from it fits, 4 does not.
  Glib.ClipOn = false;
  ClearPage();
  CrossW(-42, 140, 1);  // pixel x 4
  EXPECT_EQ(CountPixels(), 0);
  CrossW(-41, 140, 1);  // pixel x 5
  EXPECT_EQ(Pixel(0, 171), 1);
  EXPECT_EQ(Pixel(10, 177), 1);
  // and near the bottom: 3 pixels from it fits
  ClearPage();
  CrossW(100, 314 - 347, 1);  // pixel y 347
  EXPECT_EQ(CountPixels(), 0);
  CrossW(100, 314 - 346, 1);  // pixel y 346
  EXPECT_EQ(Pixel(151, 349), 1);

  // On the screen but outside the frame, clipping on: nothing inside the frame or beyond its
  // edge lines is drawn. Beside the left edge the diagonals' lines meet the edge line within
  // the frame's height, and those points (on the border itself) are all that is drawn.
  Glib.ClipOn = true;
  ClearPage();
  CrossW(-26, 314 - 340, 1);  // pixel (20, 340): below and left of the frame
  EXPECT_EQ(CountPixels(), 0);
  CrossW(-26, 214, 1);  // pixel (20, 100)
  int off_border = 0;
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x)
      if (Pixel(x, y) && x != 46) ++off_border;
  EXPECT_EQ(off_border, 0);
  EXPECT_EQ(Pixel(46, 115), 1);
  EXPECT_EQ(Pixel(46, 85), 1);
}

TEST_F(Glib4Screen, StatusLine) {
  SetPen(4);
  ShowStatus("Hello");
  EXPECT_EQ(Glib.StatusText, "Hello");
  EXPECT_EQ(gfx::GetX(), 40);
  EXPECT_EQ(gfx::GetY(), 349);
  bool hello = false;
  for (int y = 342; y <= 349; ++y)
    for (int x = 32; x < 40; ++x) hello |= Pixel(x, y) == 4;
  EXPECT_TRUE(hello);
  ShowStatus("x");
  EXPECT_EQ(Glib.StatusText, "x");
  EXPECT_EQ(gfx::GetColor(), 4);
  EXPECT_EQ(gfx::GetX(), 8);
  int rest = 0, first = 0;
  for (int y = 330; y <= 349; ++y)
    for (int x = 0; x < 48; ++x) {
      if (x >= 8) rest += Pixel(x, y) != 0;
      else first += Pixel(x, y) == 4;
    }
  EXPECT_EQ(rest, 0);  // the old text is gone
  EXPECT_GT(first, 0);
  EXPECT_EQ(Glib.PenX, 0);  // the pen does not move
  ShowStatus(std::string(300, 'y'));
  EXPECT_EQ(Glib.StatusText.size(), 255u);
}

TEST_F(Glib4Screen, AxisTicksLabelsAndGrid) {
  SetFrame(10, 10, 110, 90);
  SetWorld(0, 0, 10, 10);
  ClearPage();
  DrawAxis(false, "");
  // ticks at 2, 4, ..., 10: pixel x 46 + rnd(t * 45.6), 8 pixels up from the bottom edge
  for (int t = 2; t <= 10; t += 2) {
    const int x = 46 + int(Rnd(t * 45.6));
    EXPECT_EQ(Pixel(x, 310), 1) << t;
    EXPECT_EQ(Pixel(x, 306), 1) << t;
    EXPECT_EQ(Pixel(x, 300), 0) << t;  // no grid
    EXPECT_TRUE(Near(x, 314 + 7, 4)) << t;  // its label below
  }
  EXPECT_EQ(Pixel(46, 310), 0);  // no tick at 0
  EXPECT_FALSE(Near(46, 314 + 7, 2));
  EXPECT_EQ(Glib.PenX, gfx::GetX());
  EXPECT_EQ(Glib.PenY, gfx::GetY());

  ClearPage();
  SetGrid(true);
  DrawAxis(true, "");
  // y ticks at 2..10: pixel y 314 + rnd(t * -27.9), pointing right; dotted grid across
  for (int t = 2; t <= 10; t += 2) {
    const int y = 314 + int(Rnd(t * -27.9));
    EXPECT_EQ(Pixel(50, y), 1) << t;
    int set = 0;
    for (int x = 60; x < 500; ++x) set += Pixel(x, y) != 0;
    EXPECT_GT(set, 50) << t;   // a grid line ...
    EXPECT_LT(set, 400) << t;  // ... that is dotted
  }
  gfx::TextSettings ts;
  gfx::GetTextSettings(ts);
  EXPECT_EQ(ts.direction, gfx::HorizDir);

  // A window with no width draws no ticks and ends.
  ClearPage();
  Glib.WorldX2 = Glib.WorldX1;
  DrawAxis(false, "");
  EXPECT_EQ(CountPixels(), 0);
}

// Both axes with titles and grid, against the same picture drawn directly on the device from
// the figures worked out by hand: ticks 8 pixels long into the frame, x labels centred under
// their ticks standing 10 pixels below the frame, y labels written upwards from half their
// length below the tick and a tenth of their length left of the frame, titles 19 pixels out,
// grid lines dotted from each tick's foot; no tick beside the frame (-1.5 lies outside the range).
TEST_F(Glib4Screen, AxesDrawExactlyTheirTicksLabelsTitlesAndGrid) {
  SetFrame(10, 10, 110, 90);           // 46, 502, 314, 35
  SetWorld(-2, -1.375, 2, 3.125);      // 114 and -62 pixels per unit
  SetGrid(true);
  DrawAxis(false, "Crank angle");
  EXPECT_EQ(Glib.PenX, 318);  // after the title, with the device's point
  EXPECT_EQ(Glib.PenY, 333);
  EXPECT_EQ(gfx::GetX(), 318);
  DrawAxis(true, "Pressure");
  EXPECT_EQ(Glib.PenX, 27);  // upward text leaves the device's point where it began
  EXPECT_EQ(Glib.PenY, 206);
  gfx::TextSettings ts;
  gfx::GetTextSettings(ts);
  EXPECT_EQ(ts.direction, gfx::HorizDir);
  EXPECT_EQ(gfx::GetColor(), 1);

  SetActive(1);
  ClearPage();
  gfx::SetLineStyle(gfx::SolidLn, 0, 0);
  gfx::Rectangle(46, 35, 502, 314);
  const auto dotted = [](int x1, int y1, int x2, int y2) {
    gfx::SetLineStyle(gfx::DottedLn, 0, 0);
    gfx::Line(x1, y1, x2, y2);
    gfx::SetLineStyle(gfx::SolidLn, 0, 0);
  };
  const auto text = [](int x, int y, const char* s) {
    gfx::MoveTo(x, y);
    gfx::OutText(s);
  };
  const struct {
    int px;
    const char* label;
  } xs[] = {{46, "-2.0"}, {103, "-1.5"}, {160, "-1.0"}, {217, "-0.5"}, {274, "0.0"},
            {331, "0.5"}, {388, "1.0"},  {445, "1.5"},  {502, "2.0"}};
  for (const auto& t : xs) {
    gfx::Line(t.px, 314, t.px, 306);
    dotted(t.px, 314, t.px, 35);
    text(t.px - int(std::strlen(t.label)) * 4, 324, t.label);
  }
  text(230, 333, "Crank angle");
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  const struct {
    int py;
    const char* label;
  } ys[] = {{291, "-1.0"}, {260, "-0.5"}, {229, "0.0"}, {198, "0.5"},
            {167, "1.0"},  {136, "1.5"},  {105, "2.0"},  {74, "2.5"},  {43, "3.0"}};
  for (const auto& t : ys) {
    gfx::Line(46, t.py, 54, t.py);
    dotted(46, t.py, 502, t.py);
    const int len = int(std::strlen(t.label));
    text(len == 4 ? 43 : 44, t.py + len * 4, t.label);
  }
  text(27, 206, "Pressure");
  gfx::SetTextStyle(0, gfx::HorizDir, 1);

  const uint8_t* drawn = gfx::PagePixels(0);
  const uint8_t* want = gfx::PagePixels(1);
  int differ = 0, first = -1;
  for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i)
    if (drawn[i] != want[i]) {
      ++differ;
      if (first < 0) first = i;
    }
  EXPECT_EQ(differ, 0) << "first at (" << first % gfx::kWidth << "," << first / gfx::kWidth << ")";
  EXPECT_GT(CountPixels(), 2000);  // page 1 holds the whole picture
}

// A framed plot with both axes, titles, grid, clipped lines, an arc, a circle and markers.
TEST_F(Glib4Screen, FramedPlot) {
  SetFrame(20, 12, 135, 97);
  SetWorld(-2, -1.3, 11, 6.1);
  SetGrid(true);
  DrawAxis(false, "Crank angle");
  DrawAxis(true, "Pressure");
  SetPen(4);
  MoveW(-2.5, -1.6);  // a line entering through the bottom edge and leaving through the right
  LineW(11.4, 6.3);
  SetPen(2);
  CircleW(5, 2, 1.5);
  ArcW(0, 0, 4, 0, std::numbers::pi / 2);
  SetPen(1);
  for (double x = 0; x <= 10; x += 2) CrossW(x, 0.3 * x, 1);
  ShowStatus("Framed plot");
  ASSERT_TRUE(gfx::WriteVisiblePagePNG(VALVEGEAR_BUILD_DIR "/glib4_framed_plot.png"));

  const int left = Glib.FrameLeft, right = Glib.FrameRight, top = Glib.FrameTop,
            bottom = Glib.FrameBottom;
  EXPECT_EQ(Pixel(left, top), 1);
  EXPECT_EQ(Pixel(right, bottom), 1);
  uint16_t sx, sy;
  // The red line inside the frame, not beyond it (both of its ends are on the screen).
  const auto on_line = [](double x) { return -1.6 + (x + 2.5) * 7.9 / 13.9; };
  WorldToScreen(4, on_line(4), sx, sy);
  EXPECT_TRUE(Near(sx, sy, 1, 4));
  WorldToScreen(-2.3, on_line(-2.3), sx, sy);
  EXPECT_LT(sx, left);
  EXPECT_FALSE(Near(sx, sy, 3, 4));
  WorldToScreen(11.3, on_line(11.3), sx, sy);
  EXPECT_GT(sx, right);
  EXPECT_FALSE(Near(sx, sy, 3, 4));
  // The circle's rightmost point, in green.
  WorldToScreen(6.5, 2, sx, sy);
  EXPECT_TRUE(Near(sx, sy, 1, 2));
  // A marker at (4, 1.2).
  WorldToScreen(4, 1.2, sx, sy);
  EXPECT_EQ(Pixel(sx - 5, sy - 3), 1);
  EXPECT_EQ(Pixel(sx + 5, sy + 3), 1);
  // The x tick at 0 with its dotted grid line, and the y tick at 0.
  WorldToScreen(0, -1.3, sx, sy);
  EXPECT_EQ(Pixel(sx, bottom - 4), 1);
  int grid = 0;
  for (int y = top + 1; y < bottom - 8; ++y) grid += Pixel(sx, y) != 0;
  EXPECT_GT(grid, 20);
  EXPECT_LT(grid, bottom - 8 - top - 20);
  WorldToScreen(-2, 0, sx, sy);
  EXPECT_EQ(Pixel(left + 4, sy), 1);
  // Titles: below the x axis, left of the y axis.
  int title_x = 0, title_y = 0;
  for (int y = bottom + 12; y < bottom + 22; ++y)
    for (int x = (left + right) / 2 - 40; x < (left + right) / 2 + 40; ++x) title_x += Pixel(x, y) != 0;
  for (int y = (top + bottom) / 2 - 30; y < (top + bottom) / 2 + 30; ++y)
    for (int x = left - 22; x < left - 10; ++x) title_y += Pixel(x, y) != 0;
  EXPECT_GT(title_x, 30);
  EXPECT_GT(title_y, 30);
  // The status line.
  EXPECT_TRUE(Near(20, 345, 4));
}

}  // namespace
