// The "Edit Current Variables" and "Edit Geometry" sheets of the model without lifting link.
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "rux1_fixture.h"

namespace {

constexpr auto RowHas = geartest::DumpRowHas;

using geartest::ReadDump;

using geartest::Rux1Test;
constexpr double kPi = std::numbers::pi;

TEST_F(Rux1Test, EditMainOpensBelowTheCursorWithTheWholeBacklash) {
  // The cursor on row 4: the window's inner area starts at row 6, its title above it.
  Start("wait 500\ndump rux1_main\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down"
        "\nkey Down\nkeys 0.5\nkey Return\nkey Esc\n");
  plat::GotoXY(1, 4);
  state::Global.CrankAngle = kPi / 2;
  rux1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-15);
  const auto Rows = ReadDump("rux1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_TRUE(RowHas(Rows, 5, "Edit Current Variables"));
  EXPECT_TRUE(RowHas(Rows, 6, "Set the expansion gear:"));
  EXPECT_TRUE(RowHas(Rows, 7, "Gear               ")) << Rows[6];
  EXPECT_TRUE(RowHas(Rows, 7, " 1.0 ")) << Rows[6];
  EXPECT_TRUE(RowHas(Rows, 11, "CrankAngle         ")) << Rows[10];
  EXPECT_TRUE(RowHas(Rows, 11, "90.0")) << Rows[10];
  EXPECT_TRUE(RowHas(Rows, 18, "Automatic setting return crank & ecc rod length?")) << Rows[17];
  EXPECT_TRUE(RowHas(Rows, 19, "Auto setting? +/-=Y/N ")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 19, "-1")) << Rows[18];
  EXPECT_TRUE(RowHas(Rows, 21, "Backlash at valve  ")) << Rows[20];
  EXPECT_TRUE(RowHas(Rows, 23, "Hit ESC to exit...")) << Rows[22];

  // Opened again, the sheet shows the whole backlash once more.
  Start("wait 500\ndump rux1_main2\nkey Esc\n");
  plat::GotoXY(1, 4);
  C().HalfBacklash = 0.25;
  rux1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  EXPECT_TRUE(RowHas(ReadDump("rux1_main2"), 21, "0.500"));
}

TEST_F(Rux1Test, GeometryCaptionsHoldTheirLengths) {
  struct Caption {
    const char* text;
    std::size_t length;
  } expected[] = {
      {"PortWidth          ", 19}, {"BobbinWidth        ", 19}, {"PortSpacing        ", 19},
      {"BobbinSpacing      ", 19}, {"Inside Adm? +/-=Y/N", 19}, {"Clearance %        ", 19},
      {"PistStroke         ", 19}, {"GVy PistRod2ValveRod", 20}, {"TV CombLevTopExt   ", 19},
      {"UV CombLevBotExt   ", 19}, {"GC Conrod          ", 19}, {"FullLiftArmAng     ", 19},
      {"DGx Droplinkx      ", 19}, {"DGy Droplinky      ", 19}, {"PXx  ExpLinkEyex   ", 19},
      {"PXy  ExpLinkEyey   ", 19}, {"DieBlockChord      ", 19}, {"APx AxleToRevShaft", 18},
      {"APy Axle2ExpLinkTrun ", 21}, {"LR  Rev arm length ", 19}, {"ARx RevShaftPosit ", 18},
      {"CE RetCrankLength  ", 19}, {"AE Ecc pin radius     ", 22}, {"EX Ecc rod length     ", 22},
      {"Ecc leads? +/- = Y/N", 20}, {"BT Radius Rod Leng ", 19},
  };
  std::vector<const gearcommon::Param*> Cells;
  for (const gearcommon::Param& P : rux1::Params())
    if (P.Sheet == 'G') Cells.push_back(&P);
  ASSERT_EQ(Cells.size(), std::size(expected));
  for (std::size_t i = 0; i < Cells.size(); ++i) {
    EXPECT_STREQ(Cells[i]->Caption, expected[i].text) << i;
    EXPECT_EQ(std::strlen(Cells[i]->Caption), expected[i].length) << expected[i].text;
  }
}

TEST_F(Rux1Test, EditGeometryShowsTheArmAngleInDegrees) {
  // The cursor on row 2: the inner area from row 4.
  Start("wait 500\ndump rux1_geom\nkey Esc\n");
  plat::GotoXY(1, 2);
  rux1::EditGeometry();
  EXPECT_DOUBLE_EQ(M().FullLiftArmAng, 0.7);
  const auto Rows = ReadDump("rux1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_TRUE(RowHas(Rows, 3, "Edit Geometry"));
  EXPECT_TRUE(RowHas(Rows, 5, "======== Valve geometry ========="));
  EXPECT_TRUE(RowHas(Rows, 6, "PortWidth           0.188")) << Rows[5];
  EXPECT_TRUE(RowHas(Rows, 6, "BobbinWidth         0.344")) << Rows[5];
  EXPECT_TRUE(RowHas(Rows, 13, "FullLiftArmAng       40.1")) << Rows[12];
  EXPECT_TRUE(RowHas(Rows, 17, "APy Axle2ExpLinkTrun  1.969")) << Rows[16];
  EXPECT_TRUE(RowHas(Rows, 20, "BT Radius Rod Leng  4.000")) << Rows[19];
  EXPECT_TRUE(RowHas(Rows, 23, "Hit ESC to exit...")) << Rows[22];

  // Lower down, the window is raised so that its frame ends on the screen's last row.
  Start("wait 500\ndump rux1_geom_low\nkey Esc\n");
  plat::GotoXY(1, 12);
  rux1::EditGeometry();
  const auto Low = ReadDump("rux1_geom_low");
  ASSERT_EQ(Low.size(), 25u);
  EXPECT_TRUE(RowHas(Low, 25, "Hit ESC to exit...")) << Low[24];
  EXPECT_TRUE(RowHas(Low, 22, "BT Radius Rod Leng  4.000")) << Low[21];
}

TEST_F(Rux1Test, EditGeometryTakesDegreesBackAndAbsurdValuesAsTyped) {
  // The arm angle is the 12th cell (index 11), BT the last (index 25).
  std::string Script = "wait 500\n";
  for (int i = 0; i < 11; ++i) Script += "key Down\n";
  Script += "keys 90\nkey Return\n";
  for (int i = 11; i < 25; ++i) Script += "key Down\n";
  Script += "keys -999999999\nkey Return\nkey Esc\n";
  Start(Script);
  rux1::EditGeometry();
  EXPECT_NEAR(M().FullLiftArmAng, kPi / 2, 1e-12);
  EXPECT_LT(M().BT, -9e7);  // as many digits as the entry field holds
  // The set-up and the solver take it: a solution, or a failure, never a value that is not
  // finite.
  rux1::SetupGear();
  for (int i = 0; i < 36; ++i) {
    rux1::CalcGear(i * kPi / 18, 1);
    EXPECT_TRUE(std::isfinite(C().ValveDisp));
    EXPECT_TRUE(std::isfinite(rux1::S.Rt.V.X));
  }
  EXPECT_TRUE(std::isfinite(rux1::S.Rt.DieBlockHalfAngle));
}

}  // namespace
