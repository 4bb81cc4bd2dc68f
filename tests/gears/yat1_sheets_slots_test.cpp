// The Joy model's sheets (the slide angles shown in degrees, the footer that names the right
// mouse button) and its data file slots.
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "gears/common/model_definition.h"
#include "gears/common/record.h"
#include "yat1_fixture.h"

namespace {

using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

// Drives the two edit sheets from key scripts and checks both the model values left behind and the
// text screen dumped while a sheet was open. The record tests pack the model into six-byte reals,
// compare or change single slots, and unpack the result over the live model. A script has to be
// given to Start before its sheet opens, and it ends with Esc so that the edit call returns.
class Yat1Sheets : public yat1test::Yat1Test {
 protected:
  // A dump that was never written yields no rows, so callers assert the row count before indexing.
  std::vector<std::string> ReadDump(const std::string& Name) {
    std::ifstream In(::testing::TempDir() + Name + ".txt");
    std::vector<std::string> Rows;
    for (std::string Line; std::getline(In, Line);) Rows.push_back(Line);
    return Rows;
  }
};

TEST_F(Yat1Sheets, GeometrySheetShowsTheSlideAnglesInDegreesAndKeepsThem) {
  Start("wait 500\ndump yat1_geometry\nkey Esc\n");
  plat::GotoXY(1, 1);
  yat1::EditGeometry();
  // The cell shows 45.0 but the model holds pi/4; leaving the sheet untouched must not let the
  // degree conversion disturb the radians.
  EXPECT_NEAR(M().FullRevSlideAng, std::numbers::pi / 4, 1e-15);
  EXPECT_NEAR(M().MidRevSlideAngle, std::numbers::pi, 1e-15);
  const auto Rows = ReadDump("yat1_geometry");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find(" Edit Geometry "), std::string::npos) << Rows[1];
  EXPECT_NE(Rows[3].find("======== Valve geometry ========="), std::string::npos) << Rows[3];
  EXPECT_NE(Rows[11].find("FullRevSlideAng        45.0"), std::string::npos) << Rows[11];
  EXPECT_NE(Rows[15].find("MidRevSlideAngle     180.000"), std::string::npos) << Rows[15];
  // This row was also searched for MidRevSlideAngle: the sheet has two columns. The label fills
  // its field, so the number follows without a space.
  EXPECT_NE(Rows[15].find("TU Combining Link Top40.500"), std::string::npos) << Rows[15];
  EXPECT_NE(Rows[17].find("Adjust Valve Position 9.900"), std::string::npos) << Rows[17];
  EXPECT_NE(Rows[21].find("Hit ESC or RtMouse to exit..."), std::string::npos) << Rows[21];
}

TEST_F(Yat1Sheets, TypedAnglesAndAbsurdNumbersAreTakenAsTheyStand) {
  // CG is the ninth cell, FullRevSlideAng the twelfth, EF the twenty-first.
  std::string Script = "wait 500\n";
  for (int i = 0; i < 8; ++i) Script += "key Down\n";
  // Return stores the number but stays on the cell, so three Downs lead from the ninth to the
  // twelfth, and nine more to the twenty-first.
  Script += "keys -99999999\nkey Return\nkey Down\nkey Down\nkey Down\n";
  Script += "keys 30\nkey Return\n";
  for (int i = 0; i < 9; ++i) Script += "key Down\n";
  Script += "keys 0\nkey Return\nkey Esc\n";
  Start(Script);
  plat::GotoXY(1, 1);
  yat1::EditGeometry();
  EXPECT_NEAR(M().FullRevSlideAng, std::numbers::pi / 6, 1e-15);
  EXPECT_EQ(M().CG, -99999999.0);  // as many figures as the cell takes
  EXPECT_EQ(M().EF, 0.0);
  // The sheet accepts any number; it is the solution that flags a linkage which cannot close.
  yat1::SetupGear();
  yat1::CalcGear(0.3, 1.0);
  EXPECT_TRUE(C().SolutionFailed);
}

