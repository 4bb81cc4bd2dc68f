// The motion display driven by scripted keys and clicks on the headless backend, with the
// fake model recording every solution and a picture taken whenever key A asks the model to
// letter its joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "main_fake_model.h"
#include "platform/format.h"
#include "shell/motion.h"

namespace {

using program_fake::Log;
constexpr double kPi = std::numbers::pi;

// Script lines for a list of keys, each given time to be read on its own (the display
// discards keys typed ahead); a changed step is flashed for half a second first.
std::string Keys(const std::vector<std::string>& keys) {
  std::string s = "wait 20\n";
  for (const std::string& k : keys) {
    if (k.rfind("click", 0) == 0 || k.rfind("dump", 0) == 0) {
      s += k + "\n";
    } else if (k.size() == 1) {
      s += "keys " + k + "\n";
    } else {
      s += "key " + k + "\n";
    }
    const bool flashes = k == "PgUp" || k == "PgDn" || k == "Ctrl+PgUp" || k == "Ctrl+PgDn";
    s += flashes ? "wait 600\n" : "wait 20\n";
  }
  return s;
}

std::string Degrees3(double a) { return plat::FormatFixed(a * 180.0 / kPi, 3, 1); }

TEST(MotionDisplay, CrankAndGearKeysAndTheirSteps) {
  struct Case {
    const char* what;
    double crank0, gear0;
    std::vector<std::string> keys;
    double last_angle, last_gear;  // of the last solution
    double crank_after;            // CrankAngle when the display has ended
  } cases[] = {
      {"eight steps of pi/4 make a whole turn, not wrapped",
       0, 1, {"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Esc"},
       2 * kPi, 1, 2 * kPi},
      {"a ninth step wraps to the small angle beyond 0",
       0, 1, {"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Up"},
       2 * kPi + kPi / 4, 1, kPi / 4},
      {"back from 0 gives 7 pi/4", 0, 1, {"Left", "Esc"}, -kPi / 4, 1, 7 * kPi / 4},
      {"PgUp doubles the step to pi/2 and no further", 0, 1, {"PgUp", "PgUp", "Right", "Esc"},
       kPi / 2, 1, kPi / 2},
      {"PgDn halves the step down to 0.01",
       1, 1, {"PgDn", "PgDn", "PgDn", "PgDn", "PgDn", "PgDn", "PgDn", "PgDn", "Right", "Esc"},
       1.01, 1, 1.01},
      {"Home sets the crank to 0", 2, 1, {"Home", "Esc"}, 0, 1, 0},
      {"Ctrl+Right stops at full gear", 0, 0.9, {"Ctrl+Right", "Esc"}, 0, 1.0, 0},
      {"Ctrl+PgUp: 0.35, 0.45, then 0.5 and stays",
       0, 1, {"Ctrl+PgUp", "Ctrl+PgUp", "Ctrl+PgUp", "Ctrl+PgUp", "Ctrl+Left", "Esc"}, 0, 0.5, 0},
      {"Ctrl+PgDn: 0.15, then 0.1 and stays",
       0, 1, {"Ctrl+PgDn", "Ctrl+PgDn", "Ctrl+PgDn", "Ctrl+Left", "Esc"}, 0, 0.9, 0},
      {"Ctrl+Left stops at full backward gear", 0, -0.9, {"Ctrl+Left", "Esc"}, 0, -1.0, 0},
      {"Ctrl+Home sets the gear to 0", 0, 0.7, {"Ctrl+Home", "Esc"}, 0, 0, 0},
      {"a left click steps forward, the others back",
       0, 1, {"click left 300 100", "click left 300 100", "click right 300 100",
              "click middle 300 100", "click right 300 100", "Esc"},
       -kPi / 4, 1, 7 * kPi / 4},
  };
  for (const Case& c : cases) {
    program_fake::Start(Keys(c.keys));
    state::Global.CrankAngle = c.crank0;
    state::Global.Gear = c.gear0;
    shell::DrawMotion();
    ASSERT_GE(Log.Angles.size(), 2u) << c.what;
    EXPECT_EQ(Log.Angles.front(), c.crank0) << c.what;  // solved on entry
    EXPECT_NEAR(Log.Angles.back(), c.last_angle, 1e-12) << c.what;
    EXPECT_NEAR(Log.Gears.back(), c.last_gear, 1e-12) << c.what;
    EXPECT_NEAR(state::Global.CrankAngle, c.crank_after, 1e-12) << c.what;
    EXPECT_EQ(state::Global.Gear, c.gear0) << c.what;  // the gear is put back
    EXPECT_EQ(Log.Draws, static_cast<int>(Log.Angles.size())) << c.what;
    EXPECT_EQ(Log.Setups, 0) << c.what;
    EXPECT_FALSE(plat::InGraphicsMode()) << c.what;
  }
  // the whole turn of the first case reads 360.0 on the status line
  EXPECT_EQ(Degrees3(2 * kPi), "360.0");
}

TEST(MotionDisplay, ZoomPanAndValveWindowRedrawWithoutSolving) {
  struct Case {
    const char* keys;
    double xmin, xmax, ymin, ymax, valve;
  } cases[] = {
      // zoom out then in: 7/5 then 3/5 of it, 21/25 as wide, about the same centre
      {"12", 3 - 4.2, 3 + 4.2, -3, 3, 1},
      {"3", -4, 6, -3, 3, 1},    // the view moves towards smaller values
      {"4", 0, 10, -3, 3, 1},
      {"56", -2, 8, -3 * 21.0 / 25, 3 * 21.0 / 25, 1},
      {"78", -2, 8, -3, 3, 1},
      {"9", -2, 8, -3, 3, 1.5},
      {"00", -2, 8, -3, 3, 1 / 2.25},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (const char* k = c.keys; *k; ++k) keys.push_back(std::string(1, *k));
    keys.push_back("Esc");
    program_fake::Start(Keys(keys));
    shell::DrawMotion();
    const state::GlobalState& g = state::Global;
    EXPECT_NEAR(g.GraphXMin, c.xmin, 1e-12) << c.keys;
    EXPECT_NEAR(g.GraphXMax, c.xmax, 1e-12) << c.keys;
    EXPECT_NEAR(g.GraphYMin, c.ymin, 1e-12) << c.keys;
    EXPECT_NEAR(g.GraphYMax, c.ymax, 1e-12) << c.keys;
    EXPECT_NEAR(g.GraphXValve, c.valve, 1e-12) << c.keys;
    EXPECT_EQ(Log.Angles.size(), 1u) << c.keys;  // the entry solution only
    EXPECT_EQ(Log.Draws, 1 + static_cast<int>(std::string(c.keys).size())) << c.keys;
  }
}

// The visible page, as a letter key found it.
std::vector<uint8_t> g_picture;
int PixelAt(int x, int y) { return g_picture.at(static_cast<std::size_t>(y) * gfx::kWidth + x); }
void TakePicture() {
  const uint8_t* p = gfx::PagePixels(gfx::VisualPage());
  g_picture.assign(p, p + gfx::kWidth * gfx::kHeight);
}
int InkIn(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += PixelAt(x, y) != 0;
  return n;
}

TEST(MotionDisplay, CrankStatusLineComesWithTheFirstKey) {
  std::vector<int> ink;
  program_fake::Start(Keys({"a", "A", "Esc"}));
  Log.OnAnnotate = [&] {
    TakePicture();
    ink.push_back(InkIn(15, 0, 240, 16));  // the status line at page (5, 96)
  };
  shell::DrawMotion();
  ASSERT_EQ(ink.size(), 2u);
  EXPECT_EQ(ink[0], 0);
  EXPECT_GT(ink[1], 100);
  EXPECT_EQ(Log.Annotates, 2);
  EXPECT_EQ(Log.Draws, 1);  // lettering goes over the picture as it is
}

// Where the cross-hair is: its vertical stroke is the column with 17 pixels set in a row.
void ExpectCrossAt(int x, int y, const char* what) {
  EXPECT_EQ(InkIn(x, y - 8, x, y + 8), 17) << what;
  EXPECT_EQ(InkIn(x - 8, y, x + 8, y), 17) << what;
  EXPECT_EQ(InkIn(x - 8, y - 8, x - 1, y - 1), 0) << what;  // the quarter between the strokes
}

TEST(MotionDisplay, CursorModeKeepsTheCrossHairOnTheScreen) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int x, y;
  } cases[] = {
      // from the middle (319, 174), a step of 9 doubled five times to 288
      {"PgUp doubles past a quarter of the width",
       {"C", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "Right", "Esc", "A", "Esc"}, 319 + 288, 174},
      // doubled up to the picture's width, 640, and no further: halved twice that is 160
      {"PgUp stops at the width", {"C", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp",
                                   "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp", "PgUp",
                                   "PgUp", "PgDn", "PgDn", "Left", "Esc", "A", "Esc"}, 319 - 160, 174},
      {"steps stop a cross-width from the left edge",
       {"C", "PgUp", "PgUp", "PgUp", "PgUp", "Left", "Left", "Left", "Esc", "A", "Esc"}, 16, 174},
      {"and from the right and bottom edges",
       {"C", "PgUp", "PgUp", "PgUp", "PgUp", "Down", "Down", "Right", "Right", "Right", "Esc", "A",
        "Esc"}, 639 - 16, 349 - 16},
      {"PgDn halves the step, at least 1",
       {"C", "PgDn", "PgDn", "PgDn", "PgDn", "PgDn", "Down", "Right", "Esc", "A", "Esc"}, 320, 175},
      {"a left click moves the cross-hair, a right click leaves there",
       {"C", "click left 200 60", "click right 100 100", "A", "Esc"}, 100, 100},
  };
  for (const Case& c : cases) {
    program_fake::Start(Keys(c.keys));
    g_picture.clear();
    int background = -1;
    Log.OnAnnotate = [&] {
      TakePicture();
      background = gfx::GetBkColor();
    };
    shell::DrawMotion();
    EXPECT_EQ(background, 15) << c.what;  // light grey only while in cursor mode
    ASSERT_FALSE(g_picture.empty()) << c.what;
    ExpectCrossAt(c.x, c.y, c.what);
    EXPECT_EQ(InkIn(gfx::kWidth - 17, gfx::kHeight - 17, gfx::kWidth - 1, gfx::kHeight - 1) > 0,
              c.x == 639 - 16)
        << c.what << ": the corner where the cross-hair was made is cleared";
    EXPECT_EQ(Log.Angles.size(), 1u) << c.what;  // cursor mode solves nothing
  }
}

