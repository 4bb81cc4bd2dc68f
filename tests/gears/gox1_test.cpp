// The Hackworth model: its set-up and closed-form solution against the example's figures, the
// ways its linkage cannot close, its sheets and its data file slots.
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "gears/common/model_definition.h"
#include "gears/common/record.h"
#include "gears/gox1/gox1.h"

namespace {

using geartest::ReadDump;

using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;
constexpr double kPi = std::numbers::pi;

// The fixture hands out references into the module state gox1::S, the object the free functions
// gox1::CalcGear, SetupGear and EditMain work on. A value written through M() or C() is therefore
// seen by the next call, and SetUp resets the state before each test.
class Gox1Test : public geartest::ModelTest<gox1::State, gox1::S, gox1::Definition> {
};

// The expected figures carry four decimals, so the tolerance is half a unit of the fourth one.
void ExpectPoint(const geom::Point& P, double X, double Y, const char* What) {
  geartest::ExpectPoint(P, X, Y, What, 5e-5);
}

TEST_F(Gox1Test, ExampleSolutionAtFullGear) {
  ExpectPoint(R().A, 350, 0, "A");
  ExpectPoint(R().R, 350, 120, "R");
  EXPECT_EQ(R().MarkSize, 38);
  gox1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  ExpectPoint(R().C, 312, 0, "C");
  ExpectPoint(R().G, 0, 0, "G");
  ExpectPoint(R().E, 370, 0, "E");
  ExpectPoint(R().S1, 371.1741, 150.9501, "S1");
  ExpectPoint(R().S2, 328.8259, 89.0499, "S2");
  ExpectPoint(R().B, 348.6959, 118.0938, "B");
  ExpectPoint(R().L, 354.9096, 83.6497, "L");
  ExpectPoint(R().V, -12.8111, 63.0, "V");
  EXPECT_NEAR(C().ValveDispRaw, 4.8699, 5e-5);
  gox1::CalcGear(0, -1.0);
  EXPECT_NEAR(C().ValveDispRaw, 6.5407, 5e-5);
  ExpectPoint(R().B, 351.0321, 118.4914, "B at -1");
  // Half a turn moves C from 312 to 388, and the 312 long rod puts G at 388 - 312 = 76, the whole
  // stroke.
  gox1::CalcGear(kPi, 1.0);
  ExpectPoint(R().G, 76, 0, "G at pi");
}

// At mid gear the guide is vertical; the block must stay where the stable intersection puts
// it, also once the guide angle has been through the 6-byte real of a data file.
TEST_F(Gox1Test, VerticalGuideAtMidGearBeforeAndAfterAFile) {
  for (int Trip = 0; Trip < 2; ++Trip) {
    gox1::CalcGear(0, 0.0);
    ASSERT_FALSE(C().SolutionFailed) << Trip;
    ExpectPoint(R().B, 350.0000, 118.3216, Trip ? "B after the file" : "B");
    EXPECT_NEAR(C().ValveDispRaw, 5.803, 1e-3) << Trip;
    ModelFileRecord Rec;
    PackStatus St;
    gearcommon::PackRecordOf(gox1::Definition(), Rec, St);
    ASSERT_TRUE(St.Ok);
    // Unpacking puts the rounded angles and lengths back into the model, so the second trip solves
    // with a guide that is only almost vertical. SetupGear must follow, as the fixed points derive
    // from these dimensions.
    gearcommon::UnpackRecordOf(gox1::Definition(), Rec);
    gox1::SetupGear();
  }
  EXPECT_NE(M().MidSliderAng, kPi / 2);  // the stored angle did change
}

TEST_F(Gox1Test, TheGuideLengthPlaysNoPartInTheSolution) {
  for (double g : {1.0, 0.0, -0.7}) {
    // The inner loop leaves the length at 400, so the reference solution for the next gear needs
    // 75 again.
    M().SliderLength = 75;
    gox1::CalcGear(1.1, g);
    const double V = C().ValveDispRaw;
    // At length 0 both guide ends fall on R and give no direction. The result can hold only if the
    // guide line is taken from its angle, not from its ends.
    for (double Len : {0.0, 1e-9, 400.0}) {
      M().SliderLength = Len;
      gox1::CalcGear(1.1, g);
      ASSERT_FALSE(C().SolutionFailed) << Len;
      EXPECT_NEAR(C().ValveDispRaw, V, 1e-9) << Len << " at gear " << g;
    }
  }
}

TEST_F(Gox1Test, ALinkageThatCannotCloseKeepsTheLastGoodSolution) {
  struct Case {
    const char* What;
    void (*Spoil)(gox1::ModelBlock&);
  } Cases[] = {
      {"guide out of the lever's reach", [](gox1::ModelBlock& m) { m.ARy = 300; }},
      {"valve rod too short", [](gox1::ModelBlock& m) { m.LV = 1; }},
      {"connecting rod shorter than the crank", [](gox1::ModelBlock& m) { m.GC = 10; }},
      {"no stroke", [](gox1::ModelBlock& m) { m.PistStroke = 0; }},
      {"no lever", [](gox1::ModelBlock& m) { m.BE = 0; }},
      {"NaN rod", [](gox1::ModelBlock& m) { m.LV = std::numeric_limits<double>::quiet_NaN(); }},
      {"infinite angle", [](gox1::ModelBlock& m) { m.MidSliderAng = INFINITY; }},
  };
  // Every case needs a fresh start, because Spoil writes into the shared module state and the last
  // good solution lives there too.
  for (const Case& c : Cases) {
    Start("");
    gox1::CalcGear(0.5, 1);
    ASSERT_FALSE(C().SolutionFailed);
    // Good is a copy, not a reference, so it keeps the values from before the spoiling. The later
    // comparisons are exact: a failed call must leave B, V and the displacement untouched, not
    // merely close.
    const gox1::RunTime Good = R();
    const double GoodDisp = C().ValveDisp;
    c.Spoil(M());
    gox1::SetupGear();
    // The angles keep the crank pin well off the piston line. On a crank of 38 it stands about 32,
    // 35 and 29 away, out of reach of a rod of 10, whereas at angle 0 that rod would still close.
    for (double a : {1.0, 2.0, 4.0}) {
      gox1::CalcGear(a, 1);
      EXPECT_TRUE(gox1::Model().LastSolutionFailed()) << c.What << " " << a;
      EXPECT_EQ(R().B.X, Good.B.X) << c.What;
      EXPECT_EQ(R().V.X, Good.V.X) << c.What;
      EXPECT_EQ(C().ValveDisp, GoodDisp) << c.What;
    }
    // A sweep of such a gear counts every step as failed.
    shell::StepArray A{}, P{}, V{};
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    gox1::Model().CalcRevolution(A, P, V, Count, Ev);
    EXPECT_GT(Ev.FailedSteps, 0) << c.What;
    // The NaN and infinite cases must not leak into the curves, so all 61 entries, both ends
    // included, have to be finite even where steps failed.
    for (int i = 0; i <= 60; ++i) ASSERT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i])) << c.What;
  }
}

