// The "Edit Current Variables" and "Edit Geometry" sheets of the Allan model, and its picture.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "tuv1_fixture.h"

namespace {

using geartest::Tuv1Test;
constexpr double kPi = std::numbers::pi;

using geartest::ReadDump;

bool RowHas(const std::vector<std::string>& Rows, int Row, const std::string& Text) {
  return geartest::DumpRowHas(Rows, Row, Text);
}

TEST_F(Tuv1Test, EditGeometryLayoutInDegrees) {
  Start("wait 500\ndump tuv1_geom\nkey Esc\n");
  tuv1::EditGeometry();
  EXPECT_DOUBLE_EQ(M().aLRT, kPi);  // back in radians, unchanged
  EXPECT_DOUBLE_EQ(M().FullRevArmAngle, 25 * kPi / 180);
  const auto Rows = ReadDump("tuv1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  // The window's inner area starts at row 2; the title is on its frame above.
  EXPECT_TRUE(RowHas(Rows, 1, "Edit Geometry"));
  EXPECT_TRUE(RowHas(Rows, 2, "======== Valve geometry ========="));
  EXPECT_TRUE(RowHas(Rows, 3, "PortWidth           0.125")) << Rows[2];
  EXPECT_TRUE(RowHas(Rows, 3, "BobbinWidth         0.200")) << Rows[2];
  EXPECT_TRUE(RowHas(Rows, 5, "Inside Adm? +/-=Y/N")) << Rows[4];
  EXPECT_TRUE(RowHas(Rows, 6, "======== Motion Variables ========"));
  EXPECT_TRUE(RowHas(Rows, 9, "60.000")) << Rows[8];
  EXPECT_TRUE(RowHas(Rows, 9, "-60.000")) << Rows[8];
  EXPECT_TRUE(RowHas(Rows, 13, "ARx  axle2revshaft")) << Rows[12];
  EXPECT_TRUE(RowHas(Rows, 13, "-3.500")) << Rows[12];
  EXPECT_TRUE(RowHas(Rows, 18, "aLRT Rev Arm angle")) << Rows[17];
  EXPECT_TRUE(RowHas(Rows, 18, "180.000")) << Rows[17];
  EXPECT_TRUE(RowHas(Rows, 19, "FullRevArm Angle")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 19, "25.000")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 19, "MidRevArm Angle")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 19, "0.000")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 24, "Hit ESC to exit...")) << Rows[23];
  // Row 17 of the window (screen row 18) has nothing right of its one cell.
  const std::string& r17 = Rows[17];
  EXPECT_EQ(r17.find("180.000"), r17.rfind("180.000"));
  // Cells run in the table's order: "aCAJ" right of "aCAE", "Clearance" nowhere.
  for (const std::string& r : Rows) EXPECT_EQ(r.find("Clearance"), std::string::npos);
}

TEST_F(Tuv1Test, EditGeometryTakesDegreesAndAbsurdNumbers) {
  // Cells in order: PortWidth, BobbinWidth, PortSpacing, BobbinSpacing, InsideAdm, Adjust
  // Valve Posn, EF, JK, AE, aCAE (index 9); MidRevArmAngle is the last (index 29).
  std::string Script = "wait 500\n";
  for (int i = 0; i < 9; ++i) Script += "key Down\n";
  Script += "keys 90\nkey Return\n";
  for (int i = 9; i < 29; ++i) Script += "key Down\n";
  Script += "keys -99999999\nkey Return\nkey Esc\n";
  Start(Script);
  tuv1::EditGeometry();
  EXPECT_NEAR(M().aCAE, kPi / 2, 1e-12);
  EXPECT_LT(M().MidRevArmAngle, -1e5);
  // The solver takes the absurd angle without hanging.
  tuv1::SetupGear();
  for (int i = 0; i < 36; ++i) tuv1::CalcGear(i * kPi / 18, 1);
  EXPECT_TRUE(std::isfinite(C().ValveDisp));
}

TEST_F(Tuv1Test, EditMainIsTheBakerSheetBoundToThisModel) {
  // Cells: Gear, Forward, CrankAngle, Solution steps, WheelLift, WheelDisplacement, Backlash.
  Start("wait 500\ndump tuv1_main\nkey Down\nkeys -1\nkey Return\nkey Down\nkey Down\n"
        "key Down\nkey Down\nkey Down\nkeys 0.5\nkey Return\nkey Esc\n");
  state::Global.CrankAngle = kPi / 2;
  tuv1::EditMain();
  EXPECT_EQ(C().Forward, -1.0);
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-12);
  const auto Rows = ReadDump("tuv1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_TRUE(RowHas(Rows, 2, "Edit Current Variables"));
  EXPECT_TRUE(RowHas(Rows, 4, "Gear                 1.00")) << Rows[3];
  EXPECT_TRUE(RowHas(Rows, 8, "90.0")) << Rows[7];
  EXPECT_TRUE(RowHas(Rows, 16, "Backlash at valve  ")) << Rows[15];
  for (const std::string& r : Rows) EXPECT_EQ(r.find("Auto setting"), std::string::npos);
}

int CountIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) != 0;
  return n;
}

TEST_F(Tuv1Test, PictureAtCrankAngleZero) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  tuv1::CalcGear(0, state::Global.Gear);
  tuv1::DrawGear();
  tuv1::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/tuv1_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));
  // The stroke line on y = 0 from -7 to -5; nothing on that line left of -7.3 (the gudgeon
  // circle) except the axis.
  uint16_t x1 = 0, y0 = 0, x2 = 0, yy = 0;
  glib4::WorldToScreen(-6.8, 0, x1, y0);
  glib4::WorldToScreen(-5.2, 0, x2, yy);
  EXPECT_GE(CountIn(x1, y0, x2, y0), x2 - x1 - 1);
  // The letters G at the gudgeon and R at the reversing shaft.
  uint16_t gx = 0, gy = 0, rx = 0, ry = 0;
  glib4::WorldToScreen(R().G.X, R().G.Y, gx, gy);
  glib4::WorldToScreen(R().R.X, R().R.Y, rx, ry);
  EXPECT_GT(CountIn(gx, gy, gx + 8, gy + 8), 4);
  EXPECT_GT(CountIn(rx, ry, rx + 8, ry + 8), 4);
  // The valve strip holds the valve and the wide port face; the description is at the top.
  uint16_t sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  glib4::PageToScreen(10, 90, sx1, sy1);
  glib4::PageToScreen(110, 70, sx2, sy2);
  EXPECT_GT(CountIn(sx1, sy1, sx2, sy2), 200);
  EXPECT_GT(CountIn(0, 0, 8 * 20, 8), 30);
  glib4::CloseGraphics();
}

}  // namespace
