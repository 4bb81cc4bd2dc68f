#include "shell/events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using shell::EventRecord;
using shell::kNoEvent;
using shell::StepArray;

// Step arrays on the heap, sized exactly, so that a read past entry 360 is caught.
std::unique_ptr<StepArray> Steps(std::initializer_list<double> values, double rest = 0.0) {
  auto a = std::make_unique<StepArray>();
  a->fill(rest);
  int i = 0;
  for (double v : values) (*a)[i++] = v;
  return a;
}

TEST(ValveEvents, EdgeDisplacementsInsideAndOutsideAdmission) {
  struct Case {
    double insideAdm, topStm, topExh;
  };
  // s = (2.0 - 1.5) / 2 = 0.25; e = 1.0 + 0.5 - 0.75 - 0.4 = 0.35
  for (const Case c : {Case{0.0, 0.25, 0.35}, Case{1.0, 0.25, 0.35}, Case{-1.0, 0.35, 0.25},
                       Case{-0.001, 0.35, 0.25}}) {
    EventRecord e;
    e.BobbinSpacing = 2.0;
    e.BobbinWidth = 0.5;
    e.PortSpacing = 1.5;
    e.PortWidth = 0.4;
    e.InsideAdm = c.insideAdm;
    shell::CalcEdgeDisplacements(e);
    SCOPED_TRACE(c.insideAdm);
    EXPECT_DOUBLE_EQ(e.TopStmDisp, c.topStm);
    EXPECT_DOUBLE_EQ(e.TopExhDisp, c.topExh);
    EXPECT_DOUBLE_EQ(e.BotStmDisp, -c.topStm);
    EXPECT_DOUBLE_EQ(e.BotExhDisp, -c.topExh);
  }
}

