// The software graphics device: lines, patterns, clipping, text, images, pages, colours, start.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"

namespace {

// Drives the graphics device through its public calls and checks the outcome in the raw page
// memory, where a byte holds one pixel's colour number. The fixture starts the device in VGA
// medium mode before a test and closes it afterwards, while the start-up test at the end opens and
// closes it itself. Many tests pair a look at expected pixels with a count of the non-zero ones on
// the page, so a stray pixel fails them as surely as a missing one. Colours and line styles
// persist between calls, so the order of the setting calls matters.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // InitGraph takes both by reference and writes back what it chose, so they must be variables.
    int driver = gfx::kVGA, mode = gfx::kVGAMed;
    gfx::InitGraph(driver, mode, "");
    ASSERT_EQ(gfx::GraphResult(), gfx::grOk);
  }
  void TearDown() override { gfx::CloseGraph(); }

  // There is no range check: an x of 640 would read the first pixel of the next row. It reads the
  // page named, whichever page is active.
  static int Pixel(int page, int x, int y) { return gfx::PagePixels(page)[y * gfx::kWidth + x]; }
  // A pixel drawn in colour 0 is not counted, and one drawn twice counts once.
  static int CountSet(int page) {
    int n = 0;
    const uint8_t* p = gfx::PagePixels(page);
    for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i) n += p[i] != 0;
    return n;
  }
  // A snapshot by value, so later drawing cannot change what a test compares against.
  static std::vector<uint8_t> Copy(int page) {
    const uint8_t* p = gfx::PagePixels(page);
    return std::vector<uint8_t>(p, p + gfx::kWidth * gfx::kHeight);
  }
};

