// The data file slots of the Baker model.
#include <cmath>
#include <random>
#include <string>

#include "gears/common/model_definition.h"
#include "gears/common/record.h"
#include "pib1_fixture.h"

namespace {

using geartest::Pib1Test;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

// Packs the model as it stands at the moment of the call, so a second call after an unpack shows
// what the unpack left behind.
ModelFileRecord Packed() { return geartest::Packed(pib1::Definition()); }

using geartest::Rounded;

TEST_F(Pib1Test, PackedExample) {
  const ModelFileRecord Rec = Packed();
  // Slot 0 carries the model number 6, which is 1.5 times 2^2: exponent byte 129 + 2 = 0x83, and
  // 0x40 for the fraction one half.
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x83, 0, 0, 0, 0, 0x40}));
  EXPECT_EQ(gearcommon::GetSlot(Rec, 34), 10.0);  // Clearance, on no sheet
  for (int s : {36, 37, 46, 47, 48, 49}) EXPECT_EQ(gearcommon::SlotBytes(Rec, s), Real6{}) << s;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example");
  // The layout, slot by slot.
  const pib1::ModelBlock& m = M();
  // The position in this table is the slot number: CG stands at index 7, the clearance 10 at index
  // 34 and GraphXMin, -15, at index 41.
  const double Slots[] = {6.0, m.GVy, m.UV, m.TV, m.DU, m.DGx, m.DGy, m.CG, m.AC, m.APx,
                          m.APy, m.ALx, m.ALy, m.AE, m.CAE, m.BP, m.PZ, m.BPZ, m.EX, m.RY,
                          m.BT, m.LR, m.XYx, m.XYy, m.YZ, m.AdjustValvePosition,
                          m.FullRevYokeAngle, m.MidRevYokeAngle, 1.1, 0.2, 1.25, 0.125, 600,
                          100, 10, 1.3, 0, 0, 1.0, 800, 1.0, -15, 5, -2, 7, 2};
  // A slot keeps only 40 significant bits, so a value such as 0.2 is compared after the same
  // rounding.
  for (int s = 0; s < 46; ++s) EXPECT_EQ(gearcommon::GetSlot(Rec, s), Rounded(Slots[s])) << s;
}

TEST_F(Pib1Test, RecordRoundTripRoundsTheEccentricAngleOnce) {
  const ModelFileRecord Rec = Packed();
  gearcommon::UnpackRecordOf(pib1::Definition(), Rec);
  // The slot holds radians; a detour through degrees could round the angle a second time.
  EXPECT_EQ(M().CAE, Rounded(-93.9 * std::numbers::pi / 180));
  // Values that have been rounded once encode to themselves, so loading and saving again leaves
  // the file unchanged.
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);
}

TEST_F(Pib1Test, TheGraphRangeMarkAndAnotherModelNumber) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 36, 1.0, St);   // no graph range in the file
  // A value found nowhere else, to reveal whether the range slots were read in spite of the mark.
  gearcommon::SetSlot(Rec, 41, -99, St);
  gearcommon::SetSlot(Rec, 0, 2.0, St);    // another model's file
  gearcommon::SetSlot(Rec, 7, 12.5, St);   // CG
  state::Global.GraphXMin = -30;           // working range apart from the saved one
  gearcommon::UnpackRecordOf(pib1::Definition(), Rec);
  // A foreign model number is taken over, not refused, and the other slots are still read.
  EXPECT_EQ(C().ModelId, 2.0);
  EXPECT_EQ(M().CG, 12.5);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -15.0);
  // Without a range in the file, the working range falls back from -30 to the saved -15.
  EXPECT_EQ(state::Global.GraphXMin, -15.0);
  // A mark just below the limit reads the range.
  gearcommon::SetSlot(Rec, 36, 0.0009, St);
  gearcommon::UnpackRecordOf(pib1::Definition(), Rec);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -99.0);
}

// The state is not reset between records, so each one also meets what the previous one left. The
// fixed seed makes a failing k repeatable.
TEST_F(Pib1Test, RandomRecordsNeverBreakTheModel) {
  std::mt19937 Rng(17);
  std::uniform_int_distribution<int> Byte(0, 255);
  for (int k = 0; k < 200; ++k) {
    ModelFileRecord Rec;
    for (auto& b : Rec.Bytes) b = static_cast<std::uint8_t>(Byte(Rng));
    gearcommon::UnpackRecordOf(pib1::Definition(), Rec);
    pib1::Model().SetupGear();
    // Thirteen crank angles from 0 to 6 radians, almost a full turn.
    for (int i = 0; i <= 12; ++i) {
      pib1::CalcGear(i * 0.5, state::Global.Gear);
      // This must hold for failed solutions too, as they keep the valve values of the last good
      // one.
      EXPECT_TRUE(std::isfinite(C().ValveDisp) && std::isfinite(C().ValveDispRaw)) << k;
      EXPECT_LE(pib1::S.LastPasses, pib1::kMaxBellPasses);
      if (C().SolutionFailed) {
        EXPECT_FALSE(C().FailureReport.empty()) << k;
      }
    }
  }
}

}  // namespace
