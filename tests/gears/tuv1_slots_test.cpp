// The data file slots of the Allan model.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "gears/common/record.h"
#include "tuv1_fixture.h"

namespace {

using geartest::Tuv1Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

ModelFileRecord Packed() { return geartest::Packed(tuv1::Definition()); }

using geartest::Rounded;

TEST_F(Tuv1Test, PackedExample) {
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x83, 0, 0, 0, 0, 0x60}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 4), *gearcommon::EncodeReal6(-1.0));  // ARy
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 5), *gearcommon::EncodeReal6(-3.5));  // ARx
  for (int s : {24, 25, 36, 37, 46, 47, 48, 49})
    EXPECT_EQ(gearcommon::SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example");
  // The slots follow their own order, not the model block's.
  struct Slot {
    int slot;
    double value;
  } slots[] = {{1, 0.0},   {2, 6.0},   {3, 1.0},      {6, 0.3},     {7, std::numbers::pi / 3},
               {8, -std::numbers::pi / 3}, {9, 2.8}, {10, 2.8}, {11, 0.0}, {12, 0.2},
               {13, 0.2},  {14, 0.2},  {15, 1.6},     {16, 3.0},    {17, 1.1},
               {18, 1.0},  {19, 1.87}, {20, 0.5},     {21, 0.5},    {22, std::numbers::pi},
               {23, -5.89}, {26, 25 * std::numbers::pi / 180}, {27, 0.0}, {28, 1.1},
               {29, 0.2},  {30, 1.25}, {31, 0.125},   {32, 600.0},  {33, 100.0},
               {34, 10.0}, {35, 1.3},  {38, 1.0},     {39, 800.0},  {40, 1.0},
               {41, -8.0}, {42, 2.0},  {43, -2.0},    {44, 2.0},    {45, 2.0}};
  for (const Slot& s : slots) EXPECT_EQ(GetSlot(Rec, s.slot), Rounded(s.value)) << s.slot;
}

TEST_F(Tuv1Test, RoundTripAndTheModelNumber) {
  C().ModelId = 99;  // written as 7.0 whatever it holds
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(GetSlot(Rec, 0), 7.0);
  const tuv1::ModelBlock Before = M();
  gearcommon::UnpackRecordOf(tuv1::Definition(), Rec);
  EXPECT_EQ(C().ModelId, 7.0);
  EXPECT_EQ(M().ARx, -3.5);
  EXPECT_EQ(M().ARy, -1.0);
  EXPECT_EQ(M().aCAE, Rounded(Before.aCAE));
  EXPECT_EQ(M().LM, Rounded(Before.LM));
  EXPECT_EQ(C().Clearance, 10.0);
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);

  // A file of another model is read slot by slot all the same.
  ModelFileRecord Other = Rec;
  PackStatus St;
  gearcommon::SetSlot(Other, 0, 6.0, St);
  gearcommon::SetSlot(Other, 19, 2.5, St);
  gearcommon::UnpackRecordOf(tuv1::Definition(), Other);
  EXPECT_EQ(C().ModelId, 6.0);
  EXPECT_EQ(M().LM, 2.5);
}

TEST_F(Tuv1Test, GraphRangeIsReadOnlyBelowTheMark) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 41, -9.0, St);
  gearcommon::SetSlot(Rec, 45, 3.0, St);
  state::Global.GraphXMin = -4;  // a zoomed working range
  gearcommon::UnpackRecordOf(tuv1::Definition(), Rec);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -9.0);
  EXPECT_EQ(state::Global.GraphXMin, -9.0);
  EXPECT_EQ(state::Global.GraphXValve, 3.0);

  // Slot 36 holding 1.0: the saved range stays and becomes the working range again.
  gearcommon::SetSlot(Rec, 36, 1.0, St);
  gearcommon::SetSlot(Rec, 41, -20.0, St);
  state::Global.GraphXMin = -4;
  gearcommon::UnpackRecordOf(tuv1::Definition(), Rec);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -9.0);
  EXPECT_EQ(state::Global.GraphXMin, -9.0);
}

TEST_F(Tuv1Test, RandomRecordsNeverHangTheSolver) {
  // Damaged files: random bytes in every slot. Whatever they hold, the set-up and a sweep end,
  // and each solution either closes with finite values or is flagged.
  std::mt19937 Rng(7);
  for (int n = 0; n < 60; ++n) {
    ModelFileRecord Rec;
    for (auto& b : Rec.Bytes) b = static_cast<std::uint8_t>(Rng());
    gearcommon::UnpackRecordOf(tuv1::Definition(), Rec);
    tuv1::SetupGear();
    for (int i = 0; i < 36; ++i) {
      tuv1::CalcGear(i * std::numbers::pi / 18, state::Global.Gear);
      if (!C().SolutionFailed) {
        ASSERT_TRUE(std::isfinite(C().ValveDisp)) << n;
        ASSERT_TRUE(std::isfinite(tuv1::S.Rt.V.X)) << n;
      }
      ASSERT_LE(tuv1::S.LinkPasses, tuv1::kMaxPasses);
      ASSERT_LE(tuv1::S.RodPasses, tuv1::kMaxPasses);
    }
  }
}

}  // namespace
