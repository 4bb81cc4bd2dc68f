// The picture of the Stephenson rocking-lever model.
#include <cstdint>
#include <string>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "dun2_fixture.h"

namespace {

using geartest::Dun2Test;

TEST_F(Dun2Test, PictureShowsTheLeverAndTheValveLine) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  dun2::CalcGear(0, 1.0);
  dun2::DrawGear();
  dun2::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/dun2_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));
  // Along the lever from B to U and along the rod to V, lit pixels all the way.
  auto Lit = [](double X, double Y) {
    std::uint16_t sx = 0, sy = 0;
    glib4::WorldToScreen(X, Y, sx, sy);
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n += gfx::GetPixel(sx + dx, sy + dy) != 0;
    return n > 0;
  };
  for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
    EXPECT_TRUE(Lit(R().B.X + t * (R().U.X - R().B.X), R().B.Y + t * (R().U.Y - R().B.Y))) << t;
    EXPECT_TRUE(Lit(R().U.X + t * (R().V.X - R().U.X), R().U.Y + t * (R().V.Y - R().U.Y))) << t;
  }
  glib4::CloseGraphics();
}

}  // namespace
