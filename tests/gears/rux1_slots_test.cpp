// The data file slots of the model without lifting link.
#include <fstream>
#include <string>
#include <vector>

#include "gears/common/record.h"
#include "gears/common/setup_report.h"
#include "rux1_fixture.h"

namespace {

using geartest::Rux1Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

// Checks how the model's state goes into the numbered six-byte slots of a data file record and
// comes back. The tests pack the start-up state, overwrite chosen slots to imitate other files,
// unpack the record into the shared model state and read the outcome through C() and M(). The last
// two go on to the set-up, since the return crank sizes it finds must serve the solver and reach
// the next packed record.
ModelFileRecord Packed() { return geartest::Packed(rux1::Definition()); }

// A six-byte real has fewer mantissa bits than a double, so an expected 0.469 needs the same
// rounding before it can be compared exactly.
double Stored(double v) { return gearcommon::DecodeReal6(*gearcommon::EncodeReal6(v)); }

TEST_F(Rux1Test, PackedExampleAndRoundTrip) {
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x81, 0, 0, 0, 0, 0}));
  // This is -2.6: exponent byte 0x82 means a factor of 2, and 0xA6 is the sign bit plus 0x26,
  // which starts the fraction 0.3, giving -(1 + 0.3) * 2.
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 25), (Real6{0x82, 0x66, 0x66, 0x66, 0x66, 0xA6}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 27), (Real6{0, 0, 0, 0, 0, 0}));
  for (int s = 39; s < gearcommon::kSlotCount; ++s)
    EXPECT_EQ(gearcommon::SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Speedy, as per P D Vossel");
  const struct {
    int slot;
    double value;
  } layout[] = {{1, 2.125},  {2, 1.5},    {3, 0.469},  {5, 7.25},  {6, 1.344}, {7, -0.75},
                {10, -1.595}, {12, -4.313}, {13, 4.0},  {15, 2.125}, {16, 0.7},  {17, 0.938},
                {20, 0.188}, {21, 600.0},  {22, 120.0}, {24, 1.3},  {26, 800.0}, {28, 1.0},
                {29, 1.0},   {30, 0.73},   {31, 4.083}, {32, -1.0}, {33, -2.0}, {34, 11.0},
                {35, -2.0},  {36, 7.0},    {37, 2.0},   {38, 1.969}};
  for (const auto& l : layout) EXPECT_EQ(GetSlot(Rec, l.slot), Stored(l.value)) << l.slot;

  rux1::UnpackRecord(Rec);
  EXPECT_EQ(C().ModelId, 1.0);
  // The unpacked values are already rounded to six bytes, so packing them again must reproduce
  // every byte.
  const ModelFileRecord Again = Packed();
  EXPECT_EQ(Again.Bytes, Rec.Bytes);
}

// Marks of -2.4 and below admit the later slots; -2.3 and above do not. Without the mark APy is
// derived as GVy + TV = 1.5 + 1.0 = 2.5 instead of the file's 9.0.
TEST_F(Rux1Test, TheFormatMarkDecidesOverTheLaterSlots) {
  struct Case {
    double mark;
    bool marked;
  } cases[] = {{-2.6, true}, {-2.4, true}, {-2.3, false}, {0.0, false}, {1.5, false}};
  for (const Case& c : cases) {
    // Each case needs the start-up state again, or the -7 range read in a marked case would still
    // be the saved one in the next unmarked case.
    Start("");
    ModelFileRecord Rec = Packed();
    PackStatus St;
    gearcommon::SetSlot(Rec, 25, c.mark, St);
    gearcommon::SetSlot(Rec, 38, 9.0, St);   // APy of the file
    gearcommon::SetSlot(Rec, 33, -7.0, St);  // graph range of the file
    gearcommon::SetSlot(Rec, 3, 1.0, St);    // TV
    state::Global.GraphXMin = -3;            // a zoomed working range
    rux1::UnpackRecord(Rec);
    EXPECT_EQ(M().APy, c.marked ? 9.0 : 1.5 + 1.0) << c.mark;
    EXPECT_EQ(C().SavedGraphRange.GraphXMin, c.marked ? -7.0 : -2.0) << c.mark;
    // Marked or not, the working range is reset to the saved one, so the zoomed -3 does not
    // survive loading.
    EXPECT_EQ(state::Global.GraphXMin, C().SavedGraphRange.GraphXMin) << c.mark;
  }
}

TEST_F(Rux1Test, FileWithoutEccentricRodWarns) {
  Start("wait 500\ndump rux1_caution\nkey Return\n");
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 25, 0.0, St);
  gearcommon::SetSlot(Rec, 31, 0.0, St);
  const gearcommon::UnpackOutcome Out = rux1::UnpackRecord(Rec);
  ASSERT_NE(Out.Notice, nullptr);
  // Slot 30 still holds 0.73, but with no rod length in slot 31 AE becomes half the stroke, 2.125
  // / 2 = 1.0625.
  EXPECT_DOUBLE_EQ(M().AE, M().PistStroke / 2);
  EXPECT_EQ(M().EX, 0.0);
  EXPECT_EQ(M().EccLeads, -1.0);
  const int bells = plat::BellCount();
  gearcommon::ShowNotice(*Out.Notice);
  EXPECT_EQ(plat::BellCount(), bells + 1);
  std::ifstream Dump(::testing::TempDir() + "rux1_caution.txt");
  std::vector<std::string> Rows;
  for (std::string Line; std::getline(Dump, Line);) Rows.push_back(Line);
  ASSERT_EQ(Rows.size(), 25u);
  const char* Expected[] = {"Caution: old data. Setting required",
                            "Go to Edit/Geom and fix AE, EX, EccLeads",
                            "Alternatively, go to Edit/Main and set",
                            "Autosetting to +1.  Then the program",
                            "sets them up for you.      Key..."};
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(Rows[9 + i].find("\u2551" + std::string(Expected[i])), std::string::npos)
        << Rows[9 + i];

  // The automatic setting then gives a working return crank.
  C().AutoSetting = 1;
  rux1::SetupGear();
  EXPECT_FALSE(rux1::S.SetretcrankFailed);
  EXPECT_GT(M().EX, 0.0);
  rux1::CalcGear(0.5, 1);
  EXPECT_FALSE(C().SolutionFailed);
}

TEST_F(Rux1Test, AutomaticSettingReachesTheNextFileAndFailuresNeverStoreNaN) {
  C().AutoSetting = 1;
  rux1::SetupGear();
  const double AE = M().AE, EX = M().EX;
  // Guards the test itself: had the setting left AE at 0.73, the slot checks below would prove
  // nothing.
  ASSERT_NE(AE, 0.73);
  ModelFileRecord Rec = Packed();
  EXPECT_EQ(GetSlot(Rec, 30), Stored(AE));
  EXPECT_EQ(GetSlot(Rec, 31), Stored(EX));
  // A setting that finds nothing keeps what was there: the file stays whole.
  M().BT = 0;
  rux1::SetupGear();
  EXPECT_TRUE(rux1::S.SetretcrankFailed);
  Rec = Packed();
  EXPECT_EQ(GetSlot(Rec, 30), Stored(AE));
  EXPECT_EQ(GetSlot(Rec, 31), Stored(EX));
}

}  // namespace
