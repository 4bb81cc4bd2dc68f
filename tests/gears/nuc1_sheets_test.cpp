// The "Edit Current Variables" and "Edit Geometry" sheets of the Marshall model.
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "nuc1_fixture.h"

namespace {

constexpr auto RowHas = geartest::DumpRowHas;

using geartest::ReadDump;

using geartest::Nuc1Test;
constexpr double kPi = std::numbers::pi;

// True when row Row (1-based) of the dump holds Text.
// The keys that move the cursor to cell Index (0-based, in the order the cursor moves).
std::string ToCell(int Index) {
  std::string s = "wait 500\n";
  for (int i = 0; i < Index; ++i) s += "key Down\n";
  return s;
}

TEST_F(Nuc1Test, EditMainShowsDegreesAndTheWholeBacklash) {
  Start("wait 500\ndump nuc1_main\nkey Esc\n");
  C().HalfBacklash = 0.05;
  state::Global.CrankAngle = kPi / 2;
  nuc1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.05);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-15);
  const auto Rows = ReadDump("nuc1_main");
  ASSERT_EQ(Rows.size(), 25u);
  // The window's inner area from row 3 (two below the cursor's row), the title above it.
  EXPECT_TRUE(RowHas(Rows, 2, "Edit Current Variables"));
  const char* Texts[] = {"Set the expansion gear:", "Gear               ",
                         "Set the direction of running:", "Forward?  +/-=Y/N  ",
                         "Set crank angle for static display:", "CrankAngle         ",
                         "Set the solution resolution:", "Solution steps?    ",
                         "See effect of wheel lift?", "WheelLift          ",
                         "See the effect of wheel horizontal movement?", "WheelDisplacement  ",
                         "See the effect of backlash in the mechanism?", "Backlash at valve  "};
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(RowHas(Rows, 3 + i, Texts[i])) << Rows[2 + i];
  EXPECT_TRUE(RowHas(Rows, 4, "1.0")) << Rows[3];    // the gear with one decimal
  EXPECT_TRUE(RowHas(Rows, 8, "90.0")) << Rows[7];
  EXPECT_TRUE(RowHas(Rows, 16, "0.100")) << Rows[15];
  EXPECT_TRUE(RowHas(Rows, 20, "Hit ESC or RtMouse to exit...")) << Rows[19];
}

TEST_F(Nuc1Test, BacklashTypedIsHalvedAndShownWholeAgain) {
  Start(ToCell(6) + "keys 0.5\nkey Return\nkey Esc\nwait 500\ndump nuc1_backlash\nkey Esc\n");
  nuc1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  nuc1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  EXPECT_TRUE(RowHas(ReadDump("nuc1_backlash"), 16, "0.500"));
}

TEST_F(Nuc1Test, EditGeometryLayoutAndArmAnglesInDegrees) {
  Start("wait 500\ndump nuc1_geom\nkey Esc\n");
  nuc1::EditGeometry();
  EXPECT_DOUBLE_EQ(M().FullRevArmAng, kPi / 6);
  EXPECT_DOUBLE_EQ(M().MidRevArmAng, kPi);
  const auto Rows = ReadDump("nuc1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_TRUE(RowHas(Rows, 2, "Edit Geometry"));
  EXPECT_TRUE(RowHas(Rows, 4, "======== Valve geometry ========="));
  EXPECT_TRUE(RowHas(Rows, 5, "PortWidth          ")) << Rows[4];
  EXPECT_TRUE(RowHas(Rows, 5, "BobbinWidth        ")) << Rows[4];
  EXPECT_TRUE(RowHas(Rows, 7, "Inside Adm? +/-=Y/N")) << Rows[6];
  EXPECT_TRUE(RowHas(Rows, 8, "======== Other Variables ========"));
  EXPECT_TRUE(RowHas(Rows, 9, "Clearance %          ")) << Rows[8];
  EXPECT_TRUE(RowHas(Rows, 12, "BE Ecc to vibr link  ")) << Rows[11];
  EXPECT_TRUE(RowHas(Rows, 12, "FullRevArmAng        ")) << Rows[11];
  EXPECT_TRUE(RowHas(Rows, 12, "30.0")) << Rows[11];
  EXPECT_TRUE(RowHas(Rows, 15, "EX Eccentric Rod     ")) << Rows[14];
  EXPECT_TRUE(RowHas(Rows, 15, "180.000")) << Rows[14];
  EXPECT_TRUE(RowHas(Rows, 16, "LR Reversing Arm     ")) << Rows[15];
  EXPECT_TRUE(RowHas(Rows, 16, "Adjust Valve Position")) << Rows[15];
  EXPECT_TRUE(RowHas(Rows, 16, "-25.000")) << Rows[15];
  EXPECT_TRUE(RowHas(Rows, 22, "Hit ESC or RtMouse to exit...")) << Rows[21];
}

TEST_F(Nuc1Test, EditGeometryTakesWhatIsTyped) {
  // Cells in the order the cursor moves: PortWidth, BobbinWidth, PortSpacing, BobbinSpacing,
  // InsideAdm, Clearance, then the pairs row by row.
  struct Case {
    int cell;
    const char* typed;
    double* field;
    double value;
  } cases[] = {
      {11, "90", &nuc1::S.Mdl.FullRevArmAng, kPi / 2},
      {17, "-45", &nuc1::S.Mdl.MidRevArmAng, -kPi / 4},
      {10, "0", &nuc1::S.Mdl.BE, 0.0},  // refused by nothing: the solver fails on it
      {6, "123456789", &nuc1::S.Mdl.PistStroke, 123456789.0},
      {19, "-3.5", &nuc1::S.Mdl.AdjustValvePosition, -3.5},
  };
  for (const Case& c : cases) {
    Start(ToCell(c.cell) + "keys " + c.typed + "\nkey Return\nkey Esc\n");
    nuc1::EditGeometry();
    EXPECT_NEAR(*c.field, c.value, 1e-12 * std::fabs(c.value) + 1e-12) << c.cell;
  }
}

}  // namespace