TEST_F(DeviceTest, SolidLinesDrawBothEndsAndOnePixelPerMajorStep) {
  struct Case { int x1, y1, x2, y2; };
  const Case cases[] = {
      {10, 10, 10, 10},   {10, 20, 50, 20}, {50, 30, 10, 30}, {5, 5, 5, 60},   {100, 100, 140, 110},
      {140, 110, 100, 100}, {200, 10, 203, 90}, {300, 90, 250, 10}, {0, 0, 639, 349}, {639, 0, 0, 349},
  };
  for (const Case& c : cases) {
    gfx::ClearDevice();
    gfx::SetColor(4);
    gfx::Line(c.x1, c.y1, c.x2, c.y2);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    EXPECT_EQ(Pixel(0, c.x1, c.y1), 4);
    EXPECT_EQ(Pixel(0, c.x2, c.y2), 4);
    // The longer axis decides the count: (100,100) to (140,110) gives max(40, 10) + 1 = 41 pixels,
    // and a line from a point to itself gives 1.
    EXPECT_EQ(CountSet(0), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
  }
  // a shallow line steps its minor coordinate at the halfway points
  gfx::ClearDevice();
  // The true heights at x = 1, 2, 3 are 0.25, 0.5 and 0.75, so the exact half at x = 2 already
  // moves to row 1. Colour 4 is still set from the loop; ClearDevice keeps it.
  gfx::Line(0, 0, 4, 1);
  EXPECT_EQ(Pixel(0, 1, 0), 4);
  EXPECT_EQ(Pixel(0, 2, 1), 4);
  EXPECT_EQ(Pixel(0, 3, 1), 4);
}

TEST_F(DeviceTest, DottedLinesRepeatTwoOnTwoOffFromTheFirstEnd) {
  gfx::SetLineStyle(gfx::DottedLn, 0, 0);
  gfx::Line(10, 5, 41, 5);  // 32 pixels
  gfx::Line(300, 100, 300, 69);  // upwards: counted from (300, 100)
  for (int i = 0; i < 32; ++i) {
    // No colour was set, so the lines use the starting colour 15. Pixels 4 and 5 are on, 6 and 7
    // off.
    const int want = (i % 4) < 2 ? 15 : 0;
    EXPECT_EQ(Pixel(0, 10 + i, 5), want) << "horizontal pixel " << i;
    EXPECT_EQ(Pixel(0, 300, 100 - i), want) << "vertical pixel " << i;
  }
  gfx::ClearDevice();
  gfx::SetLineStyle(gfx::UserBitLn, 0x0001, 0);  // one pixel in sixteen
  gfx::Line(0, 0, 47, 0);
  // 48 pixels hold three repeats of the 16-bit pattern. Its lowest bit belongs to the first pixel,
  // which puts the set ones at x = 0, 16 and 32.
  EXPECT_EQ(CountSet(0), 3);
  EXPECT_EQ(Pixel(0, 32, 0), 15);
  gfx::ClearDevice();
  gfx::SetLineStyle(gfx::SolidLn, 0, 0);
  gfx::Rectangle(20, 20, 29, 24);
  // The box is 10 wide and 5 high: two full rows, plus two sides of 3 because the corners already
  // belong to the rows.
  EXPECT_EQ(CountSet(0), 2 * 10 + 2 * 3);
}

TEST_F(DeviceTest, PixelsOffTheScreenAreDropped) {
  gfx::PutPixel(640, 0, 15);  // would wrap into row 1
  gfx::PutPixel(-1, 1, 15);   // would wrap into row 0
  gfx::PutPixel(0, 350, 15);
  gfx::PutPixel(5, -1, 15);
  // All four sides lie outside the screen, so nothing may appear; clamping them to the edges would
  // draw a frame.
  gfx::Rectangle(-10, -10, 700, 400);
  EXPECT_EQ(CountSet(0), 0);
  EXPECT_EQ(gfx::GetPixel(-3, 4), 0);
  // a line mostly off the screen draws exactly its visible part, and enormous ones end
  gfx::Line(-100, -100, 1000, 1000);
  // On this diagonal x equals y, so the visible part runs from (0,0) to (349,349), where the
  // screen's height ends it.
  EXPECT_EQ(CountSet(0), 350);
  EXPECT_EQ(Pixel(0, 349, 349), 15);
  gfx::ClearDevice();
  // The distance between these ends does not fit in an int, so the clipping has to work in a wider
  // type.
  gfx::Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  gfx::Line(INT_MIN, 7, INT_MAX, 7);
  EXPECT_EQ(Pixel(0, 0, 7), 15);
  EXPECT_EQ(Pixel(0, 639, 7), 15);
  gfx::MoveTo(INT_MAX, INT_MAX);
  gfx::MoveRel(INT_MAX, INT_MAX);
  // The relative move stops at the largest int instead of overflowing.
  EXPECT_EQ(gfx::GetX(), INT_MAX);
}

TEST_F(DeviceTest, TextMetricsAndCurrentPoint) {
  EXPECT_EQ(gfx::TextWidth("abc"), 24);
  EXPECT_EQ(gfx::TextWidth(""), 0);
  EXPECT_EQ(gfx::TextHeight("abc"), 8);
  gfx::SetTextJustify(gfx::LeftText, gfx::BottomText);
  gfx::MoveTo(10, 50);
  gfx::OutText("Hi!");
  // Left-justified horizontal text moves the point by its width: 10 + 3 * 8 = 34.
  EXPECT_EQ(gfx::GetX(), 34);
  EXPECT_EQ(gfx::GetY(), 50);
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  // Width is measured along the string, so turning the text does not change it.
  EXPECT_EQ(gfx::TextWidth("abc"), 24);
  gfx::OutText("Hi!");  // vertical text leaves the current point
  EXPECT_EQ(gfx::GetX(), 34);
  gfx::SetTextStyle(0, gfx::HorizDir, 1);
  gfx::SetTextJustify(gfx::CenterText, gfx::BottomText);
  gfx::OutText("Hi!");
  // Centred text leaves the current point where it was, even when horizontal.
  EXPECT_EQ(gfx::GetX(), 34);
  gfx::TextSettings ts;
  gfx::GetTextSettings(ts);
  EXPECT_EQ(ts.direction, gfx::HorizDir);
  EXPECT_EQ(ts.horiz, gfx::CenterText);
  EXPECT_EQ(ts.vert, gfx::BottomText);
}

// "AB" written both ways matches the glyphs bit for bit and touches nothing else.
TEST_F(DeviceTest, GlyphPairRenderedHorizontallyAndUpwards) {
  const uint8_t* a = gfx::Glyph8x8('A');
  const uint8_t* b = gfx::Glyph8x8('B');
  int bits_a = 0;
  for (int r = 0; r < 8; ++r) bits_a += __builtin_popcount(a[r]);
  // Blank glyphs would make the comparisons below pass with nothing drawn; two equal glyphs would
  // hide a swapped order.
  ASSERT_GT(bits_a, 10) << "font not loaded";
  ASSERT_NE(0, std::memcmp(a, b, 8));

  // `where` maps character k, glyph row r and column c to a screen pixel. Both set and unset glyph
  // bits are checked, then the page total shows that nothing fell outside the two cells.
  auto expect = [&](auto where, const char* what) {
    int drawn = 0;
    for (int k = 0; k < 2; ++k)
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
          // The leftmost column is the highest bit of the row's byte.
          const bool on = ((k ? b : a)[r] >> (7 - c)) & 1;
          auto [x, y] = where(k, r, c);
          EXPECT_EQ(Pixel(0, x, y), on ? 2 : 0) << what << " char " << k << " row " << r << " col " << c;
          drawn += on;
        }
    EXPECT_EQ(CountSet(0), drawn) << what;
  };

  gfx::SetColor(2);
  gfx::SetTextJustify(gfx::LeftText, gfx::TopText);
  gfx::OutTextXY(100, 40, "AB");
  expect([](int k, int r, int c) { return std::pair{100 + 8 * k + c, 40 + r}; }, "top-left horizontal");

  gfx::ClearDevice();
  gfx::SetTextJustify(gfx::LeftText, gfx::BottomText);
  gfx::OutTextXY(100, 40, "AB");  // stands on the current point
  // The glyph's last row lies on the given y itself: rows 33 to 40 for y = 40.
  expect([](int k, int r, int c) { return std::pair{100 + 8 * k + c, 33 + r}; }, "bottom-left horizontal");

  gfx::ClearDevice();
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  gfx::OutTextXY(200, 150, "AB");  // reads upwards from the current point, glyph tops to the left
  // Columns run up the screen and rows run to the right: "A" takes y 150 down to 143, "B" 142 down
  // to 135, both in x 193 to 200.
  expect([](int k, int r, int c) { return std::pair{193 + r, 150 - 8 * k - c}; }, "bottom-left vertical");
}

