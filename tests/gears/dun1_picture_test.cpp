// The picture of the Stephenson swing-link model, dumped and checked by pixels.
#include <cmath>
#include <cstdint>
#include <utility>
#include <numbers>
#include <string>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "dun1_fixture.h"

namespace {

using geartest::Dun1Test;

int CountIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) != 0;
  return n;
}

int CountNear(double X, double Y, int Half = 3) {
  std::uint16_t sx = 0, sy = 0;
  glib4::WorldToScreen(X, Y, sx, sy);
  return CountIn(sx - Half, sy - Half, sx + Half, sy + Half);
}

class Dun1Picture : public Dun1Test {
 protected:
  void SetUp() override {
    Dun1Test::SetUp();
    glib4::Glib = glib4::Glib4State{};
    glib4::OpenGraphics();
  }
  void TearDown() override { glib4::CloseGraphics(); }
};

TEST_F(Dun1Picture, ExampleAtCrankAngleZero) {
  dun1::CalcGear(0, state::Global.Gear);
  dun1::DrawGear();
  dun1::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/dun1_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));
  // The world window of the mechanism stays in force; the joints are drawn where they stand.
  for (const geom::Point& P : {K().A, K().C, K().E, K().L, K().M, R().U, R().B, R().V})
    EXPECT_GT(CountNear(P.X, P.Y), 3) << P.X << " " << P.Y;
  // The slot arc's middle lies elRadius to the link frame's -x side of its centre.
  const geom::Point& Q = K().LinkArc.Centre;
  const double t = K().LinkRot + std::numbers::pi;
  EXPECT_GT(CountNear(Q.X + D().elRadius * std::cos(t), Q.Y + D().elRadius * std::sin(t), 2), 0);
  // Valve strip and description.
  std::uint16_t sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  glib4::PageToScreen(10, 90, sx1, sy1);
  glib4::PageToScreen(110, 70, sx2, sy2);
  EXPECT_GT(CountIn(sx1, sy1, sx2, sy2), 200);
  EXPECT_GT(CountIn(0, 0, 8 * 16, 8), 30);
}

TEST_F(Dun1Picture, AbsurdSlotsAreDrawnAndEnd) {
  // No radius makes the slot's angle infinite; a chord of a thousand turns is cut short.
  for (const auto& [Radius, Chord] : {std::pair{0.0, 1.375}, {1e-9, 1.375}, {3.375, 1e12}}) {
    D().elRadius = Radius;
    D().elChord = Chord;
    dun1::CalcGear(0.5, 1.0);
    glib4::ClearPage();
    dun1::DrawGear();
    dun1::AnnotateGear();
    EXPECT_GT(CountIn(0, 0, 639, 349), 200) << Radius << " " << Chord;
  }
}

}  // namespace