TEST_F(Yat1Sheets, CurrentVariablesSheetIsTheSharedOneWithTheMouseFooter) {
  // Gear is the first cell, so no Down is needed. The dump follows Return and so shows the stored
  // value.
  Start("wait 500\nkeys 0\nkey Return\ndump yat1_main\nkey Esc\n");
  plat::GotoXY(1, 1);
  yat1::EditMain();
  EXPECT_EQ(state::Global.Gear, 0.0);
  const auto Rows = ReadDump("yat1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find(" Edit Current Variables "), std::string::npos) << Rows[1];
  EXPECT_NE(Rows[3].find("Gear                  0.0"), std::string::npos) << Rows[3];
  EXPECT_NE(Rows[19].find("Hit ESC or RtMouse to exit..."), std::string::npos) << Rows[19];
}

TEST_F(Yat1Sheets, PackedExampleSlotByslot) {
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(yat1::Definition(), Rec, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x84, 0, 0, 0, 0, 0x20}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 25), *gearcommon::EncodeReal6(30.0));
  // These four slots carry one fixed pattern rather than zeros; the loading test below shows that
  // slot 30 is ignored on reading.
  for (int s : {29, 30, 31, 32})
    EXPECT_EQ(gearcommon::SlotBytes(Rec, s), (Real6{0x81, 0, 0, 0, 0, 0})) << s;
  for (int s = 39; s < gearcommon::kSlotCount; ++s)
    EXPECT_EQ(gearcommon::SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  // Together with the checks above, this table covers every slot. The two angles, 11 and 12, are
  // stored in radians, not in the sheet's degrees.
  const struct {
    int Slot;
    double Value;
  } Slots[] = {{1, 30.0},    {2, 30.0},   {3, 300.0},  {4, 100.0},  {5, 125.0},  {6, 35.5},
               {7, -200.0},  {8, 30.0},   {9, -325.0}, {10, -20.0}, {13, 125.0}, {14, 40.5},
               {15, 20.0},   {16, 14.0},  {17, 30.0},  {18, 9.8},   {19, 30.0},  {20, 8.0},
               {21, 600.0},  {22, 200.0}, {23, 10.0},  {24, 1.41},  {26, 800.0}, {27, -1.0},
               {28, 1.0},    {33, -50.0}, {34, 350.0}, {35, -100.0}, {36, 200.0}, {37, 50.0},
               {38, 9.9},    {11, std::numbers::pi / 4}, {12, std::numbers::pi}};
  // Six bytes hold fewer digits than a double, so 9.8 or pi/4 would not compare equal directly;
  // the expected value takes the same round trip.
  for (const auto& s : Slots)
    EXPECT_EQ(gearcommon::GetSlot(Rec, s.Slot),
              gearcommon::DecodeReal6(*gearcommon::EncodeReal6(s.Value)))
        << s.Slot;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example");
}

TEST_F(Yat1Sheets, AnotherModelsFileLoadsSlotBySlot) {
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(yat1::Definition(), Rec, St);
  // A model number other than the packed one is accepted without a notice and kept.
  gearcommon::SetSlot(Rec, 0, 8.0, St);
  gearcommon::SetSlot(Rec, 15, 22.0, St);   // EF
  gearcommon::SetSlot(Rec, 33, -80.0, St);  // GraphXMin
  gearcommon::SetSlot(Rec, 30, 7.0, St);    // a filler: not read
  const double FullBefore = M().FullRevSlideAng;
  EXPECT_EQ(gearcommon::UnpackRecordOf(yat1::Definition(), Rec).Notice, nullptr);
  EXPECT_EQ(C().ModelId, 8.0);
  EXPECT_EQ(M().EF, 22.0);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -80.0);
  // Loading sets the live graph range as well as the saved one.
  EXPECT_EQ(state::Global.GraphXMin, -80.0);
  // Near pi/4 neighbouring six-byte values lie about 9e-13 apart, so 1e-11 allows the rounding but
  // no real change.
  EXPECT_NEAR(M().FullRevSlideAng, FullBefore, 1e-11);
}

TEST_F(Yat1Sheets, ASavedAndRestoredModelSolvesAlike) {
  yat1::CalcGear(1.2, 0.7);
  const double Before = C().ValveDispRaw;
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(yat1::Definition(), Rec, St);
  gearcommon::UnpackRecordOf(yat1::Definition(), Rec);
  // Unpacking replaces the dimensions, so the set-up is run again before solving, to place the
  // fixed points from them.
  yat1::SetupGear();
  yat1::CalcGear(1.2, 0.7);
  EXPECT_NEAR(C().ValveDispRaw, Before, 1e-3);
  EXPECT_NE(M().FullRevSlideAng, std::numbers::pi / 4);  // it did go through the 6-byte form
}

}  // namespace
