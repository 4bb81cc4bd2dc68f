// The graphics layer's arithmetic: rounding, page and world mappings, clipping, number
// formatting and the tick rule of the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graphics/glib4.h"
#include "platform/format.h"

namespace {

using namespace glib4;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The frame of SetFrame(10, 10, 110, 90) at 640 x 350 and the world 0..10 by 0..10 on it.
class Glib4Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    Glib = Glib4State{};
    SetFrame(10, 10, 110, 90);
    SetWorld(0, 0, 10, 10);
  }
};

TEST(Glib4Rnd, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v, want;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {159.75, 160}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(Rnd(c.v), c.want) << c.v;
}

TEST(Glib4Mapping, PageToScreenClampsToTheScreen) {
  Glib = Glib4State{};
  const struct {
    double x, y;
    int sx, sy;
  } cases[] = {{0, 0, 0, 349},         {140, 100, 639, 0},  {35, 25, 160, 262},
               {-5, 120, 0, 0},        {150, -3, 639, 349}, {1e300, -1e300, 639, 349},
               {-kInf, kInf, 0, 0},    {kNaN, kNaN, 0, 0}};
  for (const auto& c : cases) {
    uint16_t sx = 9999, sy = 9999;
    PageToScreen(c.x, c.y, sx, sy);
    EXPECT_EQ(sx, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(sy, c.sy) << c.x << "," << c.y;
  }
}

TEST_F(Glib4Frame, FrameScalesAndWorldMapping) {
  EXPECT_EQ(Glib.FrameLeft, 46);
  EXPECT_EQ(Glib.FrameRight, 502);
  EXPECT_EQ(Glib.FrameBottom, 314);
  EXPECT_EQ(Glib.FrameTop, 35);
  EXPECT_DOUBLE_EQ(Glib.ScaleX, 45.6);
  EXPECT_DOUBLE_EQ(Glib.ScaleY, -27.9);
  const struct {
    double x, y;
    int sx, sy;
  } cases[] = {{2.5, 2.5, 160, 244}, {-100, 0, 0, 314}, {0, 0, 46, 314}, {10, 10, 502, 35},
               // outside the frame but on the screen: the true pixel, not the frame edge
               {-0.5, 11, 23, 7},
               {1e308, -1e308, 639, 349}};
  for (const auto& c : cases) {
    uint16_t sx, sy;
    WorldToScreen(c.x, c.y, sx, sy);
    EXPECT_EQ(sx, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(sy, c.sy) << c.x << "," << c.y;
  }
  double x = 1, y = 1;
  ScreenToWorld(46, 314, x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  ScreenToWorld(502, 35, x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 10);
}

TEST_F(Glib4Frame, WorldPixelsRoundHalvesToEven) {
  // 456 pixels over 912 units and -279 over 558: exactly half a pixel per unit.
  SetWorld(0, 0, 912, 558);
  EXPECT_EQ(Glib.ScaleX, 0.5);
  EXPECT_EQ(Glib.ScaleY, -0.5);
  const struct {
    double v;
    int sx, sy;
  } cases[] = {{1, 46, 314}, {3, 48, 312}, {5, 48, 312}, {7, 50, 310}};
  for (const auto& c : cases) {
    uint16_t sx, sy;
    WorldToScreen(c.v, c.v, sx, sy);
    EXPECT_EQ(sx, c.sx) << c.v;
    EXPECT_EQ(sy, c.sy) << c.v;
  }
}

TEST_F(Glib4Frame, ZeroSpanWindowIsWidenedSymmetrically) {
  SetWorld(5, 0, 5, 0);
  EXPECT_DOUBLE_EQ(Glib.WorldX1, 4.5);
  EXPECT_DOUBLE_EQ(Glib.WorldX2, 5.5);
  EXPECT_DOUBLE_EQ(Glib.WorldY1, -1);
  EXPECT_DOUBLE_EQ(Glib.WorldY2, 1);
  EXPECT_TRUE(std::isfinite(Glib.ScaleX) && Glib.ScaleX > 0);
  EXPECT_TRUE(std::isfinite(Glib.ScaleY) && Glib.ScaleY < 0);
  uint16_t sx, sy;
  WorldToScreen(5, 0, sx, sy);  // the value sits in the middle of the frame
  EXPECT_EQ(sx, 274);
  EXPECT_EQ(sy, 174);
  double x, y;
  ScreenToWorld(100, 100, x, y);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  // the widened window has ticks
  EXPECT_FALSE(TickRule(Glib.WorldX1, Glib.WorldX2).positions.empty());

  // A window that cannot be used keeps the previous one.
  SetWorld(0, 0, 10, 10);
  SetWorld(kNaN, 0, 1, kInf);
  EXPECT_EQ(Glib.WorldX1, 0);
  EXPECT_EQ(Glib.WorldX2, 10);
  EXPECT_EQ(Glib.WorldY2, 10);
  EXPECT_DOUBLE_EQ(Glib.ScaleX, 45.6);
  SetWorld(-1e308, 0, 1e308, 10);  // a span beyond the doubles
  EXPECT_EQ(Glib.WorldX1, 0);
  EXPECT_DOUBLE_EQ(Glib.ScaleX, 45.6);
}

TEST_F(Glib4Frame, MirroredWindowIsAllowed) {
  SetWorld(10, 0, 0, 10);
  EXPECT_DOUBLE_EQ(Glib.ScaleX, -45.6);
  uint16_t sx, sy;
  WorldToScreen(10, 0, sx, sy);
  EXPECT_EQ(sx, 46);
  WorldToScreen(0, 0, sx, sy);
  EXPECT_EQ(sx, 502);
}

TEST_F(Glib4Frame, ClipLineCases) {
  const struct {
    bool clip_on;
    int x1, y1, x2, y2;
    bool drawn;
    int cx1, cy1, cx2, cy2;
  } cases[] = {
      {true, 100, 100, 200, 200, true, 100, 100, 200, 200},  // inside: unchanged
      {true, 0, 100, 100, 100, true, 46, 100, 100, 100},     // left end onto the left edge
      {true, 0, 0, 600, 300, true, 70, 35, 502, 251},        // x pass, then y pass
      {true, 10, 50, 20, 60, true, 46, 86, 46, 86},          // wholly left: one point on the edge
      {true, 10, 20, 20, 10, false, 46, -16, 46, -16},       // meets the edge line above the frame
      {false, 0, 0, 600, 300, true, 0, 0, 600, 300},         // clipping off: unchanged
      {false, -5, 400, 700, -9, true, -5, 400, 700, -9},
      {true, 20, 340, 10, 330, false, 46, 366, 46, 366},     // below left: nothing
      // the extremes of the coordinates cut without overflow
      {true, -32768, -32768, 32767, 32767, true, 82, 35, 361, 314},
      {true, 300, -32768, 300, 32767, true, 300, 35, 300, 314},  // vertical through the frame
      {true, -32768, 200, 32767, 200, true, 46, 200, 502, 200},  // horizontal through it
  };
  for (const auto& c : cases) {
    Glib.ClipOn = c.clip_on;
    int16_t x1 = int16_t(c.x1), y1 = int16_t(c.y1), x2 = int16_t(c.x2), y2 = int16_t(c.y2);
    const bool drawn = ClipLine(x1, y1, x2, y2);
    std::string what = "(";
    what += std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" + std::to_string(c.x2) +
            "," + std::to_string(c.y2) + ")";
    EXPECT_EQ(drawn, c.drawn) << what;
    EXPECT_EQ(x1, c.cx1) << what;
    EXPECT_EQ(y1, c.cy1) << what;
    EXPECT_EQ(x2, c.cx2) << what;
    EXPECT_EQ(y2, c.cy2) << what;
  }
}

TEST(Glib4Format, FieldRules) {
  const struct {
    double x;
    int width, decimals;
    const char* want;
  } cases[] = {
      {3.14159, 8, 2, "    3.14"},
      {-2.5, 1, 1, "-2.5"},
      {123456.0, 3, 0, "123456"},  // wider when the number needs it
      {0.125, 1, 0, "0"},
      {-7, 5, 0, "   -7"},
      {2.0, 1, -3, "2"},           // no negative count of decimals
      {-0.0, 4, 1, " 0.0"},        // a zero is never signed
      {-0.04, 1, 1, "0.0"},
      {-1e-17, 1, 0, "0"},
      {-0.06, 1, 1, "-0.1"},
      {1e30, 1, 2, "10000000000000000198"},  // 20 characters kept
      {1.5, 30, 2, "                    "},
      {kNaN, 5, 2, "  NaN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GRealText(c.x, int16_t(c.width), int16_t(c.decimals)), c.want)
        << c.x << ":" << c.width << ":" << c.decimals;
  // labels keep their whole text
  EXPECT_EQ(plat::FormatFixed(1e30, 1, 0), "1000000000000000019884624838656");
}

TEST(Glib4Ticks, TickTables) {
  const struct {
    double lo, hi, tick;
    int dec;
    std::vector<double> ticks;
  } cases[] = {
      {0, 10, 2, 0, {2, 4, 6, 8, 10}},
      {-2, 11, 2, 0, {-2, 0, 2, 4, 6, 8, 10}},
      {-2, 7, 2, 0, {-2, 0, 2, 4, 6}},
      {-2, 2, 0.5, 1, {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2}},
      {0, 100, 20, 0, {20, 40, 60, 80, 100}},
      {0, 700, 100, 0, {100, 200, 300, 400, 500, 600, 700}},
      // the first tick lies outside the range and is left out
      {-1.3, 3, 0.5, 1, {-1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5, 3}},
      {10, 0, 2, 0, {10, 8, 6, 4, 2, 0}},
      {100, 0, 20, 0, {100, 80, 60, 40, 20, 0}},  // the right half of the valve position plot
      {1.3, -3, 0.5, 1, {1, 0.5, 0, -0.5, -1, -1.5, -2, -2.5, -3}},
      {-10, -1, 2, 0, {-8, -6, -4, -2}},
      {-9, -1, 2, 0, {-6, -4, -2}},  // a range below zero skips one multiple
      {0, 5000, 500, 0, {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}},
  };
  for (const auto& c : cases) {
    const AxisTicks r = TickRule(c.lo, c.hi);
    EXPECT_DOUBLE_EQ(r.tick, c.tick) << c.lo << ".." << c.hi;
    EXPECT_EQ(r.dec, c.dec) << c.lo << ".." << c.hi;
    ASSERT_EQ(r.positions.size(), c.ticks.size()) << c.lo << ".." << c.hi;
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
      EXPECT_NEAR(r.positions[i], c.ticks[i], 1e-12) << c.lo << ".." << c.hi << " #" << i;
  }
  EXPECT_EQ(FirstTick(-9, -1, 2), -6);
  EXPECT_EQ(FirstTick(0, 10, 2), 2);
  EXPECT_EQ(FirstTick(-1.3, 3, 0.5), -1.5);
  EXPECT_EQ(FirstTick(10, 0, 2), 12);
}

TEST(Glib4Ticks, DegenerateRangesEnd) {
  // A window a few ulps wide far from zero: the spacing is below the resolution there.
  const double lo = 1e10, hi = std::nextafter(std::nextafter(lo, 2e10), 2e10);
  const AxisTicks r = TickRule(lo, hi);
  EXPECT_GT(r.tick, 0);
  EXPECT_LE(r.positions.size(), 3u);
  const double lo2 = 1e17;  // here not even one tick adds
  const AxisTicks r2 = TickRule(lo2, std::nextafter(std::nextafter(lo2, 2e17), 2e17));
  EXPECT_LE(r2.positions.size(), 3u);
  // No range, no usable range: no ticks.
  EXPECT_TRUE(TickRule(3, 3).positions.empty());
  EXPECT_TRUE(TickRule(-1e308, 1e308).positions.empty());
  EXPECT_TRUE(TickRule(kNaN, 1).positions.empty());
  EXPECT_TRUE(TickRule(0, 5e-324).positions.empty());
}

TEST(Glib4Ticks, LabelsNeverShowASignedZero) {
  // (-0.01, 1): the first tick is the multiple nearest to lo on its side of zero, -0.
  // (-0.13, 0.3): adding 0.05 three times from -0.15 (outside the range, not drawn) lands a
  // hair below zero.
  const struct {
    double lo, hi;
    int zero_index;
    const char* label;
  } cases[] = {{-0.01, 1.0, 0, "0.0"}, {-0.13, 0.3, 2, "0.00"}};
  for (const auto& c : cases) {
    const AxisTicks r = TickRule(c.lo, c.hi);
    ASSERT_GT(r.positions.size(), std::size_t(c.zero_index));
    const double t = r.positions[std::size_t(c.zero_index)];
    EXPECT_TRUE(std::signbit(t)) << "the case must exercise a negative zero or near-zero";
    EXPECT_EQ(plat::FormatFixed(t, 1, r.dec), c.label) << c.lo << ".." << c.hi;
  }
}

}  // namespace