TEST_F(Gox1Test, PackedExampleAndFillers) {
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(gox1::Definition(), Rec, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x84, 0, 0, 0, 0, 0}));
  // Slots the model has no value for share one filler, compared byte by byte so that files keep
  // their exact form.
  for (int s : {13, 14, 15, 16, 25, 27, 30, 31, 32})
    EXPECT_EQ(gearcommon::SlotBytes(Rec, s), (Real6{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x0C})) << s;
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 38), *gearcommon::EncodeReal6(17.681));
  for (int s = 39; s < gearcommon::kSlotCount; ++s) EXPECT_EQ(gearcommon::GetSlot(Rec, s), 0.0) << s;
  EXPECT_EQ(gearcommon::GetSlot(Rec, 1), 76.0);
  // 368.3 has no exact binary form, so the expected value takes the same rounding; whole numbers
  // such as 76 and 800 are stored exactly and compare directly.
  EXPECT_EQ(gearcommon::GetSlot(Rec, 9), gearcommon::DecodeReal6(*gearcommon::EncodeReal6(368.3)));
  EXPECT_EQ(gearcommon::GetSlot(Rec, 26), 800.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 28), 1.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 29), -1.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 33), -100.0);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 37), 50.0);
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Heidi II");

  // Another model's number is kept and the slots are read all the same, the graph range too.
  PackStatus St2;
  gearcommon::SetSlot(Rec, 0, 3.0, St2);
  gearcommon::SetSlot(Rec, 34, 600.0, St2);
  gearcommon::SetSlot(Rec, 5, 121.0, St2);
  EXPECT_EQ(gearcommon::UnpackRecordOf(gox1::Definition(), Rec).Notice, nullptr);
  EXPECT_EQ(C().ModelId, 3.0);
  EXPECT_EQ(M().BE, 121.0);
  EXPECT_EQ(state::Global.GraphXMax, 600.0);
}

TEST_F(Gox1Test, GeometrySheetShowsTheGuideAnglesInDegrees) {
  Start("wait 500\ndump gox1_geometry\nkey Esc\n");
  plat::GotoXY(1, 1);
  const double Full = M().FullSliderAng, Mid = M().MidSliderAng;
  gox1::EditGeometry();
  // The sheet shows degrees but the model holds radians. The tolerance leaves room for a few
  // last-place roundings on the way there and back.
  EXPECT_NEAR(M().FullSliderAng, Full, 1e-15);
  EXPECT_NEAR(M().MidSliderAng, Mid, 1e-15);
  const auto Rows = ReadDump("gox1_geometry");
  // This has to be an ASSERT: with a missing dump the indexing below would run past the end of
  // Rows. The indexes are 0-based, so Rows[3] is screen row 4.
  ASSERT_EQ(Rows.size(), 25u);
  // The window opens two rows below the cursor: its inner area starts on screen row 3, under the frame.
  EXPECT_NE(Rows[3].find("======== Valve geometry ========="), std::string::npos) << Rows[3];
  EXPECT_NE(Rows[11].find("FullSliderAng        34.4"), std::string::npos) << Rows[11];
  EXPECT_NE(Rows[14].find("MidSliderAng      90.000"), std::string::npos) << Rows[14];
  EXPECT_NE(Rows[15].find("Adjust Valve Position17.681"), std::string::npos) << Rows[15];
}

TEST_F(Gox1Test, CurrentVariablesSheetTakesBacklashAndSteps) {
  // Down to the steps (fourth cell), type 30; down three more to the backlash, type 0.5.
  Start("wait 500\nkey Down\nkey Down\nkey Down\nkeys 30\nkey Return\nkey Down\nkey Down\n"
        "key Down\nkeys 0.5\nkey Return\ndump gox1_main\nkey Esc\n");
  plat::GotoXY(1, 1);
  gox1::EditMain();
  // The typed 30 does not stay as it is: the step count must read 60 once the sheet has closed.
  EXPECT_EQ(state::Global.SolutionSteps, 60);
  // The sheet takes the whole backlash and the model stores half of it, so 0.5 becomes 0.25.
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  const auto Rows = ReadDump("gox1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find("Edit Current Variables"), std::string::npos) << Rows[1];
  EXPECT_NE(Rows[19].find("Hit ESC to exit..."), std::string::npos) << Rows[19];
}

}  // namespace
