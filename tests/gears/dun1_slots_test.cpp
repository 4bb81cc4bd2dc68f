// The data file slots of the Stephenson swing-link model.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "gears/common/record.h"
#include "dun1_fixture.h"

namespace {

using geartest::Dun1Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;
using gearcommon::SlotBytes;

ModelFileRecord Packed() { return geartest::Packed(dun1::Definition()); }

// Takes V through the six-byte form and back. Values such as 1.3 or pi lose low bits there, so
// exact comparisons need this result, not the plain double.
double Stored(double V) { return gearcommon::DecodeReal6(*gearcommon::EncodeReal6(V)); }

TEST_F(Dun1Test, PackedExampleLayout) {
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(SlotBytes(Rec, 0), (Real6{0x83, 0, 0, 0, 0, 0}));
  // The first byte is the exponent, with 0x81 for 1 as in slot 35; 0x40 in the last byte adds a
  // half, giving the 1.5 wanted for slot 1.
  EXPECT_EQ(SlotBytes(Rec, 1), (Real6{0x81, 0, 0, 0, 0, 0x40}));
  EXPECT_EQ(SlotBytes(Rec, 14), (Real6{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 17), (Real6{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 35), (Real6{0x81, 0, 0, 0, 0, 0}));
  for (int s = 41; s < gearcommon::kSlotCount; ++s)
    EXPECT_EQ(SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Juliet 3.5\"gauge");
  // Every slot of the table holds its variable.
  const double Want[] = {0,      1.5,    0.1875, 2.96875, 120.0,    6.125,  0.515625,
                         0.2109375, 0.5, 0.125,  600.0,   120.0,    10.0,   1.3,
                         0,      700.0,  -1.0,   0,       -3.09375, -0.40625, -3.09375,
                         -0.40625, 5.0,  1.34,   0.3490658503988659, std::numbers::pi,
                         1.125,  1.75,   3.375,  1.375,   3.8,      1.1,    1.125,
                         3.375,  0.0,    1.0,    -2.0,    11.0,     -2.0,   7.0,
                         2.0};
  // Starts at 1 because Want[0] is a filler; slot 0, the model number, is checked as bytes above.
  for (int s = 1; s <= 40; ++s) EXPECT_EQ(GetSlot(Rec, s), Stored(Want[s])) << s;
}

TEST_F(Dun1Test, GraphRangeIsReadOnlyBelowTheMark) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 14, 0.002, St);  // not below 0.001
  gearcommon::SetSlot(Rec, 36, -7.0, St);
  gearcommon::SetSlot(Rec, 28, 4.0, St);    // elRadius
  gearcommon::SetSlot(Rec, 0, 2.0, St);     // another model's number
  // Differs from both the saved -2 and the file's -7, so the check after unpacking shows which one
  // replaced it.
  state::Global.GraphXMin = -3;             // a zoomed working range
  gearcommon::UnpackRecordOf(dun1::Definition(), Rec);
  EXPECT_EQ(D().elRadius, 4.0);
  EXPECT_EQ(C().ModelId, 2.0);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -2.0);
  EXPECT_EQ(state::Global.GraphXMin, -2.0);
  // Slot 36 still holds -7.0; taking slot 14 below 0.001 is enough to let it through.
  gearcommon::SetSlot(Rec, 14, 0.0009, St);
  gearcommon::UnpackRecordOf(dun1::Definition(), Rec);
  EXPECT_EQ(state::Global.GraphXMin, -7.0);
}

TEST_F(Dun1Test, RandomRecordsNeverBreakTheSolver) {
  // Whatever a damaged file holds, the model solves or fails, finitely and at once.
  unsigned Seed = 12345;
  for (int Trial = 0; Trial < 200; ++Trial) {
    ModelFileRecord Rec;
    for (auto& B : Rec.Bytes) {
      Seed = Seed * 1103515245u + 12345u;
      // The low bits of this generator repeat after short cycles, so the byte comes from bits 16
      // to 23. The fixed seed gives the same records on each run.
      B = static_cast<std::uint8_t>(Seed >> 16);
    }
    gearcommon::UnpackRecordOf(dun1::Definition(), Rec);
    dun1::Model().SetupGear();
    for (int i = 0; i < 8; ++i) {
      dun1::CalcGear(i * 0.8, 1.0);
      // Holds for failed positions too, since they keep the last good displacement.
      EXPECT_TRUE(std::isfinite(C().ValveDisp));
    }
  }
}

}  // namespace
