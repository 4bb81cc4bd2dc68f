// The data file slots of the Marshall model.
#include <string>

#include "gears/common/model_definition.h"
#include "gears/common/record.h"
#include "nuc1_fixture.h"

namespace {

using geartest::Nuc1Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;
using gearcommon::SlotBytes;

ModelFileRecord Packed() { return geartest::Packed(nuc1::Definition()); }

TEST_F(Nuc1Test, PackedExample) {
  const ModelFileRecord Rec = Packed();
  // Slot 0 holds the model number, which the round trip test below reads back as 9.0.
  EXPECT_EQ(SlotBytes(Rec, 0), (Real6{0x84, 0, 0, 0, 0, 0x10}));
  EXPECT_EQ(SlotBytes(Rec, 14), (Real6{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 1), *gearcommon::EncodeReal6(50.0));
  for (int s : {14, 15, 16, 25, 27, 30, 31, 32}) EXPECT_EQ(GetSlot(Rec, s), 1.0) << s;
  // Bytes are compared here because a 6-byte real with a zero exponent byte reads as 0.0 whatever
  // its other bytes hold.
  for (int s = 39; s < gearcommon::kSlotCount; ++s)
    EXPECT_EQ(SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example");
  // The whole layout.
  const double Expected[][2] = {
      {1, 50.0},   {2, 30.0},   {3, 100.0},  {4, 20.0},   {5, 20.0},   {6, 0.0},
      {7, 20.0},   {8, 20.0},   {9, 100.0},  {10, 30.0},  {13, 20.0},  {17, 20.0},
      {18, 5.0},   {19, 20.0},  {20, 3.0},   {21, 600.0}, {22, 120.0}, {23, 10.0},
      {26, 800.0}, {28, 1.0},   {29, -1.0},  {33, -10.0}, {34, 150.0}, {35, -50.0},
      {36, 150.0}, {37, 40.0},  {38, -25.0}};
  // Exact comparison works since all these values are whole numbers that fit the stored mantissa;
  // 1.4 does not and is rounded first.
  for (const auto& [Slot, V] : Expected)
    EXPECT_EQ(GetSlot(Rec, static_cast<int>(Slot)), V) << Slot;
  EXPECT_EQ(GetSlot(Rec, 24), gearcommon::DecodeReal6(*gearcommon::EncodeReal6(1.4)));
  // Rounding pi to the 40-bit mantissa costs at most about 2e-12, which is within the tolerance.
  EXPECT_NEAR(GetSlot(Rec, 11), M().FullRevArmAng, 1e-11);  // radians
  EXPECT_NEAR(GetSlot(Rec, 12), M().MidRevArmAng, 1e-11);
}

TEST_F(Nuc1Test, RoundTripRoundsToTheStoredFormOnce) {
  const ModelFileRecord Rec = Packed();
  gearcommon::UnpackRecordOf(nuc1::Definition(), Rec);
  EXPECT_EQ(C().ModelId, 9.0);
  EXPECT_EQ(M().MidRevArmAng, GetSlot(Rec, 12));
  // The first packing rounds the angles and unpacking puts the rounded values into the model, so a
  // second packing has nothing left to round and gives identical bytes.
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);
}

TEST_F(Nuc1Test, FileOfAnotherModelIsReadSlotBySlot) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 0, 2.0, St);   // another model's number
  gearcommon::SetSlot(Rec, 8, 7.5, St);   // BL
  gearcommon::SetSlot(Rec, 14, 9.0, St);  // a filler: not read
  gearcommon::SetSlot(Rec, 40, 9.0, St);  // beyond the layout: not read
  gearcommon::SetDescription(Rec, "from elsewhere");
  // These two settings have no slot in the file. They get values of their own before unpacking so
  // that a reset would show.
  C().HalfBacklash = 0.1;
  C().WheelLift = 0.5;
  const gearcommon::UnpackOutcome Out = gearcommon::UnpackRecordOf(nuc1::Definition(), Rec);
  EXPECT_EQ(Out.Notice, nullptr);
  EXPECT_EQ(C().ModelId, 2.0);
  EXPECT_EQ(M().BL, 7.5);
  EXPECT_EQ(C().Description, "from elsewhere");
  // The run-time settings stay.
  EXPECT_EQ(C().HalfBacklash, 0.1);
  EXPECT_EQ(C().WheelLift, 0.5);
  // Slots are 6 bytes wide, so this is the first byte of slot 14. The filler 1.0 starts with 0x81,
  // while the 9.0 put there above would start with 0x84.
  EXPECT_EQ(Packed().Bytes[6 * 14], 0x81);  // written as the filler again
}

}  // namespace