// A click goes where the pointer is, edges included: the cross-hair is cut at the screen's
// edge, and the read-out is that of the pixel clicked.
TEST(MotionDisplay, CursorModeClickNearAnEdgePutsTheCrossHairThere) {
  struct Case {
    const char* what;
    const char* click;
    int x, y;
    int vertical, horizontal;  // pixels of each stroke left on the screen
  } cases[] = {
      {"near the top edge", "click left 320 3", 320, 3, 12, 17},
      {"on the bottom right corner", "click left 639 349", 639, 349, 9, 9},
  };
  for (const Case& c : cases) {
    program_fake::Start(Keys({"C", c.click, "Esc", "A", "Esc"}));
    g_picture.clear();
    Log.OnAnnotate = [&] { TakePicture(); };
    shell::DrawMotion();
    ASSERT_FALSE(g_picture.empty()) << c.what;
    const int y1 = std::max(c.y - 8, 0), y2 = std::min(c.y + 8, gfx::kHeight - 1);
    const int x1 = std::max(c.x - 8, 0), x2 = std::min(c.x + 8, gfx::kWidth - 1);
    EXPECT_EQ(InkIn(c.x, y1, c.x, y2), c.vertical) << c.what;
    EXPECT_EQ(InkIn(x1, c.y, x2, c.y), c.horizontal) << c.what;
  }
}

