// The valve strip: valve, backlash bracket and the two port forms, checked by pixels.
#include <gtest/gtest.h>

#include <cstdint>

#include "gears/common/valve_strip.h"
#include "graphics/glib4.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace {

class ValveStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::InstallHeadlessForTest("");
    plat::SetVideoMode(3);
    glib4::Glib = glib4::Glib4State{};
    glib4::OpenGraphics();
    glib4::SetFrame(10, 70, 110, 90);
    glib4::SetWorld(-2.5, -1, 2.5, 1);
    glib4::SetPen(1);
    M.BobbinSpacing = 2.5;
    M.BobbinWidth = 0.5;
    M.PortSpacing = 2.5;
    M.PortWidth = 0.2;
  }
  void TearDown() override {
    if (gfx::InGraphics()) glib4::CloseGraphics();
  }
  // Whether the pixel of a world point (or one next to it) is drawn.
  static bool Drawn(double X, double Y, int Radius = 0) {
    uint16_t sx = 0, sy = 0;
    glib4::WorldToScreen(X, Y, sx, sy);
    for (int y = sy - Radius; y <= sy + Radius; ++y)
      for (int x = sx - Radius; x <= sx + Radius; ++x)
        if (gfx::GetPixel(x, y) != 0) return true;
    return false;
  }
  gearcommon::CommonModel M;
};

TEST_F(ValveStrip, ValveAndBracketWithoutAndWithBacklash) {
  M.ValveDispRaw = 0.3;
  M.HalfBacklash = 0;
  gearcommon::DrawValve(M, 0.3);
  // Bobbin walls at X - b = -1.45 and X + b = 2.05, the valve top at 0.5 between the bobbins.
  EXPECT_TRUE(Drawn(-1.45, 0.3));
  EXPECT_TRUE(Drawn(2.05, 0.3));
  EXPECT_TRUE(Drawn(0.3, 0.5));
  EXPECT_TRUE(Drawn(-1.3, 0.05));   // bobbin foot
  EXPECT_FALSE(Drawn(0.3, 0.05, 1));  // no foot between the bobbins
  // The bracket's legs stand over the valve's outer ends.
  EXPECT_TRUE(Drawn(-1.45, 0.55));
  EXPECT_TRUE(Drawn(2.05, 0.55));
  EXPECT_TRUE(Drawn(0.3, 0.6));

  for (double h : {0.1, -0.1}) {  // a backlash is drawn by its size
    SCOPED_TRACE(h);
    gfx::ClearDevice();
    M.HalfBacklash = h;
    M.ValveDispRaw = 0.5;  // the linkage ahead of the valve
    gearcommon::DrawValve(M, 0.3);
    // Legs at r -+ (b + h) = 0.5 -+ 1.85; none at the valve's ends or at r -+ b.
    EXPECT_TRUE(Drawn(0.5 - 1.85, 0.55));
    EXPECT_TRUE(Drawn(0.5 + 1.85, 0.55));
    for (double x : {0.5 - 1.75, 0.5 + 1.75, 0.3 - 1.75, 0.3 + 1.75})
      EXPECT_FALSE(Drawn(x, 0.55)) << x;
  }
}

TEST_F(ValveStrip, NarrowAndWidePortFaces) {
  gearcommon::DrawPorts(M, gearcommon::PortForm::Narrow);
  EXPECT_TRUE(Drawn(0, -0.05));        // the bridge
  EXPECT_TRUE(Drawn(-1.35, -0.5));     // a port's floor
  EXPECT_TRUE(Drawn(1.45, -0.3));      // outer port wall
  EXPECT_FALSE(Drawn(-1.35, -0.05, 1));  // open port mouth
  EXPECT_FALSE(Drawn(-1.6, -0.05, 1));   // nothing outside the outer walls
  EXPECT_FALSE(Drawn(1.6, -0.05, 1));

  gfx::ClearDevice();
  gearcommon::DrawPorts(M, gearcommon::PortForm::Wide);
  EXPECT_TRUE(Drawn(0, -0.05));
  EXPECT_FALSE(Drawn(-1.35, -0.05, 1));
  EXPECT_TRUE(Drawn(-1.6, -0.05));
  EXPECT_TRUE(Drawn(2.0, -0.05));      // the face reaches 1.4 * 1.45 = 2.03
  EXPECT_FALSE(Drawn(-2.1, -0.05, 1));
  EXPECT_FALSE(Drawn(2.1, -0.05, 1));
}

}  // namespace