TEST_F(DeviceTest, XorPutTwiceRestoresThePageAndOnItselfClears) {
  gfx::SetColor(5);
  gfx::Line(0, 0, 639, 349);
  gfx::Rectangle(300, 100, 360, 160);
  gfx::SetColor(12);
  gfx::OutTextXY(310, 120, "XOR");
  // Corners are inclusive, so 0 to 16 is 17 pixels a side, the same size as the area captured
  // below.
  const std::size_t size = gfx::ImageSize(0, 0, 16, 16);
  EXPECT_EQ(size, gfx::kImageHeader + 17u * 17u);
  std::vector<uint8_t> image(size);
  gfx::GetImage(305, 115, 321, 131, image.data());
  const auto before = Copy(0);
  gfx::PutImage(20, 200, image.data(), gfx::XorPut);
  // Without this check, a put that did nothing would pass the restore test.
  EXPECT_NE(Copy(0), before);
  gfx::PutImage(20, 200, image.data(), gfx::XorPut);
  EXPECT_EQ(Copy(0), before);
  gfx::PutImage(305, 115, image.data(), gfx::XorPut);  // the capture put back on itself
  for (int y = 115; y <= 131; ++y)
    for (int x = 305; x <= 321; ++x) ASSERT_EQ(Pixel(0, x, y), 0) << x << "," << y;
}