// Without heap room for the cross-hair's image cursor mode is not entered: the keys go to the
// display again, the background stays, and the heap is given back as it was.
TEST(MotionDisplay, CursorModeWithoutHeapRoomIsNotEntered) {
  program_fake::Start(Keys({"C", "A", "Esc", "Esc"}));  // Esc twice: a cursor mode ends too
  const plat::HeapMark filled = plat::HeapMarkNow();
  // room for the saved screen of the display's own window, nothing more
  ASSERT_NE(plat::HeapTake(plat::HeapMaxAvail() - plat::kTextBytes), nullptr);
  const plat::HeapMark full = plat::HeapMarkNow();
  int background = -1;
  Log.OnAnnotate = [&] { background = gfx::GetBkColor(); };
  shell::DrawMotion();
  EXPECT_EQ(background, 15);  // A was read by the display, not by cursor mode
  EXPECT_EQ(plat::HeapMarkNow(), full);
  plat::HeapRelease(filled);
}

// The text runs on the visible page that read Text, as a letter key found them.
std::vector<gfx::TextRun> RunsOf(const std::string& text) {
  std::vector<gfx::TextRun> found;
  for (const gfx::TextRun& r : gfx::TextRuns(gfx::VisualPage()))
    if (r.text == text && r.colour != 0) found.push_back(r);
  return found;
}

