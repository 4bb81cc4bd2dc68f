// The sheets and the set-up window of the Stephenson swing-link model.
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "dun1_fixture.h"

namespace {

using geartest::ReadDump;

using geartest::Dun1Test;
using geartest::RowText;
constexpr double kPi = std::numbers::pi;

// Column (1-based, in characters) where Text starts in the row, or 0.
int ColumnOf(const std::string& Row, const std::string& Text) {
  const std::size_t At = Row.find(Text);
  if (At == std::string::npos) return 0;
  int Col = 1;  // count characters, not bytes: the frames are UTF-8
  for (std::size_t i = 0; i < At; ++i)
    if ((static_cast<unsigned char>(Row[i]) & 0xC0) != 0x80) ++Col;
  return Col;
}

TEST_F(Dun1Test, EditMainLayoutAndConversions) {
  // The sheet opens two rows below the cursor's row; the second cell is the direction.
  Start("wait 500\ndump dun1_main\nkey Down\nkeys -1\nkey Return\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkeys .5\n"
        "key Return\nkey Esc\n");
  state::Global.CrankAngle = kPi / 2;
  C().HalfBacklash = 0.05;
  dun1::EditMain();
  EXPECT_EQ(C().Forward, -1.0);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-15);
  const auto Rows = ReadDump("dun1_main");
  ASSERT_EQ(Rows.size(), 25u);
  // Window from row 3 (cursor at row 1), title above it.
  EXPECT_NE(Rows[1].find(" Edit Current Variables "), std::string::npos) << Rows[1];
  const char* Want[] = {"Set the expansion gear:",
                        "Gear                  1.0",
                        "Set direction of rotation:",
                        "Fwd/Rev (=+/-)        1.0",
                        "Set crank angle for static display:",
                        "CrankAngle           90.0",
                        "Set the solution resolution:",
                        "Solution steps?        60",
                        "See effect of wheel lift?",
                        "WheelLift           0.000",
                        "See the effect of wheel horizontal movement?",
                        "WheelDisplacement   0.000",
                        "See the effect of backlash in the mechanism?",
                        "Backlash at valve   0.100"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ColumnOf(Rows[2 + i], Want[i]), 3) << Rows[2 + i];
  EXPECT_NE(Rows[19].find("Hit ESC to exit..."), std::string::npos) << Rows[19];
  // The backlash of 0.5 typed is the whole backlash: half of it is held.
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
}

TEST_F(Dun1Test, EditGeometryLayoutShowsTheAnglesAsHeld) {
  Start("wait 500\ndump dun1_geom\nkey Esc\n");
  dun1::EditGeometry();
  const auto Rows = ReadDump("dun1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find(" Edit Geometry "), std::string::npos) << Rows[1];
  struct Cell {
    int row;  // window row
    int col;  // window column
    const char* text;
  } cells[] = {
      {1, 1, "======== Valve geometry ========="},
      {2, 1, "PortWidth           0.125"},
      {2, 40, "BobbinWidth         0.211"},
      {4, 1, "Inside Adm? +/-=Y/N  -1.0"},
      {4, 40, "Eccentric Angle     120.0"},
      {5, 1, "======== Other Variables ========"},
      {6, 40, "PistStroke          1.500"},
      {10, 1, "MaxelLiftArmAng     0.349"},
      {10, 40, "MidelLiftArmAng     3.142"},
      {11, 1, "elLiftArm           1.125"},
      {15, 1, "ValveEye2Hang       3.375"},
      {15, 40, "ValveHang2Die       0.000"},
      {16, 40, "Eccentric throw     0.188"},
      {17, 1, "Eccentric Rod leng  2.969"},
  };
  for (const Cell& c : cells)
    EXPECT_EQ(ColumnOf(Rows[1 + c.row], c.text), 2 + c.col) << c.text << "\n" << Rows[1 + c.row];
  EXPECT_EQ(Rows[12].find("MidelLiftArmAng"), std::string::npos);  // row 11, right: empty
  EXPECT_EQ(D().MidelLiftArmAng, kPi);  // leaving without a change keeps it exact
}

TEST_F(Dun1Test, GeometryCellsFollowRowsLeftToRight) {
  // The 18th cell is elHanger (row 12, left), after elLiftArm alone on row 11.
  std::string Script = "wait 500\n";
  for (int i = 0; i < 17; ++i) Script += "key Down\n";
  Script += "keys 2.5\nkey Return\nkey Esc\n";
  Start(Script);
  dun1::EditGeometry();
  EXPECT_EQ(D().elHanger, 2.5);
  EXPECT_EQ(D().elLiftArm, 1.125);
}

TEST_F(Dun1Test, SetupOpensAndClosesTheInitialisationWindow) {
  // The window stands only while the set-up runs: the screen is as it was.
  const std::string Before = RowText(15) + RowText(16);
  dun1::Model().SetupGear();
  EXPECT_EQ(RowText(15) + RowText(16), Before);
}

}  // namespace
