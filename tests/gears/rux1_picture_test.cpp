// The picture of the model without lifting link, dumped and checked by pixels.
#include <cstdint>
#include <string>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "rux1_fixture.h"

namespace {

using geartest::Rux1Test;

int CountIn(int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) == colour;
  return n;
}

struct ScreenPt {
  int x = 0, y = 0;
};

ScreenPt OnScreen(const geom::Point& P) {
  uint16_t x = 0, y = 0;
  glib4::WorldToScreen(P.X, P.Y, x, y);
  return {x, y};
}

TEST_F(Rux1Test, PictureAtMidGearInTwoPens) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  rux1::CalcGear(0, 0);
  rux1::DrawGear();
  rux1::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/rux1_midgear.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));

  // The world window of the mechanism stays in force for the letters: G at the origin.
  const ScreenPt G = OnScreen(R().G);
  EXPECT_GT(CountIn(G.x, G.y, G.x + 8, G.y + 8, 1), 4);
  // The connecting rod in pen 2, halfway from C to G.
  geom::Point Mid{(R().C.X + R().G.X) / 2, (R().C.Y + R().G.Y) / 2};
  const ScreenPt Rod = OnScreen(Mid);
  EXPECT_GT(CountIn(Rod.x - 1, Rod.y - 1, Rod.x + 1, Rod.y + 1, 2), 0);
  // The radius rod in pen 2, halfway from T to B.
  geom::Point RodMid{(R().T.X + R().B.X) / 2, (R().T.Y + R().B.Y) / 2};
  const ScreenPt Radius = OnScreen(RodMid);
  EXPECT_GT(CountIn(Radius.x - 1, Radius.y - 1, Radius.x + 1, Radius.y + 1, 2), 0);
  // The valve strip holds the valve and the wide port face; the description starts at page
  // x 15, clear of the left edge.
  uint16_t sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  glib4::PageToScreen(10, 90, sx1, sy1);
  glib4::PageToScreen(110, 70, sx2, sy2);
  EXPECT_GT(CountIn(sx1, sy1, sx2, sy2, 1), 200);
  uint16_t dx = 0, dy = 0;
  glib4::PageToScreen(15, 100, dx, dy);
  EXPECT_EQ(CountIn(0, 0, dx - 2, 8, 1), 0);
  EXPECT_GT(CountIn(dx, 0, dx + 8 * 25, 8, 1), 50);
  glib4::CloseGraphics();
}

}  // namespace
