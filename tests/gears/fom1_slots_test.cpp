// The data file slots of the simple eccentric model, and its drawing.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "gears/common/model_definition.h"
#include "gears/common/record.h"
#include "fom1_fixture.h"
#include "graphics/glib4.h"
#include "platform/graphics_device.h"

namespace {

using geartest::Fom1Test;
using gearcommon::GetSlot;
using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;

ModelFileRecord Packed() { return geartest::Packed(fom1::Definition()); }

double Stored(double v) { return gearcommon::DecodeReal6(*gearcommon::EncodeReal6(v)); }

TEST_F(Fom1Test, SlotMapOfTheExample) {
  C().ModelId = 7;  // written as 3.0 whatever it holds
  state::Global.GraphXMin = -3.5;  // the working range is what is written
  const ModelFileRecord Rec = Packed();
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x82, 0, 0, 0, 0, 0x40}));
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Example - Slide Valve");
  const double Expected[23] = {3.0,  2.125, 0.3,   5.0,   120.0, 7.25,  1.25, 0.344,
                               1.25, 0.188, 600.0, 120.0, 10.0,  1.3,   0.0,  700.0,
                               -1.0, 0.0,   -3.5,  11.0,  -2.0,  7.0,   2.0};
  for (int s = 0; s < 23; ++s) EXPECT_EQ(GetSlot(Rec, s), Stored(Expected[s])) << s;
  for (int s = 23; s < gearcommon::kSlotCount; ++s) EXPECT_EQ(GetSlot(Rec, s), 0.0) << s;
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -2.0);  // packing leaves the model alone
}

TEST_F(Fom1Test, RoundTripAndTheGraphRangeMark) {
  state::Global.GraphXMax = 14.0;
  M().EccentricAngle = 240;  // stored as typed; the direction is not stored
  ModelFileRecord Rec = Packed();
  Start("");
  gearcommon::UnpackRecordOf(fom1::Definition(), Rec);
  EXPECT_EQ(C().ModelId, 3.0);
  EXPECT_EQ(M().EccentricAngle, 240.0);
  EXPECT_EQ(C().SavedGraphRange.GraphXMax, 14.0);
  EXPECT_EQ(state::Global.GraphXMax, 14.0);
  EXPECT_EQ(Packed().Bytes, Rec.Bytes);
  fom1::SetupGear();
  EXPECT_EQ(C().Forward, -1.0);  // recomputed from the angle: outside admission, -120

  // Slot 14 at 1.0: the stored range is passed over, the model's own is put in force.
  PackStatus St;
  gearcommon::SetSlot(Rec, 14, 1.0, St);
  gearcommon::SetSlot(Rec, 19, 99.0, St);
  C().SavedGraphRange.GraphXMax = 12.5;
  state::Global.GraphXMax = 0;
  gearcommon::UnpackRecordOf(fom1::Definition(), Rec);
  EXPECT_EQ(C().SavedGraphRange.GraphXMax, 12.5);
  EXPECT_EQ(state::Global.GraphXMax, 12.5);
  // Just below the limit it is read.
  gearcommon::SetSlot(Rec, 14, 0.000999, St);
  gearcommon::UnpackRecordOf(fom1::Definition(), Rec);
  EXPECT_EQ(C().SavedGraphRange.GraphXMax, 99.0);
}

TEST_F(Fom1Test, DamagedRecordsNeverBreakTheModel) {
  std::mt19937 Rng(1234);
  std::uniform_int_distribution<int> Byte(0, 255);
  for (int n = 0; n < 300; ++n) {
    ModelFileRecord Rec;
    for (std::uint8_t& b : Rec.Bytes) b = static_cast<std::uint8_t>(Byte(Rng));
    gearcommon::UnpackRecordOf(fom1::Definition(), Rec);
    fom1::SetupGear();
    for (int i = 0; i < 8; ++i) {
      fom1::CalcGear(i * 0.8, 0);
      if (!C().SolutionFailed) {
        ASSERT_TRUE(std::isfinite(C().ValveDisp)) << n;
        ASSERT_TRUE(std::isfinite(fom1::Definition().PistonPercent())) << n;
      }
    }
    shell::StepArray A{}, P{}, V{};
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    fom1::Model().CalcRevolution(A, P, V, Count, Ev);
    ASSERT_EQ(Count, 60);
  }
}

int CountIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) != 0;
  return n;
}

TEST_F(Fom1Test, PictureAtCrankAngleZero) {
  glib4::Glib = glib4::Glib4State{};
  glib4::OpenGraphics();
  fom1::CalcGear(0, 0);
  fom1::DrawGear();
  fom1::AnnotateGear();
  const std::string Path = std::string(VALVEGEAR_BUILD_DIR) + "/fom1_crank0.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(Path.c_str()));
  // The stroke line from O to 2.125 on the piston line; the letter A at the axle.
  uint16_t ox = 0, oy = 0, sx = 0, sy = 0, ax = 0, ay = 0;
  glib4::WorldToScreen(0.3, 0, ox, oy);
  glib4::WorldToScreen(1.9, 0, sx, sy);
  EXPECT_GE(CountIn(ox, oy - 1, sx, oy + 1), sx - ox);
  glib4::WorldToScreen(8.3125, 0, ax, ay);
  EXPECT_GT(CountIn(ax + 2, ay - 9, ax + 8, ay - 1), 4);
  // The description at the top left, the valve strip above the mechanism.
  EXPECT_GT(CountIn(0, 0, 8 * 21, 8), 50);
  uint16_t vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  glib4::PageToScreen(10, 90, vx1, vy1);
  glib4::PageToScreen(110, 70, vx2, vy2);
  EXPECT_GT(CountIn(vx1, vy1, vx2, vy2), 200);
  // No stroke: the pins shrink to points and nothing breaks.
  M().PistStroke = 0;
  fom1::SetupGear();
  EXPECT_EQ(R().MarkSize, 0.0);
  fom1::DrawGear();
  glib4::CloseGraphics();
}

}  // namespace
