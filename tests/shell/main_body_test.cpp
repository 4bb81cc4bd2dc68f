// The main body's pieces that run inside a program: the speed test on a clock of the test's
// own, the start-up report rows and the menu help window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "main_fake_model.h"
#include "platform/backend.h"
#include "platform/graphics_device.h"
#include "shell/main_body.h"

namespace {

using program_fake::Log;

class MainBody : public ::testing::Test {
 protected:
  void TearDown() override { shell::SetTimeOfDay(nullptr); }
};

TEST_F(MainBody, SpeedTestRunsJustOverOneSecondAlsoAcrossMidnight) {
  struct Case {
    const char* what;
    long long start, per_call;  // hundredths of a second
    std::size_t calls;
    double seconds_per_call;
  } cases[] = {
      {"a plain second", 10LL * 360000, 30, 4, 0.30},
      {"across midnight", 86400LL * 100 - 50, 30, 4, 0.30},  // 23:59:59.50
      {"exactly one second does not end it", 1000, 50, 3, 0.50},
      {"a solution slower than a second", 5000, 150, 1, 1.50},
      {"a slow solution just before midnight", 86400LL * 100 - 10, 250, 1, 2.50},
  };
  for (const Case& c : cases) {
    program_fake::Start("");
    shell::SetTimeOfDay(program_fake::TestClock);
    Log.ClockHundredths = c.start;
    Log.SolutionHundredths = c.per_call;
    state::Global.CrankAngle = 0.5;
    state::Global.Gear = -0.25;
    const double t = shell::SpeedTest();
    EXPECT_NEAR(t, c.seconds_per_call, 1e-9) << c.what;
    EXPECT_EQ(Log.Angles.size(), c.calls) << c.what;
    // with the GlobalState values
    EXPECT_EQ(Log.Angles.front(), 0.5) << c.what;
    EXPECT_EQ(Log.Gears.front(), -0.25) << c.what;
  }
}

TEST_F(MainBody, StartupReportRowsWithAndWithoutAMouse) {
  struct Case {
    const char* script;
    const char* mouse_row;
  } cases[] = {
      {"", " 3 button mouse found."},
      {"mouse none\n", " Mouse not found"},
  };
  for (const Case& c : cases) {
    program_fake::Start(c.script);
    shell::SetTimeOfDay(program_fake::TestClock);
    Log.SolutionHundredths = 35;  // 0.35 s a call: 4 calls, 1.40 s
    plat::GotoXY(2, 17);
    shell::WriteStartupReport();
    const std::string blank(80, ' ');
    auto Row = [&](int, const std::string& s) { return s + blank.substr(s.size()); };
    EXPECT_EQ(program_fake::RowText(17), Row(17, " MainVersion 1.30 SubVersion 1.50  Release  80394"));
    EXPECT_EQ(program_fake::RowText(18), Row(18, " 80X87 coprocessor used if present:  8087 found"));
    EXPECT_EQ(program_fake::RowText(19), Row(19, c.mouse_row));
    // the speed-test text is covered completely; the cursor stays on the row
    EXPECT_EQ(program_fake::RowText(20), Row(20, " Approx Solution Time = 0.350 Sec"));
    EXPECT_EQ(plat::WhereY(), 20);
    EXPECT_NEAR(state::Global.SolutionTime, 0.35, 1e-12);
  }
}

TEST_F(MainBody, MenuHelpWindowWaitsForAKeyOrAClickAndRestoresTheScreen) {
  for (const char* ending : {"key x\n", "click right 100 100\n"}) {
    program_fake::Start(std::string("wait 5\ndump howto\nwait 5\n") + ending);
    plat::Write("underneath");
    const std::string before = program_fake::RowText(1);
    shell::ShowMenuHowTo();
    const std::vector<std::string> rows = program_fake::DumpRows("howto");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_NE(rows[3].find(" How to drive the menus "), std::string::npos) << rows[3];
    EXPECT_NE(rows[5].find("SELECT  item with ACROSS arrows  <- ->      (or Spacebar)."), std::string::npos);
    EXPECT_NE(rows[7].find("EXECUTE item with DOWN arrow (or return or key character)."), std::string::npos);
    EXPECT_NE(rows[9].find("QUIT    menu with UP arrow or Q or Escape or RtMouse    )."), std::string::npos);
    EXPECT_NE(rows[11].find(" Hit any key to proceed... "), std::string::npos) << rows[11];
    // the text starts in column 5, the window's first inner column
    EXPECT_EQ(rows[5].find("SELECT"), rows[5].find("║") + 3);
    EXPECT_EQ(program_fake::RowText(1), before) << ending;
  }
}

// Every end of the program goes through the exit handler, which leaves graphics mode: an
// ordinary Q, a graphics start that fails (exit code 0) and a run whose input ends while the
// motion display shows its picture. A handler installed before the main body runs after the
// shell's own and reports the mode it finds.
TEST(MainBodyDeathTest, EveryEndLeavesGraphicsMode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    const char* script;
    bool failing_graphics;
    int code;
    const char* stderr_text;
  } cases[] = {
      {"Q", "wait 500\nkeys q\n", false, 0, "text mode at the end"},
      {"a graphics start that fails", "wait 500\nkeys d\nwait 1500\nkeys q\n", true, 0,
       "text mode at the end"},
      {"input used up in the motion display", "wait 500\nkeys d\nwait 1500\n", false, 2,
       "input script exhausted\ntext mode at the end"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          program_fake::Start(c.script);
          shell::SetTimeOfDay(program_fake::TestClock);
          Log.SolutionHundredths = 50;
          gfx::InjectInitFailure(c.failing_graphics);
          plat::AddExitHandler([] {
            std::fputs(plat::InGraphicsMode() ? "graphics mode at the end\n" : "text mode at the end\n",
                       stderr);
          });
          shell::ShellMain();
        },
        ::testing::ExitedWithCode(c.code), c.stderr_text)
        << c.what;
  }
}

}  // namespace
