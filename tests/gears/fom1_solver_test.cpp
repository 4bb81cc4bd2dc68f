// Set-up and linkage solution of the simple eccentric model: the start-up state, the advice
// on the eccentric angle, the direction of running, the example's solution, and every way the
// linkage can fail to close.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "fom1_fixture.h"
#include "shell/events.h"

namespace {

using geartest::Fom1Test;
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const std::vector<std::string> kExampleAdvice = {
    "To achieve steam admission at Dead Centre, the",
    "correct eccentric angle setting is    119.8 or   -119.8 deg",
    "for the model currently in memory.",
    "Use Edit/geometry to enter this value if you wish to use it."};

TEST_F(Fom1Test, StartUpState) {
  EXPECT_DOUBLE_EQ(R().A.X, 8.3125);
  EXPECT_EQ(R().A.Y, 0.0);
  EXPECT_DOUBLE_EQ(R().Vref.X, 3.3125);
  EXPECT_EQ(R().Vref.Y, 0.0);
  EXPECT_TRUE(fom1::RunsForward());
  EXPECT_NEAR(R().SteamLap, 0.156, 1e-12);
  EXPECT_NEAR(R().ExhaustLap, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(R().MarkSize, 1.0625);
  // The start-up set-up shows nothing: the screen under the window is untouched.
  EXPECT_EQ(geartest::RowText(16, 4, 20), std::string(17, ' '));
}

TEST_F(Fom1Test, AdviceOnTheEccentricAngle) {
  gearcommon::SetupReport Report = fom1::SetupGear();
  EXPECT_FALSE(R().TravelNote);
  EXPECT_EQ(Report.AtCursor, kExampleAdvice);
  EXPECT_EQ(Report.Row, 0);
  EXPECT_EQ(M().EccentricAngle, 120.0);  // the advice changes nothing

  // Too little throw for the steam lap: the note, and no eccentric position admits at dead
  // centre (the throw's circle lies inside the rod's).
  M().EccentricThrow = 0.1;
  Report = fom1::SetupGear();
  EXPECT_TRUE(R().TravelNote);
  EXPECT_EQ(Report.AtCursor,
            (std::vector<std::string>{
                "Note! There is insufficient valve travel to either admit",
                "steam or open the exhaust. Re edit geometry before", "calculating valve events.",
                "No valid eccentric angle setting! Cannot admit steam at TDC.",
                "Re edit geometry before calculating valve events"}));

  // Inside admission takes the inner lap (0 here) as its steam lap: the advice is then
  // nearly the quarter turn either side, short of it by the rod's angularity.
  M().EccentricThrow = 0.3;
  C().InsideAdm = 1;
  Report = fom1::SetupGear();
  EXPECT_NEAR(R().SteamLap, 0.0, 1e-12);
  EXPECT_NEAR(R().ExhaustLap, 0.156, 1e-12);
  ASSERT_EQ(Report.AtCursor.size(), 4u);
  EXPECT_EQ(Report.AtCursor[1], "correct eccentric angle setting is     88.3 or    -88.3 deg");
}

TEST_F(Fom1Test, ThrowEqualToTheLapGivesTouchingCircles) {
  // The eccentric's circle touches the rod's from inside. By rounding the circles come out
  // either just inside each other (no valid setting) or touching (one eccentric position on
  // the piston line, both angles the half turn), and never stop the program. The first geometry is
  // one that once ended it; the rest set the throw to the computed lap of many
  // outside-admission valves.
  struct Geometry {
    double Stroke, ConRod, Rod, BS, BW, PS, PW;
  };
  std::vector<Geometry> Cases = {{1.79, 6.006, 3.243, 1.617, 0.392, 1.084, 0.142}};
  for (int i = 1; i <= 300; ++i)
    Cases.push_back({1 + i * 0.0137, 4 + i * 0.031, 2 + i * 0.0173, 1 + i * 0.0071,
                     0.2 + i * 0.0019, 0.9 + i * 0.0043, 0.1 + i * 0.0007});
  const std::vector<std::string> NoSetting = {
      "No valid eccentric angle setting! Cannot admit steam at TDC.",
      "Re edit geometry before calculating valve events"};
  int Touching = 0;
  for (const Geometry& c : Cases) {
    M().PistStroke = c.Stroke;
    M().ConRod = c.ConRod;
    M().EccentricRodLength = c.Rod;
    C().BobbinSpacing = c.BS;
    C().BobbinWidth = c.BW;
    C().PortSpacing = c.PS;
    C().PortWidth = c.PW;
    C().InsideAdm = -1;
    M().EccentricThrow = c.BS / 2 + c.BW - c.PS / 2 - c.PW;
    if (&c == &Cases[0]) {
      EXPECT_NEAR(M().EccentricThrow, 0.5165, 1e-12);
    }
    const gearcommon::SetupReport Report = fom1::SetupGear();
    ASSERT_FALSE(R().TravelNote) << c.Stroke;
    if (Report.AtCursor == NoSetting) continue;
    ++Touching;
    ASSERT_EQ(Report.AtCursor.size(), 4u) << c.Stroke;
    const std::string& Line = Report.AtCursor[1];
    // The half turn, on either side of the piston line by a rounding error.
    for (std::size_t At : {35u, 47u}) {
      const std::string Angle = Line.substr(At, 8);
      EXPECT_TRUE(Angle == "   180.0" || Angle == "  -180.0") << Line;
    }
  }
  EXPECT_GT(Touching, 0);  // the touching case does occur, and is advised on
}

TEST_F(Fom1Test, NoThrowAndNoLapDividesByNothing) {
  M().EccentricThrow = 0;
  C().BobbinWidth = C().PortWidth = 0.25;  // outer lap 0: the steam lap of outside admission
  const gearcommon::SetupReport Report = fom1::SetupGear();
  EXPECT_FALSE(R().TravelNote);
  ASSERT_FALSE(Report.AtCursor.empty());
  for (const std::string& L : Report.AtCursor) EXPECT_EQ(L.find("nan"), std::string::npos) << L;
  fom1::CalcGear(1.0, 0);
  EXPECT_FALSE(C().SolutionFailed);
  EXPECT_NEAR(C().ValveDispRaw, 0.0, 1e-12);  // the eccentric centre stays on the axle
}

TEST_F(Fom1Test, DirectionFromAdmissionAndReducedAngle) {
  struct Case {
    double InsideAdm, Angle, Forward;
  } cases[] = {
      {-1, 120, 1}, {-1, -120, -1}, {1, 120, -1}, {1, -120, 1}, {1, 0, 1}, {-1, 0, 1},
      {0, 10, -1},                 // InsideAdm 0 is inside admission
      {-1, 240, -1}, {-1, -240, 1},  // the same eccentrics as -120 and 120
      {1, 240, 1}, {1, -240, -1},
      {-1, 480, 1}, {-1, -480, -1}, {-1, 360, 1}, {1, 720, 1},
      {1, 180, -1}, {1, -180, -1},  // -180 is 180 within (-180, 180]
      {-1, 180, 1}, {-1, 540, 1}, {-1, -540, 1},
      {1, kNaN, 1}, {1, kInf, 1}, {-1, -kInf, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fom1::DirectionOf(c.InsideAdm, c.Angle), c.Forward) << c.InsideAdm << " " << c.Angle;
    C().InsideAdm = c.InsideAdm;
    M().EccentricAngle = c.Angle;
    fom1::SetupGear();
    EXPECT_EQ(C().Forward, c.Forward) << c.InsideAdm << " " << c.Angle;
    EXPECT_EQ(fom1::RunsForward(), c.Forward >= 0) << c.InsideAdm << " " << c.Angle;
    // The stored angle stays as typed.
    EXPECT_TRUE(M().EccentricAngle == c.Angle || (std::isnan(c.Angle) && std::isnan(M().EccentricAngle)));
  }
  EXPECT_EQ(fom1::ReducedAngle(-180), 180);
  EXPECT_EQ(fom1::ReducedAngle(540), 180);
  EXPECT_EQ(fom1::ReducedAngle(-190), 170);
  EXPECT_DOUBLE_EQ(fom1::ReducedAngle(240.5), -119.5);
}

TEST_F(Fom1Test, ExampleSolutionAtCrankAngleZeroForAnyGear) {
  for (double Gear : {0.0, 1.0, -0.75, 1e300, kNaN}) {
    C().ValveDispLast = 0;
    fom1::CalcGear(0, Gear);
    ASSERT_FALSE(C().SolutionFailed) << Gear;
    EXPECT_NEAR(R().C.X, 7.25, 1e-12);
    EXPECT_NEAR(R().C.Y, 0.0, 1e-12);
    EXPECT_NEAR(R().G.X, 0.0, 1e-12);
    EXPECT_NEAR(R().G.Y, 0.0, 1e-12);
    EXPECT_NEAR(R().E.X, 8.4625, 1e-12);
    EXPECT_NEAR(R().E.Y, -0.2598, 1e-4);
    EXPECT_NEAR(R().V.X, 3.4692, 1e-4);
    EXPECT_NEAR(R().V.Y, 0.0, 1e-12);
    EXPECT_NEAR(C().ValveDispRaw, 0.1568, 1e-4);
    EXPECT_EQ(C().ValveDisp, C().ValveDispRaw);
    EXPECT_EQ(fom1::Definition().PistonPercent(), 0.0);
  }
  // A quarter turn on, the crank pin is below the axle (y up, crank angle counter-clockwise
  // from the cylinder side), and the eccentric leads it by 120 degrees.
  fom1::CalcGear(kPi / 2, 0);
  EXPECT_NEAR(R().C.X, 8.3125, 1e-12);
  EXPECT_NEAR(R().C.Y, -1.0625, 1e-12);
  EXPECT_NEAR(R().E.X, 8.3125 + 0.3 * std::cos(kPi + kPi / 2 + 2 * kPi / 3), 1e-12);
  EXPECT_NEAR(R().E.Y, 0.3 * std::sin(kPi + kPi / 2 + 2 * kPi / 3), 1e-12);
}

TEST_F(Fom1Test, EveryWayTheLinkageCannotCloseKeepsTheLastSolution) {
  // What the failing call places before its failing step: nothing, the crank pin, or the
  // crank pin and the gudgeon (where the sound model puts them).
  enum Reach { kNothing, kCrankPin, kGudgeon };
  struct Case {
    const char* What;
    double fom1::ModelBlock::*Field;
    double Value;
    double Angle;
    Reach Placed;
  } cases[] = {
      {"connecting rod shorter than the crank", &fom1::ModelBlock::ConRod, 0.5, kPi / 2,
       kCrankPin},
      {"eccentric rod shorter than the throw", &fom1::ModelBlock::EccentricRodLength, 0.1, 0,
       kGudgeon},
      {"no stroke", &fom1::ModelBlock::PistStroke, 0, 1, kNothing},
      {"stroke not a number", &fom1::ModelBlock::PistStroke, kNaN, 1, kNothing},
      {"endless connecting rod", &fom1::ModelBlock::ConRod, kInf, 1, kNothing},
      {"huge eccentric rod", &fom1::ModelBlock::EccentricRodLength, 1e308, 1, kGudgeon},
      {"angle not a number", &fom1::ModelBlock::EccentricAngle, kNaN, 1, kCrankPin},
      {"endless throw", &fom1::ModelBlock::EccentricThrow, kInf, 1, kCrankPin},
  };
  for (const Case& c : cases) {
    Start("");
    fom1::CalcGear(c.Angle, 0);
    const fom1::RunTime Sound = R();
    fom1::CalcGear(0.3, 0);
    ASSERT_FALSE(C().SolutionFailed);
    const fom1::RunTime Good = R();
    const double Disp = C().ValveDisp, Raw = C().ValveDispRaw;
    M().*c.Field = c.Value;
    fom1::SetupGear();
    fom1::CalcGear(c.Angle, 0);
    EXPECT_TRUE(C().SolutionFailed) << c.What;
    EXPECT_TRUE(fom1::Model().LastSolutionFailed()) << c.What;
    if (c.Placed == kNothing) { EXPECT_EQ(R().C.Y, Good.C.Y) << c.What; }
    if (c.Placed != kNothing) { EXPECT_EQ(R().C.Y, Sound.C.Y) << c.What; }
    EXPECT_EQ(R().G.X, (c.Placed == kGudgeon ? Sound : Good).G.X) << c.What;
    EXPECT_EQ(R().V.X, Good.V.X) << c.What;
    EXPECT_EQ(C().ValveDisp, Disp) << c.What;
    EXPECT_EQ(C().ValveDispRaw, Raw) << c.What;
    EXPECT_TRUE(C().FailureReport.empty()) << c.What;  // the model reports nothing itself
  }
  // Mended, it solves again and clears the flag.
  Start("");
  M().ConRod = 0.5;
  fom1::SetupGear();
  fom1::CalcGear(kPi / 2, 0);
  EXPECT_TRUE(C().SolutionFailed);
  M().ConRod = 7.25;
  fom1::SetupGear();
  fom1::CalcGear(kPi / 2, 0);
  EXPECT_FALSE(C().SolutionFailed);
}

// One sweep of the model and its valve events.
struct Sweep {
  shell::StepArray A{}, P{}, V{}, Top{}, Bot{};
  shell::EventRecord Ev;
  std::int16_t Count = 0;
  bool Improper = false;
  Sweep() {
    fom1::Model().CalcRevolution(A, P, V, Count, Ev);
    shell::CalcValveEvents(P, V, Top, Bot, Ev, Count, Improper);
  }
};

TEST_F(Fom1Test, FailedStepsMakeTheEventsImproper) {
  {
    const Sweep Good;
    EXPECT_EQ(Good.Ev.FailedSteps, 0);
    EXPECT_FALSE(Good.Improper);
  }
  M().ConRod = 0.9;  // the crank radius is 1.0625: the rod misses the line near a quarter turn
  fom1::SetupGear();
  const Sweep Bad;
  EXPECT_GT(Bad.Ev.FailedSteps, 0);
  EXPECT_LT(Bad.Ev.FailedSteps, 61);
  EXPECT_TRUE(Bad.Improper);
  EXPECT_TRUE(Bad.Ev.Improper);
}

TEST_F(Fom1Test, AnEccentricBeyondAHalfTurnRunsAsItsReducedAngle) {
  // 240 is the eccentric of -120: the same valve motion, run in the same direction, gives the
  // same events (it used to be run the other way, taking the events from the wrong half).
  M().EccentricAngle = -120;
  fom1::SetupGear();
  const Sweep Reduced;
  ASSERT_FALSE(Reduced.Improper);
  M().EccentricAngle = 240;
  fom1::SetupGear();
  const Sweep Full;
  ASSERT_FALSE(Full.Improper);
  EXPECT_EQ(Full.Ev.TopStmOn, Reduced.Ev.TopStmOn);
  EXPECT_EQ(Full.Ev.TopStmOff, Reduced.Ev.TopStmOff);
  EXPECT_EQ(Full.Ev.BotStmOn, Reduced.Ev.BotStmOn);
  EXPECT_EQ(Full.Ev.TopExhOn, Reduced.Ev.TopExhOn);
  for (int i = 0; i <= 60; ++i) {
    EXPECT_NEAR(Full.V[i], Reduced.V[i], 1e-12) << i;
    EXPECT_NEAR(Full.P[i], Reduced.P[i], 1e-12) << i;
  }
  // Run backwards, the top admission begins near the dead centre.
  EXPECT_LT(Full.P[Full.Ev.TopStmOn], 1.0);
}

}  // namespace