// A position that cannot be solved says so on the status line (the bottom text row) for as
// long as it is shown, whatever redraws the picture or borrows the status line meanwhile;
// the next solved position takes the words away.
TEST(MotionDisplay, APositionThatCannotBeSolvedSaysSoOnThePicture) {
  const std::string own = "Error  -2 in CalcGear: Ecc rod cannot reach Sickle  XZ,EX    2.706";
  struct Case {
    const char* what;
    shell::FailureNote note;
    std::vector<std::string> keys;  // each "A" takes a look; the first at a failed position
    std::string words;
  } cases[] = {
      {"the model's own words", {own, 0}, {"Right", "A", "Right", "A", "Esc"}, own},
      {"a model without words", {"", 0}, {"Right", "A", "Right", "A", "Esc"},
       shell::kCannotSolve},
      {"after a flash of the step", {own, 0}, {"Right", "PgDn", "A", "PgUp", "Right", "A", "Esc"},
       own},
      {"after cursor mode", {own, 0}, {"Right", "C", "Esc", "A", "Right", "A", "Esc"}, own},
      {"after the help", {own, 0}, {"Right", "Space", "x", "A", "Right", "A", "Esc"}, own},
      {"after a zoom", {own, 0}, {"Right", "1", "A", "Right", "A", "Esc"}, own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_fake::Start(Keys(c.keys));
    Log.FailsAt = [](double a) { return std::fabs(a - kPi / 4) < 1e-9; };
    Log.Failure = c.note;
    std::vector<std::vector<gfx::TextRun>> seen;
    std::vector<std::string> status;
    Log.OnAnnotate = [&] {
      seen.push_back(RunsOf(c.words));
      status.push_back(glib4::Glib.StatusText);
    };
    shell::DrawMotion();
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[0].size(), 1u);
    const gfx::TextRun& r = seen[0][0];
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, gfx::kHeight - 8);  // the bottom row, a row of its own
    EXPECT_EQ(status[0], c.words);
    EXPECT_TRUE(seen[1].empty());  // solved again: the words have gone
    EXPECT_EQ(status[1], "");
  }
}

