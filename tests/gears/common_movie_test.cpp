// The two-page animation, driven by a script on the headless machine.
#include <cstring>
#include <string>
#include <vector>

#include "gears/common/movie.h"
#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "rux2_fixture.h"

namespace {

using geartest::Rux2Test;

int Frames = 0;
std::vector<int> ActiveSeen, VisualSeen;
std::vector<double> AnglesSeen;
std::vector<long long> ClockSeen;
void CountingCalc(double a, double g) {
  ++Frames;
  ClockSeen.push_back(backend::HeadlessClockMs());
  AnglesSeen.push_back(a);
  ActiveSeen.push_back(gfx::ActivePage());
  VisualSeen.push_back(gfx::VisualPage());
  rux2::CalcGear(a, g);
}

gearcommon::ModelDefinition CountingHooks() {
  gearcommon::ModelDefinition H = rux2::Definition();
  H.CalcGear = CountingCalc;
  return H;
}

TEST_F(Rux2Test, MovieRunsUntilEscapeAndRestoresTheScreen) {
  struct Case {
    const char* script;
    double forward;
  } cases[] = {
      {"wait 500\nkey Esc\n", 1.0},
      {"wait 500\nkey x\nwait 200\nkey y\nwait 100\nkey Esc\n", -1.0},  // x freezes, y resumes
  };
  for (const Case& c : cases) {
    Start(c.script);
    glib4::Glib = glib4::Glib4State{};
    C().Forward = c.forward;
    std::vector<uint8_t> Before(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
    Frames = 0;
    ActiveSeen.clear();
    VisualSeen.clear();
    AnglesSeen.clear();
    ClockSeen.clear();
    gearcommon::RunMovie(CountingHooks());
    EXPECT_FALSE(gfx::InGraphics());
    EXPECT_EQ(std::memcmp(Before.data(), plat::VideoMemory(), plat::kTextBytes), 0);
    ASSERT_GT(Frames, 2) << c.script;
    // Never drawn on the page that is shown.
    for (int i = 0; i < Frames; ++i) EXPECT_NE(ActiveSeen[i], VisualSeen[i]) << i;
    EXPECT_NE(ActiveSeen[0], ActiveSeen[1]);
    // Frame n shows crank angle 0.1 n (backwards: -0.1 n), never reduced to one turn.
    EXPECT_NEAR(AnglesSeen.front(), 0.1 * c.forward, 1e-12);
    EXPECT_NEAR(AnglesSeen.back(), 0.1 * c.forward * Frames, 1e-9);
    EXPECT_EQ(state::Global.CrankAngle, 0.0);
    EXPECT_EQ(state::Global.Gear, 1.0);
    if (c.forward < 0) {  // frozen from the x at 500 ms until the y at 700 ms
      for (long long t : ClockSeen) EXPECT_FALSE(t > 505 && t < 700) << t;
      EXPECT_GE(ClockSeen.back(), 700);
    }
  }
}

}  // namespace

namespace {

TEST_F(Rux2Test, MovieStopsOnAMouseButton) {
  geartest::StartMachine("wait 500\nclick left 100 100\n", /*with_mouse=*/true);
  rux2::S = rux2::State{};
  rux2::Model().InitGearModel();
  glib4::Glib = glib4::Glib4State{};
  ASSERT_TRUE(mouse::MousePresent());
  Frames = 0;
  ClockSeen.clear();
  AnglesSeen.clear();
  ActiveSeen.clear();
  VisualSeen.clear();
  gearcommon::RunMovie(CountingHooks());
  EXPECT_FALSE(gfx::InGraphics());
  ASSERT_GT(Frames, 2);
  // The frame under way when the button went down is the last one: none after 500 ms but it.
  int After = 0;
  for (long long t : ClockSeen) After += t >= 500;
  EXPECT_LE(After, 1);
}

}  // namespace

namespace {

// Every other frame fails, with the report the case gives; the frame before is on show when
// the next one is solved.
std::vector<std::string> FailingReport;
std::vector<bool> FailedFrames;
std::vector<std::vector<gfx::TextRun>> ShownRuns;
void FailingCalc(double a, double g) {
  ShownRuns.push_back(gfx::TextRuns(gfx::VisualPage()));
  rux2::CalcGear(a, g);
  const bool fails = FailedFrames.size() % 2 == 1;
  FailedFrames.push_back(fails);
  if (fails) {
    rux2::S.Mdl.Common.SolutionFailed = true;
    rux2::S.Mdl.Common.FailureReport = FailingReport;
  }
}

TEST_F(Rux2Test, AFrameThatCannotBeSolvedSaysSoUnderIt) {
  struct Case {
    std::vector<std::string> report;
    std::string words;
  } cases[] = {
      {{"\aError  -2 in CalcGear: Ecc rod cannot reach Sickle", "XZ,EX    2.706   4.000"},
       "Error  -2 in CalcGear: Ecc rod cannot reach Sickle  XZ,EX    2.706   4.000"},
      {{"Cannot get U\a"}, "Cannot get U"},
      {{}, "Cannot solve the linkage at this position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    Start("wait 500\nkey Esc\n");
    glib4::Glib = glib4::Glib4State{};
    FailingReport = c.report;
    FailedFrames.clear();
    ShownRuns.clear();
    gearcommon::ModelDefinition H = rux2::Definition();
    H.CalcGear = FailingCalc;
    gearcommon::RunMovie(H);
    ASSERT_GT(FailedFrames.size(), 4u);
    // ShownRuns[i] is frame i - 1 as it was shown
    for (std::size_t i = 1; i < ShownRuns.size(); ++i) {
      int words = 0;
      for (const gfx::TextRun& r : ShownRuns[i])
        words += r.text == c.words && r.x == 0 && r.y == gfx::kHeight - 8;
      EXPECT_EQ(words, FailedFrames[i - 1] ? 1 : 0) << i;
    }
  }
}

}  // namespace