TEST_F(DeviceTest, XorPutIsClippedAtEachScreenEdge) {
  gfx::SetColor(9);
  // A solid block of a non-zero colour makes the count after a put equal the visible area.
  for (int y = 0; y < 20; ++y) gfx::Line(0, y, 19, y);
  std::vector<uint8_t> image(gfx::ImageSize(0, 0, 19, 19));
  gfx::GetImage(0, 0, 19, 19, image.data());
  gfx::ClearDevice();
  struct Case { int x, y, visible; };
  // At (630, 345) the 20 by 20 image shows columns 630 to 639 and rows 345 to 349, hence 10 * 5.
  const Case cases[] = {{630, 345, 10 * 5}, {-5, -7, 15 * 13}, {-19, 100, 1 * 20}, {300, 340, 20 * 10},
                        {640, 0, 0},        {0, 350, 0},       {-20, -20, 0}};
  for (const Case& c : cases) {
    gfx::PutImage(c.x, c.y, image.data(), gfx::XorPut);
    EXPECT_EQ(CountSet(0), c.visible) << c.x << "," << c.y;
    gfx::PutImage(c.x, c.y, image.data(), gfx::XorPut);
    EXPECT_EQ(CountSet(0), 0) << c.x << "," << c.y;
  }
  // a capture beyond the edge reads colour 0 there
  gfx::PutPixel(639, 349, 3);
  std::vector<uint8_t> corner(gfx::ImageSize(638, 348, 641, 351));
  gfx::GetImage(638, 348, 641, 351, corner.data());
  // The header keeps the full 4 by 4 size although just two columns and two rows are on the
  // screen.
  EXPECT_EQ(corner[0], 4);
  EXPECT_EQ(corner[2], 4);
  // Row 1, column 1 of the capture is (639, 349); the next column is x = 640, off the screen.
  EXPECT_EQ(corner[gfx::kImageHeader + 1 * 4 + 1], 3);
  EXPECT_EQ(corner[gfx::kImageHeader + 1 * 4 + 2], 0);
}

// Counts presents in an int that belongs to the test, since the backend object itself is handed
// over when installed.
struct CountingBackend : plat::Backend {
  int* presents;
  explicit CountingBackend(int* p) : presents(p) {}
  void Poll(bool, bool) override {}
  void Present() override { ++*presents; }
  void Delay(int) override {}
  void StdOut(std::string_view) override {}
  void Shutdown() override {}
};

TEST_F(DeviceTest, PagesAreSeparateAndEveryFlipIsPresented) {
  int presents = 0;
  plat::InstallBackend(std::make_unique<CountingBackend>(&presents));
  gfx::SetActivePage(1);
  gfx::SetColor(14);
  gfx::PutPixel(3, 4, 14);
  EXPECT_EQ(gfx::GetPixel(3, 4), 14);
  EXPECT_EQ(Pixel(1, 3, 4), 14);
  EXPECT_EQ(Pixel(0, 3, 4), 0);
  EXPECT_EQ(gfx::VisualPage(), 0);
  // The first flip selects page 0, which is already visible, and still counts as a present.
  for (int flip = 0; flip < 4; ++flip) gfx::SetVisualPage(flip % 2);
  EXPECT_EQ(presents, 4);
  gfx::SetVisualPage(1);
  EXPECT_EQ(gfx::VisualPage(), 1);
  gfx::SetActivePage(7);  // no such page: ignored
  EXPECT_EQ(gfx::ActivePage(), 1);
  gfx::ClearDevice();  // the active page only
  EXPECT_EQ(CountSet(1), 0);
  gfx::SetActivePage(0);
  gfx::PutPixel(1, 1, 1);
  gfx::ClearViewPort();
  EXPECT_EQ(CountSet(0), 0);
  gfx::CloseGraph();
  // Four flips, the further SetVisualPage(1) and CloseGraph make six; the drawing and clearing in
  // between present nothing.
  EXPECT_EQ(presents, 6);
  // TearDown closes the graphics again after `presents` has gone out of scope, so the backend that
  // points to it must be replaced here.
  backend::InstallHeadlessForTest("");
}