// The model's pause after a failed solution is kept: a key typed during it is discarded, one
// typed after it is taken (the virtual clock also counts the looks for input made while
// pausing, so the pause takes a tenth longer there). A solved position makes no pause.
TEST(MotionDisplay, AFailedPositionPausesAsTheModelAsks) {
  struct Case {
    int pause_ms;
    bool fails;
    int second_key_after_ms;
    std::size_t solutions;  // the entry's, the first Right's and the second's if taken
  } cases[] = {{5000, true, 4500, 2}, {5000, true, 6500, 3}, {1000, true, 500, 2},
               {1000, true, 1600, 3}, {5000, false, 500, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pause_ms << " " << c.second_key_after_ms);
    program_fake::Start("wait 20\nkey Right\nwait " + std::to_string(c.second_key_after_ms) +
                        "\nkey Right\nwait 8000\nkey Esc\n");
    Log.FailsAt = [&](double a) { return c.fails && a > 0; };
    Log.Failure = {"Cannot get U", c.pause_ms};
    shell::DrawMotion();
    EXPECT_EQ(Log.Angles.size(), c.solutions);
  }
}

// The crank status line stands under the gear's description, sharing no pixel row with it.
TEST(MotionDisplay, CrankStatusLineAndDescriptionDoNotOverlap) {
  program_fake::Start(Keys({"Right", "A", "Esc"}));
  Log.Description = "Program Example (Fake)";
  std::vector<gfx::TextRun> description, crank;
  Log.OnAnnotate = [&] {
    description = RunsOf(Log.Description);
    for (const gfx::TextRun& r : gfx::TextRuns(gfx::VisualPage()))
      if (r.text.rfind("CrankAngle=", 0) == 0) crank.push_back(r);
  };
  shell::DrawMotion();
  ASSERT_EQ(description.size(), 1u);
  ASSERT_EQ(crank.size(), 1u);
  EXPECT_EQ(crank[0].text, "CrankAngle=45.0  Gear=1.00");
  const int h = glib4::TextH("A");
  EXPECT_EQ(description[0].y, 0);
  EXPECT_GE(crank[0].y, description[0].y + h);  // below the description's last row
  EXPECT_LT(crank[0].y, 2 * h + 2);              // and still near the top of the picture
  EXPECT_EQ(crank[0].x, 23);                     // page x 5, as before
}

TEST(MotionDisplay, HelpListsAllFourteenKeysAndRedrawsTheSameSolution) {
  program_fake::Start(Keys({"Space", "dump help", "x", "F1", "dump help2", "x", "Esc"}));
  shell::DrawMotion();
  const std::vector<std::string> rows = program_fake::DumpRows("help");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[3].find(" Help on DrawMotion "), std::string::npos) << rows[3];
  const char* lines[] = {
      " Escape...........Exit", " Arrows...........Step driver",
      " PgUp/Dn..........Change Driver Stepsize", " Home.............Set driver Angle to 0",
      " Ctrl+Arrows......Step Gear", " Ctrl+PgUp/Dn.....Change Gear Stepsize",
      " Ctrl+Home........Set Gear to 0", " A................Annotate",
      " C................Cursor Mode", " 1,2..............Zoom X", " 3,4..............Pan X",
      " 5,6..............Zoom Y", " 7,8..............Pan Y",
      " 9,0..............Zoom Valve window"};
  for (int i = 0; i < 14; ++i) {
    const std::string& row = rows[static_cast<std::size_t>(4 + i)];
    EXPECT_EQ(row.find(lines[i]), row.find("║") + 3) << row;  // column 10, one line a row
  }
  EXPECT_NE(rows[18].find(" Key... "), std::string::npos) << rows[18];
  // an extended key the display does not know shows the help too
  EXPECT_NE(program_fake::ReadDump("help2").find(" Help on DrawMotion "), std::string::npos);
  EXPECT_EQ(Log.Angles.size(), 1u);
  EXPECT_EQ(Log.Draws, 3);
}

TEST(MotionDisplay, LeavesTheTextScreenAsItFoundIt) {
  program_fake::Start(Keys({"Right", "Space", "x", "C", "Esc", "Up"}));
  plat::Write("the main menu underneath");
  const std::vector<uint8_t> before(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
  const plat::HeapMark mark = plat::HeapMarkNow();
  shell::DrawMotion();
  const std::vector<uint8_t> after(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
  EXPECT_TRUE(before == after);
  EXPECT_EQ(plat::HeapMarkNow(), mark);
}

}  // namespace
