// The data file slots of the lifting-link model.
#include <fstream>
#include <string>
#include <vector>

#include "gears/common/record.h"
#include "gears/common/setup_report.h"
#include "rux2_fixture.h"

namespace {

using geartest::RowText;
using geartest::Rux2Test;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

ModelFileRecord Packed() { return geartest::Packed(rux2::Definition()); }

TEST_F(Rux2Test, PackedExampleAndRoundTrip) {
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x82, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 1), (Real6{0x83, 0x33, 0x33, 0x33, 0x33, 0x13}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 25), (Real6{0x81, 0, 0, 0, 0, 0xC0}));
  EXPECT_EQ(gearcommon::GetSlot(Rec, 31), 0.0);
  for (int s = 43; s < gearcommon::kSlotCount; ++s) EXPECT_EQ(gearcommon::GetSlot(Rec, s), 0.0);
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example (CoffeePot)");
  // A sample of the layout.
  EXPECT_EQ(gearcommon::GetSlot(Rec, 13), gearcommon::DecodeReal6(*gearcommon::EncodeReal6(8.6)));
  EXPECT_EQ(gearcommon::GetSlot(Rec, 33), -1.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 37), -2.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 41), 2.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 42), 2.5);

  rux2::UnpackRecord(Rec);
  EXPECT_EQ(C().ModelId, 2.0);
  const ModelFileRecord Again = Packed();
  EXPECT_EQ(Again.Bytes, Rec.Bytes);
  rux2::UnpackRecord(Again);
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);
}

TEST_F(Rux2Test, OldFileWithoutMarkKeepsTheSavedRangeAndDerivesAPy) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 25, 0.0, St);   // written before the mark existed
  gearcommon::SetSlot(Rec, 42, 9.0, St);   // APy of the file: not read
  gearcommon::SetSlot(Rec, 37, -7.0, St);  // graph range of the file: not read
  gearcommon::SetSlot(Rec, 3, -1.0, St);   // TV
  state::Global.GraphXMin = -3;            // a zoomed working range
  rux2::UnpackRecord(Rec);
  EXPECT_EQ(M().APy, 3.0 - 1.0);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -2.0);
  EXPECT_EQ(state::Global.GraphXMin, -2.0);  // the model's saved range from before

  // With a mark just below the limit the later slots are read.
  gearcommon::SetSlot(Rec, 25, -1.3, St);
  rux2::UnpackRecord(Rec);
  EXPECT_EQ(M().APy, 9.0);
  EXPECT_EQ(state::Global.GraphXMin, -7.0);
}

TEST_F(Rux2Test, FileWithoutEccentricRodWarns) {
  Start("wait 500\ndump rux2_caution\nkey Return\n");
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 35, 0.0, St);
  const int bells = plat::BellCount();
  // The window's text is gone once it closes: look at it when the key is read.
  const gearcommon::UnpackOutcome Out = rux2::UnpackRecord(Rec);
  ASSERT_NE(Out.Notice, nullptr);
  EXPECT_EQ(plat::BellCount(), bells);  // reading the record shows nothing itself
  gearcommon::ShowNotice(*Out.Notice);
  EXPECT_EQ(plat::BellCount(), bells + 1);
  EXPECT_DOUBLE_EQ(M().AE, M().PistStroke / 2);
  EXPECT_EQ(M().EX, 0.0);
  std::ifstream Dump(::testing::TempDir() + "rux2_caution.txt");
  ASSERT_TRUE(Dump.good());
  std::vector<std::string> Rows;
  for (std::string Line; std::getline(Dump, Line);) Rows.push_back(Line);
  ASSERT_EQ(Rows.size(), 25u);
  // The window's inner area starts at row 10, just right of the frame.
  const char* Expected[] = {"Caution: old data. Setting required",
                            "Go to Edit/Geom and fix AE, EX, EccLeads",
                            "Alternatively, go to Edit/Main and set",
                            "Autosetting to +1.  Then the program",
                            "sets them up for you.      Key..."};
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(Rows[9 + i].find("\u2551" + std::string(Expected[i])), std::string::npos)
        << Rows[9 + i];
}

}  // namespace
