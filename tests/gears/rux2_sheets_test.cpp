// The "Edit Current Variables" and "Edit Geometry" sheets of the lifting-link model.
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "rux2_fixture.h"

namespace {

// Runs the two edit sheets from scripted keys and compares the dumped screen and the model state
// with what is expected. Start must load the script before a sheet opens, because the sheet takes
// its keys from it and closes on the final Esc. The sheets show degrees and whole backlash while
// the state holds radians and half backlash, so the tests look at both sides of that conversion.
constexpr auto RowHas = geartest::DumpRowHas;

using geartest::ReadDump;

using geartest::Rux2Test;
constexpr double kPi = std::numbers::pi;

TEST_F(Rux2Test, EditMainShowsDegreesAndWholeBacklash) {
  Start("wait 500\ndump rux2_main\nkey Esc\n");
  C().HalfBacklash = 0.05;
  state::Global.CrankAngle = kPi / 2;
  rux2::EditMain();
  // The sheet shows 0.100, twice the stored half, and must halve it again on leaving even when
  // nothing was typed.
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.05);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-15);
  const auto Rows = ReadDump("rux2_main");
  ASSERT_EQ(Rows.size(), 25u);
  // Inner area from row 3, the title above it.
  EXPECT_TRUE(RowHas(Rows, 2, "Edit Current Variables"));
  EXPECT_TRUE(RowHas(Rows, 3, "Set the expansion gear:"));
  EXPECT_TRUE(RowHas(Rows, 4, "Gear               "));
  // RowHas counts screen rows from 1 but the vector starts at 0, so the failure message for row 8
  // prints Rows[7].
  EXPECT_TRUE(RowHas(Rows, 8, "CrankAngle         ")) << Rows[7];
  EXPECT_TRUE(RowHas(Rows, 8, "90.0")) << Rows[7];
  EXPECT_TRUE(RowHas(Rows, 10, "Solution steps?    ")) << Rows[9];
  EXPECT_TRUE(RowHas(Rows, 10, "60")) << Rows[9];
  EXPECT_TRUE(RowHas(Rows, 16, "Auto setting? +/-=Y/N ")) << Rows[15];
  EXPECT_TRUE(RowHas(Rows, 18, "Backlash at valve  ")) << Rows[17];
  EXPECT_TRUE(RowHas(Rows, 18, "0.100")) << Rows[17];
  EXPECT_TRUE(RowHas(Rows, 21, "Hit ESC to exit...")) << Rows[20];
}

TEST_F(Rux2Test, EditGeometryShowsArmAnglesInDegrees) {
  Start("wait 500\ndump rux2_geom\nkey Esc\n");
  rux2::EditGeometry();
  EXPECT_DOUBLE_EQ(M().FullLiftArmAng, -0.5);
  // Going to degrees and back may change the last bit, hence a tolerance instead of exact
  // equality.
  EXPECT_NEAR(M().MidGearArmAng, 0.1, 1e-15);
  const auto Rows = ReadDump("rux2_geom");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_TRUE(RowHas(Rows, 2, "Edit Geometry"));
  EXPECT_TRUE(RowHas(Rows, 4, "======== Valve geometry ========="));
  EXPECT_TRUE(RowHas(Rows, 5, "PortWidth          ")) << Rows[4];
  EXPECT_TRUE(RowHas(Rows, 5, "BobbinWidth        ")) << Rows[4];
  EXPECT_TRUE(RowHas(Rows, 19, "MidGearArmAng      ")) << Rows[18];
  // 0.1 rad is 5.730 degrees and -0.5 rad is -28.6; both angles share this row.
  EXPECT_TRUE(RowHas(Rows, 19, "5.730")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 19, "-28.6")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 21, "BT Radius Rod        ")) << Rows[20];
  EXPECT_TRUE(RowHas(Rows, 21, "8.600")) << Rows[20];
}

TEST_F(Rux2Test, EditGeometryTakesDegreesBackToRadians) {
  // Cells in order: PortWidth, BobbinWidth, PortSpacing, BobbinSpacing, InsideAdm,
  // Clearance, then the pairs; MidGearArmAng is the 25th (index 24).
  std::string Script = "wait 500\n";
  // The sheet opens on index 0, so 24 steps down reach index 24; a cell added before MidGearArmAng
  // changes this count.
  for (int i = 0; i < 24; ++i) Script += "key Down\n";
  Script += "keys 90\nkey Return\nkey Esc\n";
  Start(Script);
  rux2::EditGeometry();
  EXPECT_NEAR(M().MidGearArmAng, kPi / 2, 1e-12);
}

}  // namespace
