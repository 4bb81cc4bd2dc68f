// The data file slots and sheets of the Stephenson rocking-lever model.
#include <fstream>
#include <string>
#include <vector>

#include "gears/common/record.h"
#include "dun2_fixture.h"

namespace {

using geartest::ReadDump;

using geartest::Dun2Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;
using gearcommon::SlotBytes;

ModelFileRecord Packed() { return geartest::Packed(dun2::Definition()); }

TEST_F(Dun2Test, PackedExampleLayoutAndRoundTrip) {
  const ModelFileRecord Rec = Packed();
  // Exponent 0x83 stands for 4 and 0x20 in the last byte adds a quarter of that, giving model
  // number 5, as ModelId confirms after unpacking.
  EXPECT_EQ(SlotBytes(Rec, 0), (Real6{0x83, 0, 0, 0, 0, 0x20}));
  EXPECT_EQ(SlotBytes(Rec, 1), (Real6{0x82, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 14), (Real6{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 17), (Real6{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotBytes(Rec, 37), (Real6{0x81, 0, 0, 0, 0, 0}));
  for (int s = 43; s < gearcommon::kSlotCount; ++s)
    EXPECT_EQ(SlotBytes(Rec, s), (Real6{0, 0, 0, 0, 0, 0})) << s;
  // Slots 1 to 17 as in the swing-link model, then this model's own.
  const std::pair<int, double> Sample[] = {{4, 60.0},     {5, 7.75},    {16, -1.0},
                                           {18, 0.9375},  {19, 3.75},   {20, 1.625},
                                           {22, -4.4375}, {24, -4.875}, {33, 2.0},
                                           {36, 0.9375},  {38, -2.0},   {42, 2.0}};
  // The sampled values are short binary fractions that six bytes hold exactly, so they compare
  // equal without a tolerance. The -0.175 of slot 21 is rounded when stored and needs one.
  for (const auto& [Slot, V] : Sample) EXPECT_EQ(GetSlot(Rec, Slot), V) << Slot;
  EXPECT_NEAR(GetSlot(Rec, 21), -0.175, 1e-10);
  gearcommon::UnpackRecordOf(dun2::Definition(), Rec);
  EXPECT_EQ(C().ModelId, 5.0);
  // Packing again after the unpacking must give the same bytes, so the trip through the model's
  // doubles may not change a slot.
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);
}

TEST_F(Dun2Test, StoredDirectionLastsUntilTheNextSetup) {
  ModelFileRecord Rec = Packed();
  PackStatus St;
  gearcommon::SetSlot(Rec, 37, -1.0, St);
  // 1.0 is not below the 0.001 mark, so the -9.0 in slot 38 is ignored and the zoomed -3 goes back
  // to the saved -2.
  gearcommon::SetSlot(Rec, 14, 1.0, St);   // no graph range in this file
  gearcommon::SetSlot(Rec, 38, -9.0, St);
  state::Global.GraphXMin = -3;
  gearcommon::UnpackRecordOf(dun2::Definition(), Rec);
  EXPECT_EQ(C().Forward, -1.0);
  EXPECT_EQ(state::Global.GraphXMin, -2.0);
  // The set-up works the direction out afresh from gear and admission; the start-up gear of 1 with
  // admission -1 gives forward, replacing the stored -1.
  dun2::Model().SetupGear();  // the shell's set-up after the transfer
  EXPECT_EQ(C().Forward, 1.0);
}

TEST_F(Dun2Test, SheetsWithoutADirectionCell) {
  // Gear, crank angle, then the solution steps: 1000 stores 360.
  Start("wait 500\ndump dun2_main\nkey Down\nkey Down\nkeys 1000\nkey Return\nkey Esc\n"
        "wait 500\ndump dun2_geom\nkey Esc\n");
  // Uses the script up to its first Esc; the rest waits for EditGeometry, so the two calls must
  // keep this order.
  dun2::EditMain();
  EXPECT_EQ(state::Global.SolutionSteps, 360);
  dun2::EditGeometry();
  const auto Main = ReadDump("dun2_main");
  ASSERT_EQ(Main.size(), 25u);
  // This heading follows the gear cell directly, on the row where the swing-link sheet has its
  // direction heading. The backlash cell likewise moves up two rows, from 15 to 13.
  EXPECT_NE(Main[4].find("Set crank angle for static display:"), std::string::npos) << Main[4];
  for (const std::string& Row : Main) EXPECT_EQ(Row.find("Fwd/Rev"), std::string::npos);
  EXPECT_NE(Main[13].find("Backlash at valve   0.000"), std::string::npos) << Main[13];
  const auto Geom = ReadDump("dun2_geom");
  ASSERT_EQ(Geom.size(), 25u);
  // Rows are counted within the window, one less than in the dump. Texts spanning both cells also
  // fix the gap between the columns.
  const std::pair<int, const char*> Cells[] = {
      {4, "Eccentric Angle      60.0"},
      {10, "MaxelLiftArmAng     0.400              MidelLiftArmAng     3.142"},
      {11, "elLiftArm           1.562              PistRod2ValveRod    1.625"},
      {15, "ValveRodHangTop     0.938              ValveRodLength      3.750"},
      {17, "Eccentric Rod leng  4.312              ModValveRodX       -0.175"}};
  for (const auto& [Row, Text] : Cells)
    EXPECT_NE(Geom[static_cast<std::size_t>(Row) + 1].find(Text), std::string::npos)
        << Geom[static_cast<std::size_t>(Row) + 1];
}

}  // namespace