TEST(ValveEvents, CyclicSearchTable) {
  struct Case {
    const char* what;
    std::vector<double> v;  // entries 0..N
    double t;
    int rise, fall;
  };
  const Case cases[] = {
      {"all above", {2, 3, 1, 2, 2}, 0.5, 0, kNoEvent},
      {"all below", {-2, -3, -1, -2, -2}, 0.5, kNoEvent, 0},
      {"all equal to t", {1, 1, 1, 1, 1}, 1.0, kNoEvent, kNoEvent},
      // rise: start at step 2, examine 3, 4, then 0; fall: start at 0, first below is 2
      {"crossing at step 0", {1, 2, -1, -2, -1}, 0.0, 0, 2},
      // the value equal to t neither starts above nor counts as crossed
      {"equality does not cross", {0, 0, 1, 0, -1, 0}, 0.0, 2, 4},
      // start step is the first on the other side, not step 0
      {"start after step 0", {1, 2, -1, 3, -2, 1}, 0.0, 3, 2},
      {"crossing at step N", {-1, -2, -1, -0.5, 0.5}, 0.0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int N = static_cast<int>(c.v.size()) - 1;
    auto a = std::make_unique<StepArray>();
    // entries above N hold values that would change the results if they were read
    a->fill(std::nan(""));
    for (int i = 0; i <= N; ++i) (*a)[i] = c.v[i];
    EXPECT_EQ(shell::FindRise(*a, N, c.t), c.rise);
    EXPECT_EQ(shell::FindFall(*a, N, c.t), c.fall);
  }
}

TEST(ValveEvents, SearchAt360StepsStaysInside) {
  auto a = std::make_unique<StepArray>();
  for (int i = 0; i <= 360; ++i) (*a)[i] = std::cos(2 * std::numbers::pi * i / 360);
  // cos rises above -0.5 again at 240 degrees and falls below 0.5 after 60 degrees
  EXPECT_EQ(shell::FindRise(*a, 360, -0.5), 241);
  EXPECT_EQ(shell::FindFall(*a, 360, 0.5), 61);
  // never crossed: all values are at most 1
  EXPECT_EQ(shell::FindRise(*a, 360, 1.0), kNoEvent);
  EXPECT_EQ(shell::FindFall(*a, 360, 1.0), 1);
  // bad step counts read nothing
  EXPECT_EQ(shell::FindRise(*a, 361, 0.0), kNoEvent);
  EXPECT_EQ(shell::FindFall(*a, 0, 0.0), kNoEvent);
  EXPECT_EQ(shell::FindFall(*a, -5, 0.0), kNoEvent);
}

// Small pressure fixture: N = 8, Clearance 10, Gamma 1.3, steam chest 200, exhaust 15.
struct PressureFixture : ::testing::Test {
  static constexpr int N = 8;
  std::unique_ptr<StepArray> B = Steps({3, 15, 50, 85, 97, 85, 50, 15, 5});
  std::unique_ptr<StepArray> Top = Steps({}, -7.0);
  std::unique_ptr<StepArray> Bot = Steps({}, -7.0);
  EventRecord E;
  PressureFixture() {
    E.SteamChestPressure = 200;
    E.ExhaustPressure = 15;
    E.Gamma = 1.3;
    E.Clearance = 10;
    E.TopStmOn = 1, E.TopStmOff = 3, E.TopExhOn = 5, E.TopExhOff = 7;
    E.BotStmOn = 5, E.BotStmOff = 0, E.BotExhOn = 2, E.BotExhOff = 3;
  }
  double VTop(int i) const { return (*B)[i] + 10; }
  double VBot(int i) const { return 100 - (*B)[i] + 10; }
  static double Law(double p, double vFrom, double vTo) { return p * std::pow(vFrom / vTo, 1.3); }
};

TEST_F(PressureFixture, FourPhasesAtBothEnds) {
  ASSERT_TRUE(shell::CalcPressures(*B, E, N, *Top, *Bot));
  // Top: admission 1..3, expansion 3..5 from step 2, exhaust 5..7, compression 7..1 from 6
  const double top[N + 1] = {
      Law(15, VTop(6), VTop(0)), Law(15, VTop(6), VTop(1)), 200,
      Law(200, VTop(2), VTop(3)), Law(200, VTop(2), VTop(4)), 15, 15,
      Law(15, VTop(6), VTop(7)), Law(15, VTop(6), VTop(8))};
  // Bottom: admission 5..0, expansion 0..2 from step 8 (the predecessor of 0), exhaust 2..3,
  // compression 3..5 from step 2; bottom volume is 100 - B + Clearance
  const double bot[N + 1] = {
      Law(200, VBot(8), VBot(0)), Law(200, VBot(8), VBot(1)), 15,
      Law(15, VBot(2), VBot(3)), Law(15, VBot(2), VBot(4)), Law(15, VBot(2), VBot(5)),
      200, 200, 200};
  for (int i = 0; i <= N; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR((*Top)[i], top[i], 1e-9 * top[i]);
    EXPECT_NEAR((*Bot)[i], bot[i], 1e-9 * bot[i]);
  }
  EXPECT_EQ((*Top)[N + 1], -7.0);  // entries above N untouched
  EXPECT_NE((*Bot)[0], 200.0);     // step 0 took the expanded value, referred to step N
}

TEST_F(PressureFixture, EqualSteamOnAndOffAdmitsTheWholeCycleFirst) {
  E.TopStmOn = E.TopStmOff = 2;
  E.TopExhOn = 4;
  E.TopExhOff = 6;
  ASSERT_TRUE(shell::CalcPressures(*B, E, N, *Top, *Bot));
  // expansion from step 1 only has a value because admission went once round the cycle
  EXPECT_NEAR((*Top)[3], Law(200, VTop(1), VTop(3)), 1e-9);
  // compression 6..2 overwrites 2 itself, referred to step 5
  EXPECT_NEAR((*Top)[2], Law(15, VTop(5), VTop(2)), 1e-9);
}

TEST_F(PressureFixture, UnusableInputGivesZerosAndNoNaN) {
  struct Case {
    const char* what;
    double clearance;
    double b0;
    int topStmOn;
  };
  // step 0 lies in the top compression walk (7..1); its volume is B[0] + Clearance
  for (const Case c : {Case{"zero volume", 0.0, 0.0, 1}, Case{"negative clearance", -20.0, 3, 1},
                       Case{"event not found", 10.0, 3, kNoEvent},
                       Case{"event beyond N", 10.0, 3, N + 1}}) {
    SCOPED_TRACE(c.what);
    E.Clearance = c.clearance;
    (*B)[0] = c.b0;
    E.TopStmOn = static_cast<std::int16_t>(c.topStmOn);
    Top->fill(-7.0);
    Bot->fill(-7.0);
    EXPECT_FALSE(shell::CalcPressures(*B, E, N, *Top, *Bot));
    for (int i = 0; i <= N; ++i) {
      EXPECT_EQ((*Top)[i], 0.0);
      EXPECT_EQ((*Bot)[i], 0.0);
    }
  }
}

// One revolution of a simple valve: piston 50 - 50 cos a, valve travel Amp leading it by
// 90 degrees plus an advance.
struct Revolution {
  int N;
  std::unique_ptr<StepArray> B = Steps({});
  std::unique_ptr<StepArray> V = Steps({});
  std::unique_ptr<StepArray> Top = Steps({}, -7.0);
  std::unique_ptr<StepArray> Bot = Steps({}, -7.0);
  EventRecord E;
  bool Improper = true;
  Revolution(int n, double amp, double insideAdm) : N(n) {
    const double adv = 20 * std::numbers::pi / 180;
    for (int i = 0; i <= N; ++i) {
      const double a = 2 * std::numbers::pi * i / N;
      (*B)[i] = 50 - 50 * std::cos(a);
      const double s = amp * std::sin(a + adv);
      (*V)[i] = insideAdm >= 0 ? -s : s;
    }
    E.PortSpacing = 2.0, E.PortWidth = 0.5, E.BobbinSpacing = 2.8, E.BobbinWidth = 0.9;
    E.SteamChestPressure = 200, E.ExhaustPressure = 15, E.Gamma = 1.3, E.Clearance = 8;
    E.MaxPlotPressure = 250, E.InsideAdm = insideAdm;
  }
  void Run() {
    shell::CalcValveEvents(*B, *V, *Top, *Bot, E, static_cast<std::int16_t>(N), Improper);
  }
};

TEST(ValveEvents, FullRevolutionFindsEventsInCyclicOrder) {
  for (int n : {60, 360}) {
    Revolution in(n, 1.2, 1.0);
    in.Run();
    SCOPED_TRACE(n);
    ASSERT_FALSE(in.Improper);
    EXPECT_FALSE(in.E.Improper);
    EXPECT_TRUE(shell::EventsInRange(in.E, n));
    // events in cyclic order at the top end: steam on, off, exhaust on, off
    auto ahead = [n](int from, int to) { return (to - from + n + 1) % (n + 1); };
    EXPECT_LT(ahead(in.E.TopStmOn, in.E.TopStmOff), ahead(in.E.TopStmOn, in.E.TopExhOn));
    EXPECT_LT(ahead(in.E.TopStmOn, in.E.TopExhOn), ahead(in.E.TopStmOn, in.E.TopExhOff));
    // admission pressure between steam on and cut-off, exhaust pressure while exhausting
    EXPECT_EQ((*in.Top)[(in.E.TopStmOn + 1) % (n + 1)], 200.0);
    EXPECT_EQ((*in.Top)[(in.E.TopExhOn + 1) % (n + 1)], 15.0);
    for (int i = 0; i <= n; ++i) EXPECT_TRUE(std::isfinite((*in.Bot)[i]) && (*in.Bot)[i] > 0);
  }
}

TEST(ValveEvents, OutsideAdmissionExchangesLapsAndSearchDirections) {
  // inside: steam lap s = 0.4, exhaust lap e = 0.1; outside with the same dimensions swaps them
  Revolution in(120, 1.2, 0.0), out(120, 1.2, -1.0);
  for (Revolution* r : {&in, &out}) r->E.BobbinWidth = 0.4;  // e = 1.4 + 0.4 - 1.0 - 0.5 = 0.3
  in.Run();
  out.Run();
  EXPECT_DOUBLE_EQ(in.E.TopStmDisp, out.E.TopExhDisp);
  EXPECT_DOUBLE_EQ(in.E.TopExhDisp, out.E.TopStmDisp);
  // the outside valve moves the other way, so the events with swapped laps match the inside
  // valve's events of the swapped laps: check every search against the table directly
  EXPECT_EQ(out.E.TopStmOn, shell::FindRise(*out.V, 120, out.E.TopStmDisp));
  EXPECT_EQ(out.E.BotStmOn, shell::FindFall(*out.V, 120, out.E.BotStmDisp));
  EXPECT_EQ(out.E.TopStmOff, shell::FindFall(*out.V, 120, out.E.TopStmDisp));
  EXPECT_EQ(out.E.BotStmOff, shell::FindRise(*out.V, 120, out.E.BotStmDisp));
  EXPECT_EQ(out.E.TopExhOn, shell::FindFall(*out.V, 120, out.E.TopExhDisp));
  EXPECT_EQ(out.E.BotExhOn, shell::FindRise(*out.V, 120, out.E.BotExhDisp));
  EXPECT_EQ(out.E.TopExhOff, shell::FindRise(*out.V, 120, out.E.TopExhDisp));
  EXPECT_EQ(out.E.BotExhOff, shell::FindFall(*out.V, 120, out.E.BotExhDisp));
  EXPECT_EQ(in.E.TopStmOn, shell::FindFall(*in.V, 120, in.E.TopStmDisp));
  EXPECT_EQ(in.E.TopExhOff, shell::FindFall(*in.V, 120, in.E.TopExhDisp));
  EXPECT_FALSE(in.Improper);
  EXPECT_FALSE(out.Improper);
}

TEST(ValveEvents, ImproperRevolutionsGiveZeroPressures) {
  struct Case {
    const char* what;
    double amp;
    double clearance;
    int failedSteps;
    int n;
  };
  for (const Case c : {Case{"travel never reaches the steam lap", 0.3, 8, 0, 60},
                       Case{"solver failed at a step", 1.2, 8, 1, 60},
                       Case{"step count beyond 360", 1.2, 8, 0, 361},
                       Case{"step count zero", 1.2, 8, 0, 0}}) {
    SCOPED_TRACE(c.what);
    Revolution r(std::min(std::max(c.n, 1), 360), c.amp, 1.0);
    r.N = c.n;
    r.E.Clearance = c.clearance;
    r.E.FailedSteps = static_cast<std::int16_t>(c.failedSteps);
    r.Run();
    EXPECT_TRUE(r.Improper);
    EXPECT_TRUE(r.E.Improper);
    for (int i = 0; i <= std::min(std::max(c.n, 0), 360); ++i) {
      EXPECT_EQ((*r.Top)[i], 0.0);
      EXPECT_EQ((*r.Bot)[i], 0.0);
    }
  }
}

// A zero or negative volume met by the pressure law (a clearance of 0 with the piston at a
// dead centre during expansion or compression) has no pressure; the events are found all the
// same and stay valid.
TEST(ValveEvents, PressuresThatCannotBeComputedLeaveTheEventsValid) {
  struct Case {
    const char* what;
    double clearance;
    bool dead_centre_in_expansion;
    bool unknown;
  } cases[] = {{"clearance 0 at a dead centre", 0, true, true},
               {"negative clearance", -20, false, true},
               {"clearance 0 away from the law", 0, false, false},
               {"clearance 8", 8, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Revolution found(60, 1.2, 1.0);
    found.Run();
    Revolution r(60, 1.2, 1.0);
    r.E.Clearance = c.clearance;
    if (c.dead_centre_in_expansion) (*r.B)[found.E.TopStmOff + 1] = 0;
    r.Run();
    EXPECT_FALSE(r.Improper);
    EXPECT_FALSE(r.E.Improper);
    EXPECT_TRUE(shell::EventsUsable(r.E, 60));
    EXPECT_EQ(r.E.TopStmOn, found.E.TopStmOn);
    EXPECT_EQ(r.E.BotExhOff, found.E.BotExhOff);
    EXPECT_EQ(r.E.PressuresUnknown, c.unknown);
    int zero = 0;
    for (int i = 0; i <= 60; ++i) zero += (*r.Top)[i] == 0.0 && (*r.Bot)[i] == 0.0;
    EXPECT_EQ(zero, c.unknown ? 61 : 0);
  }
}

TEST(ValveEvents, TravelShortOfTheLapGivesZeroAndMinusOne) {
  Revolution r(60, 0.3, 1.0);  // steam lap 0.4
  r.Run();
  EXPECT_TRUE(r.Improper);
  // inside admission: all V above -0.4 ... the top steam lap 0.4 is never reached from below
  EXPECT_EQ(r.E.TopStmOn, 0);         // FindFall: all V < 0.4
  EXPECT_EQ(r.E.TopStmOff, kNoEvent); // FindRise: all V <= 0.4
  // a later call with a good revolution clears the flag
  Revolution good(60, 1.2, 1.0);
  good.Improper = true;
  good.Run();
  EXPECT_FALSE(good.Improper);
}

}  // namespace
