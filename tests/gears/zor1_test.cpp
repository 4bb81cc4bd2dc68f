// The Baguley model: its set-up and solution against the example's figures, its valve-clevis
// iteration, the ways its linkage cannot close, its sheets and its data file slots.
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "gears/common/record.h"
#include "gears/zor1/zor1.h"

namespace {

using geartest::ReadDump;

using gearcommon::ModelFileRecord;
using gearcommon::PackStatus;
using gearcommon::Real6;
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class Zor1Test : public geartest::ModelTest<zor1::State, zor1::S, zor1::Definition> {
};

// Figures to three decimals.
void ExpectPoint(const geom::Point& P, double X, double Y, const char* What) {
  geartest::ExpectPoint(P, X, Y, What, 5e-4);
}

TEST_F(Zor1Test, StartUpAndTheLinkConstants) {
  ExpectPoint(R().A, 165, 0, "A");
  ExpectPoint(R().T, 85, 35, "T");
  ExpectPoint(R().R, 85, 78, "R");
  EXPECT_DOUBLE_EQ(R().CULen, 80);
  EXPECT_DOUBLE_EQ(R().CUAng, 0);
  EXPECT_DOUBLE_EQ(R().TSLen, 42);
  EXPECT_DOUBLE_EQ(R().TSAng, 0);
  EXPECT_DOUBLE_EQ(R().SWLen, 10);
  EXPECT_DOUBLE_EQ(R().SWAng, kPi);
  EXPECT_DOUBLE_EQ(R().ValveTol, 0.4);
  EXPECT_DOUBLE_EQ(R().MarkSize, 15);
}

TEST_F(Zor1Test, ExampleSolutionAtCrankAngleZero) {
  zor1::CalcGear(0, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(C().FailureReport.empty());
  EXPECT_EQ(zor1::S.LastPasses, 1);
  ExpectPoint(R().K, 67.679, 88.000, "K");
  ExpectPoint(R().C, 150, 0, "C");
  ExpectPoint(R().G, 0, 0, "G");
  ExpectPoint(R().U, 70.000, 0.086, "U");
  ExpectPoint(R().X, 80.000, 0.075, "X");
  ExpectPoint(R().S, 86.579, 38.675, "S");
  ExpectPoint(R().W, 96.579, 38.664, "W");
  ExpectPoint(R().E, 33.579, 38.732, "E");
  ExpectPoint(R().L, 64.999, 48.090, "L");
  ExpectPoint(R().B, 81.393, 53.355, "B");
  ExpectPoint(R().V, 33.798, 38.000, "V");
  ExpectPoint(R().SlotMid, 83.579, 38.678, "SlotMid");
  EXPECT_NEAR(C().ValveDispRaw, 1.798, 5e-4);
  EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);  // no backlash
  EXPECT_EQ(zor1::Definition().PistonPercent(), 0.0);
  zor1::CalcGear(kPi, 1.0);
  ExpectPoint(R().G, 30, 0, "G at pi");
  EXPECT_NEAR(zor1::Definition().PistonPercent(), 100.0, 1e-9);
}

// The iteration stops on the first pass whose correction is below PortWidth/10; it is the
// coarse tolerance of the model, not the true linkage, that sets the answer.
TEST_F(Zor1Test, ValveClevisIterationKeepsItsTolerance) {
  zor1::CalcGear(3 * kPi / 2, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_EQ(zor1::S.LastPasses, 3);
  EXPECT_NEAR(R().V.X, 27.771, 5e-4);
  EXPECT_NEAR(C().ValveDispRaw, -4.229, 5e-4);
  const double Coarse = R().V.X;
  C().PortWidth = 1e-6;  // a fine tolerance: more passes, a (slightly) different clevis
  zor1::SetupGear();
  zor1::CalcGear(3 * kPi / 2, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  EXPECT_GT(zor1::S.LastPasses, 3);
  EXPECT_NE(R().V.X, Coarse);
  EXPECT_NEAR(R().V.X, Coarse, 0.4);
  EXPECT_NEAR(geom::Distance(R().B, R().V), M().BV, 1e-6);
}

TEST_F(Zor1Test, TheValveLineIsAnAbsoluteHeight) {
  C().WheelLift = 5;
  zor1::SetupGear();
  zor1::CalcGear(0.7, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  // The gudgeon stays on the piston line from O to the lifted axle; the valve line does not move.
  EXPECT_NEAR(R().G.Y, R().G.X * 5 / R().A.X, 1e-9);
  EXPECT_GT(R().G.Y, 0);
  EXPECT_EQ(R().V.Y, M().GVy);
  ExpectPoint(R().T, 85, 35, "T stays");
}

// The crank link cannot reach the combining lever: the message, the crank and gudgeon moved,
// the rest of the gear and the valve where the last solution left them, the flag set.
TEST_F(Zor1Test, NoUMovesTheCrankAndKeepsTheRest) {
  zor1::CalcGear(0.5, 1.0);
  ASSERT_FALSE(C().SolutionFailed);
  const zor1::RunTime Good = R();
  const double Disp = C().ValveDisp, Raw = C().ValveDispRaw, Last = C().ValveDispLast;
  M().TU = 5;
  zor1::SetupGear();
  zor1::CalcGear(0, 1.0);
  EXPECT_TRUE(zor1::Model().LastSolutionFailed());
  ASSERT_EQ(C().FailureReport.size(), 1u);
  EXPECT_EQ(C().FailureReport[0], "Can't find UUU. Check TU,CX,UX,ATx,ATy");
  EXPECT_EQ(C().FailurePauseMs, 1000);
  ExpectPoint(R().C, 150, 0, "C new");
  ExpectPoint(R().G, 0, 0, "G new");
  ExpectPoint(R().K, 67.679, 88.000, "K new");
  for (const auto& [Now, Before, What] :
       {std::tuple{R().U, Good.U, "U"}, {R().X, Good.X, "X"}, {R().S, Good.S, "S"},
        {R().W, Good.W, "W"}, {R().E, Good.E, "E"}, {R().L, Good.L, "L"}, {R().B, Good.B, "B"},
        {R().V, Good.V, "V"}, {R().SlotMid, Good.SlotMid, "SlotMid"}}) {
    EXPECT_EQ(Now.X, Before.X) << What;
    EXPECT_EQ(Now.Y, Before.Y) << What;
  }
  EXPECT_EQ(C().ValveDisp, Disp);
  EXPECT_EQ(C().ValveDispRaw, Raw);
  EXPECT_EQ(C().ValveDispLast, Last);
  // A good solution clears the report.
  M().TU = 38;
  zor1::SetupGear();
  zor1::CalcGear(0, 1.0);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_TRUE(C().FailureReport.empty());
}

TEST_F(Zor1Test, AFirstSolutionThatFailsLeavesDefinedJoints) {
  M().TU = 5;
  zor1::SetupGear();
  zor1::CalcGear(0, 1.0);
  ASSERT_TRUE(C().SolutionFailed);
  for (const geom::Point& P : {R().U, R().X, R().S, R().W, R().E, R().L, R().B, R().V, R().SlotMid})
    EXPECT_TRUE(P.X == 0 && P.Y == 0);
  EXPECT_EQ(C().ValveDisp, 0.0);
}

// Every other way the linkage fails to close keeps the whole last good solution; a sweep of
// such a gear counts failed steps (its events are improper) and its arrays stay finite.
TEST_F(Zor1Test, ALinkageThatCannotCloseKeepsTheCrankSideAndTheLastGoodValve) {
  struct Case {
    const char* What;
    void (*Spoil)(zor1::ModelBlock&);
    bool Limit;  // the clevis iteration reaches its pass limit (and reports it) at some step
    bool Crank;  // the crank side is whole: C and G where the sound model puts them (else
                 // where the spoilt one could place them, not compared)
    double Gear = 1;
  } Cases[] = {
      {"PortWidth 0", [](zor1::ModelBlock& m) { m.Common.PortWidth = 0; }, true, true},
      {"PortWidth negative", [](zor1::ModelBlock& m) { m.Common.PortWidth = -4; }, true, true},
      {"PortWidth 1e-20", [](zor1::ModelBlock& m) { m.Common.PortWidth = 1e-20; }, true, true},
      {"PortWidth NaN", [](zor1::ModelBlock& m) { m.Common.PortWidth = kNaN; }, true, true},
      {"KR 60", [](zor1::ModelBlock& m) { m.KR = 60; }, true, true},
      // the choice of L flips at mid gear
      {"KL 80", [](zor1::ModelBlock& m) { m.KL = 80; }, true, true, 0.0},
      {"GVy 100", [](zor1::ModelBlock& m) { m.GVy = 100; }, false, true},
      {"W out of reach", [](zor1::ModelBlock& m) { m.WX = 500; }, false, true},
      {"no slot line", [](zor1::ModelBlock& m) { m.ES = 0; m.BV = 0; }, false, true},
      {"CG below half the stroke", [](zor1::ModelBlock& m) { m.CG = 10; }, false, false},
      {"NaN lifting arm", [](zor1::ModelBlock& m) { m.KR = kNaN; }, false, false},
      {"infinite angle", [](zor1::ModelBlock& m) { m.MidLiftArmAngle = INFINITY; }, false, false},
      {"NaN adjustment", [](zor1::ModelBlock& m) { m.AdjustValvePosition = kNaN; }, false, true},
  };
  for (const Case& c : Cases) {
    Start("");
    std::vector<zor1::RunTime> Sound;
    for (int Step = 0; Step < 36; ++Step) {
      zor1::CalcGear(Step * kPi / 18, c.Gear);
      Sound.push_back(R());
    }
    zor1::CalcGear(0.5, c.Gear);
    ASSERT_FALSE(C().SolutionFailed);
    c.Spoil(M());
    zor1::SetupGear();
    int Failed = 0, Reported = 0;
    for (int Step = 0; Step < 36; ++Step) {
      const zor1::RunTime Before = R();
      const double BeforeDisp = C().ValveDisp;
      zor1::CalcGear(Step * kPi / 18, c.Gear);
      if (!C().SolutionFailed) continue;
      ++Failed;
      if (c.Crank) {
        EXPECT_EQ(R().C.X, Sound[Step].C.X) << c.What << " " << Step;
        EXPECT_EQ(R().G.X, Sound[Step].G.X) << c.What << " " << Step;
      }
      EXPECT_EQ(R().B.X, Before.B.X) << c.What;
      EXPECT_EQ(R().V.X, Before.V.X) << c.What;
      EXPECT_EQ(C().ValveDisp, BeforeDisp) << c.What;
      if (!C().FailureReport.empty()) {
        ++Reported;
        EXPECT_EQ(zor1::S.LastPasses, zor1::kMaxClevisPasses) << c.What;
        EXPECT_EQ(C().FailureReport, std::vector<std::string>{zor1::kNoV}) << c.What;
      }
    }
    if (c.Limit)
      EXPECT_GT(Reported, 0) << c.What;
    else
      EXPECT_EQ(Reported, 0) << c.What;
    EXPECT_GT(Failed, 0) << c.What;
    shell::StepArray A{}, P{}, V{};
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    state::Global.Gear = c.Gear;
    zor1::Model().CalcRevolution(A, P, V, Count, Ev);
    EXPECT_GT(Ev.FailedSteps, 0) << c.What;
    for (int i = 0; i <= Count; ++i)
      ASSERT_TRUE(std::isfinite(P[i]) && std::isfinite(V[i])) << c.What << " step " << i;
  }
}

TEST_F(Zor1Test, FailedStepsOfASweepListTheTruePistonTravel) {
  // PortWidth 0: the valve clevis never settles, with its report; KL 1: the lifting link
  // cannot reach the radius rod, without one. Both are flagged at every step.
  struct Case {
    const char* What;
    void (*Spoil)(zor1::ModelBlock&);
    bool Reported;
  } Cases[] = {
      {"PortWidth 0", [](zor1::ModelBlock& m) { m.Common.PortWidth = 0; }, true},
      {"KL 1", [](zor1::ModelBlock& m) { m.KL = 1; }, false},
  };
  for (const Case& c : Cases) {
    Start("");
    shell::StepArray A{}, Sound{}, P{}, V{};
    std::int16_t Count = 0;
    shell::EventRecord Ev;
    zor1::Model().CalcRevolution(A, Sound, V, Count, Ev);
    ASSERT_EQ(Ev.FailedSteps, 0);
    c.Spoil(M());
    zor1::SetupGear();
    zor1::Model().CalcRevolution(A, P, V, Count, Ev);
    EXPECT_EQ(Ev.FailedSteps, Count + 1) << c.What;
    EXPECT_TRUE(zor1::Model().LastSolutionFailed()) << c.What;
    EXPECT_EQ(C().FailureReport.empty(), !c.Reported) << c.What;
    for (int i = 0; i <= Count; ++i) EXPECT_NEAR(P[i], Sound[i], 1e-9) << c.What << " " << i;
  }
}

TEST_F(Zor1Test, PackedExample) {
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(zor1::Definition(), Rec, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 0), (Real6{0x84, 0, 0, 0, 0, 0x30}));
  EXPECT_EQ(gearcommon::SlotBytes(Rec, 42), (Real6{0x81, 0, 0, 0, 0, 0}));
  for (int s = 43; s < gearcommon::kSlotCount; ++s) EXPECT_EQ(gearcommon::SlotBytes(Rec, s), Real6{}) << s;
  auto Stored = [](double v) { return gearcommon::DecodeReal6(*gearcommon::EncodeReal6(v)); };
  const struct {
    int Slot;
    double Value;
  } Slots[] = {{1, 30},   {2, 38},   {3, 150},    {4, -80},   {5, 35},    {6, -80},
               {7, 78},   {8, 70},   {9, 10},     {10, 0},    {11, 42},   {12, 38},
               {13, 0},   {14, 4},   {15, 50},    {16, 53},   {17, 20},   {18, 5.5},
               {19, 20},  {20, 4},   {21, 600},   {22, 200},  {23, 10},   {24, 1.41},
               {25, -1},  {26, 800}, {27, 10},    {28, 0},    {29, 33},   {30, 40},
               {31, 20},  {32, 1},   {33, 0},     {34, 180},  {35, -40},  {36, 110},
               {37, 25},  {38, -32}, {39, 50},    {40, -kPi / 6}, {41, kPi}};
  for (const auto& s : Slots) EXPECT_EQ(gearcommon::GetSlot(Rec, s.Slot), Stored(s.Value)) << s.Slot;
  EXPECT_EQ(gearcommon::GetDescription(Rec), "Program Example");
}

TEST_F(Zor1Test, AnotherModelsFileLoadsSlotBySlot) {
  ModelFileRecord Rec;
  PackStatus St;
  gearcommon::PackRecordOf(zor1::Definition(), Rec, St);
  gearcommon::SetSlot(Rec, 0, 3.0, St);
  gearcommon::SetSlot(Rec, 31, 21.0, St);
  gearcommon::SetSlot(Rec, 41, 3.0, St);
  gearcommon::SetSlot(Rec, 35, -50.0, St);
  gearcommon::SetSlot(Rec, 42, 7.0, St);
  ASSERT_TRUE(St.Ok);
  EXPECT_EQ(gearcommon::UnpackRecordOf(zor1::Definition(), Rec).Notice, nullptr);
  EXPECT_EQ(C().ModelId, 3.0);
  EXPECT_EQ(M().KR, 21.0);
  EXPECT_EQ(M().MidLiftArmAngle, 3.0);
  EXPECT_EQ(C().SavedGraphRange.GraphYMin, -50.0);
  EXPECT_EQ(state::Global.GraphYMin, -50.0);
  gearcommon::PackRecordOf(zor1::Definition(), Rec, St);
  EXPECT_EQ(gearcommon::GetSlot(Rec, 42), 1.0);  // the filler is not read
}

// The sheet fills its window from the first inner row to the last; the angles are shown and
// typed in degrees. The 28th cell is MidLiftArmAngle.
TEST_F(Zor1Test, GeometrySheetFillsItsWindowAndTakesDegrees) {
  std::string Script = "wait 500\ndump zor1_geometry\n";
  for (int i = 0; i < 27; ++i) Script += "key Down\n";
  Script += "keys 90\nkey Return\ndump zor1_geometry_typed\nkey Esc\n";
  Start(Script);
  plat::GotoXY(1, 1);
  zor1::EditGeometry();
  EXPECT_NEAR(M().MidLiftArmAngle, kPi / 2, 1e-15);
  EXPECT_NEAR(M().FullLiftArmAngle, -kPi / 6, 1e-15);
  const auto Rows = ReadDump("zor1_geometry");
  ASSERT_EQ(Rows.size(), 25u);
  // Inner area from screen row 3 (two below the cursor's row, under the frame) to row 21, the footer on the frame below.
  EXPECT_NE(Rows[1].find("Edit Geometry"), std::string::npos) << Rows[1];
  EXPECT_NE(Rows[2].find("======== Valve geometry ========="), std::string::npos) << Rows[2];
  EXPECT_NE(Rows[3].find("PortWidth           4.000"), std::string::npos) << Rows[3];
  EXPECT_NE(Rows[6].find("======== Other Variables ========"), std::string::npos) << Rows[6];
  EXPECT_NE(Rows[12].find("ARx Axle2RevArmPivot  -80.000"), std::string::npos) << Rows[12];
  EXPECT_NE(Rows[18].find("MidLiftArmAngle      180.000"), std::string::npos) << Rows[18];
  EXPECT_NE(Rows[19].find("FullLiftArmAngle     -30.000"), std::string::npos) << Rows[19];
  EXPECT_NE(Rows[20].find("Adjust Valve Position-32.000"), std::string::npos) << Rows[20];
  EXPECT_NE(Rows[21].find("Hit ESC or RtMouse to exit..."), std::string::npos) << Rows[21];
  const auto Typed = ReadDump("zor1_geometry_typed");
  ASSERT_EQ(Typed.size(), 25u);
  EXPECT_NE(Typed[18].find("MidLiftArmAngle      90.000"), std::string::npos) << Typed[18];
  EXPECT_EQ(Typed[2], Rows[2]);  // nothing scrolled
}

TEST_F(Zor1Test, CurrentVariablesSheetIsTheMarshallOne) {
  Start("wait 500\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkeys 0.5\n"
        "key Return\ndump zor1_main\nkey Esc\n");
  plat::GotoXY(1, 1);
  zor1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.25);
  const auto Rows = ReadDump("zor1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find("Edit Current Variables"), std::string::npos) << Rows[1];
  EXPECT_NE(Rows[3].find("Gear                  1.0"), std::string::npos) << Rows[3];
  EXPECT_NE(Rows[19].find("Hit ESC or RtMouse to exit..."), std::string::npos) << Rows[19];
}

}  // namespace
