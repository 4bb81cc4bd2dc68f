// The "Edit Current Variables" and "Edit Geometry" sheets of the Baker model.
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "pib1_fixture.h"

namespace {

constexpr auto RowHas = geartest::DumpRowHas;

using geartest::ReadDump;

using geartest::Pib1Test;
constexpr double kPi = std::numbers::pi;

// The sheet runs on scripted keys: Start queues them, EditMain then consumes them, dumps the
// screen and returns on Esc, so the values and the cursor must be set between the two calls.
TEST_F(Pib1Test, CurrentVariablesSheet) {
  // Window at column 3, two rows below the cursor (row 1): the frame on rows 2 to 19.
  Start("wait 500\ndump pib1_main\nkey Esc\n");
  // Each value tells the stored form from the shown one: pi/3 radians appears as 60.0 degrees,
  // gear 0.756 as 0.76, and a half backlash of 0.05 as the whole 0.100.
  state::Global.CrankAngle = kPi / 3;
  state::Global.Gear = 0.756;
  C().HalfBacklash = 0.05;
  plat::GotoXY(1, 1);
  pib1::EditMain();
  // Leaving without typing must not alter the model. The angle passes through degrees and back,
  // hence the tiny tolerance.
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 3, 1e-15);
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.05);
  const auto Rows = ReadDump("pib1_main");
  // A fatal check, because the lines below index into Rows and would read past the end of a short
  // dump.
  ASSERT_EQ(Rows.size(), 25u);
  // RowHas counts screen rows from 1 while Rows counts from 0, so row 2 is printed as Rows[1] on
  // failure.
  EXPECT_TRUE(RowHas(Rows, 2, " Edit Current Variables ")) << Rows[1];
  const char* Inner[] = {"Set the expansion gear:",
                         "Gear                 0.76",
                         "Set the direction of running:",
                         "Forward?  +/-=Y/N     1.0",
                         "Set crank angle for static display:",
                         "CrankAngle           60.0",
                         "Set the solution resolution:",
                         "Solution steps?        60",
                         "See effect of wheel lift?",
                         "WheelLift           0.000",
                         "See the effect of wheel horizontal movement?",
                         "WheelDisplacement   0.000",
                         "See the effect of backlash in the mechanism?",
                         "Backlash at valve   0.100"};
  // The 14 inner lines fill screen rows 3 to 16, just under the title on row 2.
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(RowHas(Rows, 3 + i, Inner[i])) << Rows[2 + i];
  EXPECT_TRUE(RowHas(Rows, 20, " Hit ESC to exit... ")) << Rows[19];
}

// The user types the full play but the model keeps half of it: 0.5 typed is stored as 0.25 and
// shown again as 0.500. One script serves both openings, the first Esc ending the first call and
// the last Esc the second.
TEST_F(Pib1Test, BacklashIsTypedWhole) {
  // The seventh cell; the sheet opened again shows what was typed.
  Start("wait 500\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkeys 0.5\n"
        "key Return\nkey Esc\nwait 500\ndump pib1_again\nkey Esc\n");
  pib1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  // Opening and closing the sheet untouched must leave 0.25 as it is; halving on exit without
  // doubling on entry would give 0.125 here.
  pib1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  const auto Rows = ReadDump("pib1_again");
  ASSERT_EQ(Rows.size(), 25u);
  // This test never places the cursor, so the text is looked for on every row instead of a fixed
  // one.
  bool Shown = false;
  for (const std::string& r : Rows) Shown = Shown || r.find("Backlash at valve   0.500") != std::string::npos;
  EXPECT_TRUE(Shown);
}

TEST_F(Pib1Test, GeometrySheetShowsAnglesInDegrees) {
  Start("wait 500\ndump pib1_geom\nkey Esc\n");
  // Kept from before the sheet opens, since both angles are stored in radians and edited in
  // degrees; a lost conversion on either side would show up here.
  const double CAE = M().CAE, BPZ = M().BPZ;
  pib1::EditGeometry();
  EXPECT_NEAR(M().CAE, CAE, 1e-15);
  EXPECT_NEAR(M().BPZ, BPZ, 1e-15);
  const auto Rows = ReadDump("pib1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  // Window at row 2: the title on row 1, the inner rows from row 2.
  EXPECT_TRUE(RowHas(Rows, 1, " Edit Geometry "));
  // Screen row, counted from 1, and the text expected there. The spacing is part of the check: in
  // the CAE row the minus sign directly follows the label.
  const std::pair<int, const char*> Cells[] = {
      {2, "======== Valve geometry ========="},
      {3, "PortWidth           0.125              BobbinWidth         0.200"},
      {4, "PortSpacing         1.250              BobbinSpacing       1.100"},
      {5, "Inside Adm? +/-=Y/N   1.0"},
      {6, "======== Motion Variables ========"},
      {7, "Adjust Valve Posn  -12.220             EX Ecc Rod          7.801"},
      {8, "BT Valve Rod        3.552              AC Main Crank Throw 1.233"},
      {10, "CG Connecting Rod  11.500              DU Union Link       1.000"},
      {12, "GVy PistRod2ValveRd 2.300"},
      {13, "======== Valve Gear Variables ========"},
      {16, "AE Ecc Pin Radius   0.950              CAE Crank2EccPinAng-93.900"},
      {18, "BPZ Bell Crank Ang 69.770              RY Radius Bar       1.240"},
      {21, "FullRevYokeAngle   20.000              MidRevYokeAngle    86.500"},
      {24, " Hit ESC to exit... "}};
  for (const auto& [Row, Text] : Cells) EXPECT_TRUE(RowHas(Rows, Row, Text)) << Rows[Row - 1];
  // Clearance belongs to the model and its data file, but this sheet must not offer it.
  for (const std::string& r : Rows) EXPECT_EQ(r.find("Clearance"), std::string::npos);
}

TEST_F(Pib1Test, GeometrySheetTakesDegreesBackAndAbsurdNumbersAsTyped) {
  // Cell order: the valve geometry (5 cells), the motion variables (11), then the pairs;
  // CAE is the 22nd cell (index 21), RY the 26th, MidRevYokeAngle the last.
  std::string Script = "wait 500\n";
  // The sheet opens on index 0, so 21 steps down reach index 21.
  for (int i = 0; i < 21; ++i) Script += "key Down\n";
  // Return stays on the cell just typed, so four more steps lead from index 21 to index 25, which
  // is RY.
  Script += "keys 90\nkey Return\nkey Down\nkey Down\nkey Down\nkey Down\nkeys -5\nkey Return\n"
            "key Esc\n";
  Start(Script);
  pib1::EditGeometry();
  EXPECT_NEAR(M().CAE, kPi / 2, 1e-12);
  // Exact comparison: a length is stored as typed, with no conversion and no range check that
  // would refuse a negative number.
  EXPECT_EQ(M().RY, -5.0);
  // Such a model never closes its radius bar, and says so without hanging.
  pib1::Model().SetupGear();
  pib1::CalcGear(0.2, 1.0);
  EXPECT_TRUE(C().SolutionFailed);
  // The relaxation has to give up at its pass limit instead of looping on.
  EXPECT_LE(pib1::S.LastPasses, pib1::kMaxBellPasses);
  EXPECT_FALSE(C().FailureReport.empty());
}

}  // namespace