TEST_F(DeviceTest, ColourZeroShowsAsTheBackgroundAndErases) {
  EXPECT_EQ(gfx::ShownRGB(0), 0x000000u);
  gfx::SetBkColor(15);
  EXPECT_EQ(gfx::GetBkColor(), 15);
  // The background colour changes how 0 is shown, while the page bytes stay 0; that is why drawing
  // in colour 0 erases.
  EXPECT_EQ(gfx::ShownRGB(0), 0xFFFFFFu);
  EXPECT_EQ(gfx::ShownRGB(1), 0x0000AAu);
  EXPECT_EQ(gfx::ShownRGB(15), 0xFFFFFFu);
  gfx::SetColor(1);
  gfx::OutTextXY(0, 0, "status");
  EXPECT_GT(CountSet(0), 0);
  gfx::SetColor(0);
  gfx::OutTextXY(0, 0, "status");
  EXPECT_EQ(CountSet(0), 0);
}

TEST_F(DeviceTest, PngOfTheVisiblePageHoldsItsPixelsAndBackground) {
  gfx::SetBkColor(7);
  gfx::SetActivePage(1);
  gfx::PutPixel(10, 20, 4);
  // The pixel was drawn while page 0 was visible, so finding it in the file shows that the visible
  // page was written.
  gfx::SetVisualPage(1);
  const std::string path = testing::TempDir() + "device_page.png";
  ASSERT_TRUE(gfx::WriteVisiblePagePNG(path.c_str()));
  EXPECT_FALSE(gfx::WriteVisiblePagePNG("/nonexistent-dir/x.png"));

  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  // Set after the header is read and before the buffer is sized, because PNG_IMAGE_SIZE depends on
  // the format.
  img.format = PNG_FORMAT_RGB;
  ASSERT_EQ(img.width, 640u);
  ASSERT_EQ(img.height, 350u);
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
  auto at = [&](int x, int y) {
    const uint8_t* p = &rgb[(y * 640 + x) * 3];
    return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
  };
  EXPECT_EQ(at(10, 20), 0xAA0000u);
  EXPECT_EQ(at(11, 20), 0xAAAAAAu);
  std::remove(path.c_str());
}

TEST(DeviceStart, DetectInitRegisterAndInjectedFailures) {
  int driver = -1, mode = -1;
  gfx::DetectGraph(driver, mode);
  EXPECT_EQ(driver, gfx::kVGA);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(gfx::GraphResult(), gfx::grOk);

  EXPECT_GE(gfx::RegisterDriver(), 0);
  gfx::InjectRegisterFailure(true);
  EXPECT_LT(gfx::RegisterDriver(), 0);
  EXPECT_EQ(gfx::GraphResult(), gfx::grInvalidDriver);
  EXPECT_EQ(gfx::GraphResult(), gfx::grOk);  // reading clears it
  EXPECT_GE(gfx::RegisterDriver(), 0);        // the failure was for the next call only

  gfx::InjectInitFailure(true);
  driver = gfx::kDetect;
  gfx::InitGraph(driver, mode, "");
  EXPECT_LT(gfx::GraphResult(), 0);
  EXPECT_FALSE(gfx::InGraphics());

  struct Case { int driver, mode, result; };
  // Mode 2, the very number DetectGraph reports, is refused by InitGraph; kDetect ignores the mode
  // passed in and writes back kVGAMed.
  const Case cases[] = {{gfx::kVGA, 2, gfx::grInvalidMode}, {1, 0, gfx::grNotDetected},
                        {gfx::kVGA, gfx::kVGAMed, gfx::grOk}, {gfx::kDetect, 0, gfx::grOk}};
  for (const Case& c : cases) {
    driver = c.driver;
    mode = c.mode;
    gfx::InitGraph(driver, mode, "");
    EXPECT_EQ(gfx::GraphResult(), c.result) << c.driver << "/" << c.mode;
    EXPECT_EQ(gfx::InGraphics(), c.result == gfx::grOk);
    if (c.result == gfx::grOk) {
      EXPECT_EQ(driver, gfx::kVGA);
      EXPECT_EQ(mode, gfx::kVGAMed);
      EXPECT_EQ(gfx::GetMaxX(), 639);
      EXPECT_EQ(gfx::GetMaxY(), 349);
      EXPECT_EQ(gfx::GetColor(), 15);
      EXPECT_EQ(gfx::GetBkColor(), 0);
      gfx::CloseGraph();
      EXPECT_FALSE(gfx::InGraphics());
    }
  }
}

}  // namespace
