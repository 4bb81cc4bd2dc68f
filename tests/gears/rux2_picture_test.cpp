// The picture of the lifting-link model at crank angle 0, dumped and checked by pixels.
#include <cstdint>
#include <string>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "rux2_fixture.h"

namespace {

using geartest::Rux2Test;

int CountIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) != 0;
  return n;
}

TEST_F(Rux2Test, PictureAtCrankAngleZero) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  rux2::CalcGear(0, state::Global.Gear);
  rux2::DrawGear();
  rux2::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/rux2_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));

  // The mechanism's world window stays in force: the letter G is written at the origin,
  // where the gudgeon stands, and D 1.4 below it.
  uint16_t gx = 0, gy = 0, dx = 0, dy = 0;
  glib4::WorldToScreen(0, 0, gx, gy);
  glib4::WorldToScreen(0, -1.4, dx, dy);
  EXPECT_GT(CountIn(gx, gy, gx + 8, gy + 8), 4);
  EXPECT_GT(CountIn(dx, dy, dx + 8, dy + 8), 4);
  // The valve strip (page y 70 to 90) holds the valve and ports; the description sits at the
  // top left of the page.
  uint16_t sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  glib4::PageToScreen(10, 90, sx1, sy1);
  glib4::PageToScreen(110, 70, sx2, sy2);
  EXPECT_GT(CountIn(sx1, sy1, sx2, sy2), 200);
  EXPECT_GT(CountIn(0, 0, 8 * 27, 8), 50);
  glib4::CloseGraphics();
}

}  // namespace
