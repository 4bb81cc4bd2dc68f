// The picture of the Marshall model at crank angle 0, dumped and checked by pixels.
#include <cstdint>
#include <string>

#include "graphics/glib4.h"
#include "nuc1_fixture.h"
#include "platform/graphics_device.h"

namespace {

using geartest::Nuc1Test;

int CountIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) != 0;
  return n;
}

int CountColour(int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) == colour;
  return n;
}

TEST_F(Nuc1Test, PictureAtCrankAngleZero) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  nuc1::CalcGear(0, state::Global.Gear);
  nuc1::DrawGear();
  nuc1::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/nuc1_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));

  // The mechanism's world window stays in force: the letters stand on their joints, G at the
  // origin and V on the valve line.
  for (const geom::Point& P : {nuc1::S.Rt.G, nuc1::S.Rt.V, nuc1::S.Rt.L}) {
    uint16_t x = 0, y = 0;
    glib4::WorldToScreen(P.X, P.Y, x, y);
    EXPECT_GT(CountIn(x, y, x + 8, y + 8), 4) << P.X << " " << P.Y;
  }
  // Links in pen 2: the connecting rod along the piston line between G and C.
  uint16_t gx = 0, gy = 0, cx = 0, cy = 0;
  glib4::WorldToScreen(10, 0, gx, gy);
  glib4::WorldToScreen(90, 0, cx, cy);
  EXPECT_GT(CountColour(2, gx, gy - 1, cx, gy + 1), (cx - gx) / 2);
  // The valve strip (page y 70 to 90) holds the valve and ports; the description is on the
  // page's top row from page x 15.
  uint16_t sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  glib4::PageToScreen(10, 90, sx1, sy1);
  glib4::PageToScreen(110, 70, sx2, sy2);
  EXPECT_GT(CountIn(sx1, sy1, sx2, sy2), 200);
  uint16_t dx = 0, dy = 0;
  glib4::PageToScreen(15, 100, dx, dy);
  EXPECT_GT(CountIn(dx, 0, dx + 8 * 15, 8), 40);
  EXPECT_EQ(CountIn(0, 0, dx - 2, 8), 0);
  glib4::CloseGraphics();
}

}  // namespace
