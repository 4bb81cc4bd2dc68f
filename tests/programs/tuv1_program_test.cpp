// Whole runs of the program tuv1 on the headless backend, where it differs from rux2: its
// sheets and manual, the animation's first words, its failures. What every program does alike
// is in every_program_test.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using programtest::CountIndex;
using programtest::Has;
using programtest::Steps;
using testsupport::ReadFile;
using testsupport::RunResult;
using testsupport::WriteFile;

// Binds each test to tuv1 by handing the name to ProgramRun. The helpers for running scripts and
// reading dumps, and the folder tmp_, come from that base.
class Tuv1Run : public programtest::ProgramRun {
 protected:
  Tuv1Run() : ProgramRun("tuv1") {}
};

// Edit, Geometry, PortSpacing (the third cell) set to the given text, back to the main menu.
std::vector<std::string> SetPortSpacing(const std::string& Typed) {
  // Expects to start at the main menu, with the sheet opening on its first cell: two Downs reach
  // the third. Return enters the text, then one Esc leaves the sheet and the next the Edit menu,
  // so callers can chain further main-menu keys.
  return {"keys e", "keys g", "key Down", "key Down", "keys " + Typed, "key Return",
          "key Esc", "key Esc"};
}

TEST_F(Tuv1Run, EditSheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys f",
                                 "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, " Edit Current Variables ")) << DumpText("main");
  EXPECT_TRUE(Has(main, "Gear                 1.00")) << DumpText("main");
  // The checks above show that the sheet is up, so the missing text cannot come from a wrong
  // screen.
  EXPECT_FALSE(Has(main, "Auto setting")) << DumpText("main");
  const std::vector<std::string> geometry = Dump("geometry");
  EXPECT_TRUE(Has(geometry, " Edit Geometry ")) << DumpText("geometry");
  EXPECT_TRUE(Has(geometry, "======== Motion Variables ========"));
  // The two trailing spaces are part of the match: they pin the end of the number, so extra digits
  // would fail.
  EXPECT_TRUE(Has(geometry, "aLRT Rev Arm angle 180.000  "));
  EXPECT_TRUE(Has(geometry, "aCAJ Ecc Angle     -60.000"));
  EXPECT_TRUE(Has(Dump("manual"), "ALLAN VALVE GEAR MODEL [TUV1] - REFERENCE")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(F). MESSAGES")) << DumpText("chapter");
}

TEST_F(Tuv1Run, MovieSaysLoadingBeforeItsPictures) {
  // No wait stands between the m and the first dump, as the loading text is soon replaced by
  // pictures. The later waits give the movie time to draw and then the text screen time to return.
  const RunResult r = Run("wait 500\nkeys m\ndump loading\nwait 2000\ndump frame\nkey Esc\n"
                          "wait 1500\ndump after\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("loading"), "║Loading .bgi ")) << DumpText("loading");
  const std::vector<uint8_t> frame = Picture("frame");
  ASSERT_EQ(frame.size(), 640u * 350u);
  EXPECT_GT(CountIndex(frame, 2, 0, 0, 639, 349), 200);  // rods and links in pen 2
  EXPECT_FALSE(Has(Dump("after"), "Loading .bgi")) << DumpText("after");
}

TEST_F(Tuv1Run, ALinkageThatCannotCloseMakesTheEventsImproper) {
  // Port spacing 0: the tolerance is 0 and no position can be solved. The picture keeps the
  // set-up's parked joints, the sweep's events are improper, and nothing hangs. A sound
  // spacing again solves every position.
  std::vector<std::string> s = SetPortSpacing("0");
  for (const char* l : {"keys d", "dump motion", "key Right", "key Esc", "keys v", "keys s",
                        "keys 1", "dump bad", "key Esc", "key Esc", "key Esc"})
    s.push_back(l);
  // The three Escs before this brought the program back to the main menu, where these steps must
  // start. Both spacings are tried in one run, so the second listing also shows that nothing of
  // the failure stays behind.
  for (const std::string& l : SetPortSpacing("1.25")) s.push_back(l);
  for (const char* l : {"keys v", "keys s", "keys 1", "dump good", "key Esc", "key Esc",
                        "key Esc", "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> motion = Picture("motion");
  ASSERT_EQ(motion.size(), 640u * 350u);
  const std::vector<std::string> bad = Dump("bad"), good = Dump("good");
  EXPECT_TRUE(Has(bad, " Summary Event Listing ")) << DumpText("bad");
  // This is the start of the row expected in the good listing below, so its absence here means the
  // event was not listed.
  EXPECT_FALSE(Has(bad, "Steam off        92")) << DumpText("bad");
  EXPECT_TRUE(Has(good, "Steam off        92                 144               -0.053"))
      << DumpText("good");
}

TEST_F(Tuv1Run, ANegativeCrankThrowCannotBeSolved) {
  // AC, the 20th cell of Edit Geometry, at -5: no position is solved, the picture says so on
  // its bottom row and the events are improper.
  std::vector<std::string> s = {"keys e", "keys g"};
  s.insert(s.end(), 19, "key Down");
  s.insert(s.end(), {"keys -5", "key Return", "dump sheet", "key Esc", "key Esc", "keys d",
                     "wait 1500", "dump motion", "key Esc", "keys v", "keys s", "keys 1",
                     "dump list", "key Esc", "key Esc", "key Esc", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("sheet"), "AC Crank Throw     -5.000")) << DumpText("sheet");
  const std::vector<uint8_t> motion = Picture("motion");
  ASSERT_EQ(motion.size(), 640u * 350u);
  EXPECT_GT(640 * 14 - CountIndex(motion, 0, 0, 336, 639, 349), 100);  // "Cannot get G"
  const std::vector<std::string> list = Dump("list");
  EXPECT_TRUE(Has(list, "Valve events are improper.")) << DumpText("list");
  EXPECT_FALSE(Has(list, "Steam off ")) << DumpText("list");
}

// The 0 goes into the cell the variables sheet opens on, so no Down is needed first.
TEST_F(Tuv1Run, AtMidGearTheEventsFoundAreListedAndTheOneNotFoundIsBlank) {
  // Every step solves, but the bottom steam edge is never crossed one way.
  const RunResult r = Run(Steps({"keys e", "keys m", "keys 0", "key Return", "key Esc",
                                 "key Esc", "keys v", "keys s", "keys 1", "dump list",
                                 "key Esc", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> list = Dump("list");
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list[10].find("║║Steam on         15                 318               -0.077"), 0u)
      << DumpText("list");
  // The label's 8 characters and 67 spaces fill the 75 columns inside the double frame, so any
  // number printed for the missing event breaks the match.
  EXPECT_EQ(list[15].find("║║Steam on" + std::string(67, ' ') + "║║"), 0u) << list[15];
  EXPECT_EQ(list[16].find("║║Steam off         0                   0               -0.090"), 0u)
      << list[16];
  // The message stands below the rows already checked: one missing event makes the set improper
  // without hiding those that were found.
  EXPECT_EQ(list[19].find("║║Valve events are improper."), 0u) << list[19];
}

}  // namespace
