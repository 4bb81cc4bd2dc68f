// Whole runs of the program tuv1 on the headless backend, where it differs from rux2: its
// start-up without a set-up report, its sheets and manual, the animation's first words, its
// failures, its data files, damaged files and random keys.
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

class Tuv1Run : public programtest::ProgramRun {
 protected:
  Tuv1Run() : ProgramRun("tuv1") {}
};

// Edit, Geometry, PortSpacing (the third cell) set to the given text, back to the main menu.
std::vector<std::string> SetPortSpacing(const std::string& Typed) {
  return {"keys e", "keys g", "key Down", "key Down", "keys " + Typed, "key Return",
          "key Esc", "key Esc"};
}

TEST_F(Tuv1Run, StartUpWritesNoSetUpReport) {
  const RunResult r = Run("wait 500\ndump start\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> rows = Dump("start");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[23].find("═ Allan Valve Gear Model [Tuv1] ═╝"), std::string::npos) << rows[23];
  EXPECT_NE(rows[17].find("MainVersion 1.30 SubVersion 1.50"), std::string::npos) << rows[17];
  const std::string blank = "║" + std::string(77, ' ') + "║ ";
  for (int i = 2; i <= 16; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], blank) << i;
}

TEST_F(Tuv1Run, EditSheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys f",
                                 "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, " Edit Current Variables ")) << DumpText("main");
  EXPECT_TRUE(Has(main, "Gear                 1.00")) << DumpText("main");
  EXPECT_FALSE(Has(main, "Auto setting")) << DumpText("main");
  const std::vector<std::string> geometry = Dump("geometry");
  EXPECT_TRUE(Has(geometry, " Edit Geometry ")) << DumpText("geometry");
  EXPECT_TRUE(Has(geometry, "======== Motion Variables ========"));
  EXPECT_TRUE(Has(geometry, "aLRT Rev Arm angle 180.000  "));
  EXPECT_TRUE(Has(geometry, "aCAJ Ecc Angle     -60.000"));
  EXPECT_TRUE(Has(Dump("manual"), "ALLAN VALVE GEAR MODEL [TUV1] - REFERENCE")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(F). MESSAGES")) << DumpText("chapter");
}

TEST_F(Tuv1Run, MovieSaysLoadingBeforeItsPictures) {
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
  EXPECT_EQ(list[15].find("║║Steam on" + std::string(67, ' ') + "║║"), 0u) << list[15];
  EXPECT_EQ(list[16].find("║║Steam off         0                   0               -0.090"), 0u)
      << list[16];
  EXPECT_EQ(list[19].find("║║Valve events are improper."), 0u) << list[19];
}

TEST_F(Tuv1Run, SaveAndRestoreAModelFile) {
  const RunResult save = Run(Steps({"keys d", "keys 1", "key Esc", "keys t", "keys s",
                                    "keys mine", "key Return", "keys q", "keys q"}));
  EXPECT_EQ(save.status, 0) << save.err;
  const std::string path = tmp_.dir() + "/mine.lo7";
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(bytes.size(), 556u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x83\0\0\0\0\x60", 6));
  const RunResult restore = Run(Steps({"keys t", "keys r", "dump pick", "key Right",
                                       "key Return", "dump restored", "keys q", "keys e",
                                       "keys o", "dump other", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(Has(Dump("pick"), "mine.lo7")) << DumpText("pick");
  EXPECT_TRUE(Has(Dump("restored"), "File: mine.lo7")) << DumpText("restored");
  const std::string other = DumpText("other");
  EXPECT_NE(other.find("-10.00"), std::string::npos) << other;  // -8 - 10/5
  EXPECT_NE(other.find("4.00"), std::string::npos) << other;    // 2 + 10/5
}

TEST_F(Tuv1Run, DamagedModelFilesNeverCrashOrHangIt) {
  std::mt19937 rng(18);
  for (int n = 0; n < 3; ++n) {
    std::string junk(556, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    WriteFile(tmp_.dir() + "/junk.lo7", junk);
    const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Return", "keys q",
                                   "keys d", "key Right", "keys a", "dump motion", "key Esc",
                                   "keys v", "keys s", "keys 1", "dump events", "key Esc",
                                   "keys v", "dump vmotion", "key Esc", "key Esc", "key Esc",
                                   "keys q", "dump end", "keys q", "keys q"}));
    EXPECT_EQ(r.status, 0) << n << " " << r.err << DumpText("end");
    EXPECT_EQ(r.err, "") << n;
    EXPECT_TRUE(Has(Dump("events"), " Summary Event Listing ")) << n << DumpText("events");
  }
}

TEST_F(Tuv1Run, RandomKeysNeverCrashIt) {
  // Keys of every kind in every screen; the run ends by the q it types or when the script is
  // used up. Either way the program must end by itself, and cleanly.
  const char* const keys[] = {"key Return", "key Esc", "key Up", "key Down", "key Left",
                              "key Right", "key PgDn", "key Home", "key Tab", "keys 9",
                              "keys -", "keys .", "keys 0", "keys e", "keys g", "keys m",
                              "keys d", "keys v", "keys s", "keys f", "keys a", "keys 1",
                              "keys 2", "keys i", "keys x", "key Space", "key Backspace"};
  std::mt19937 rng(7);
  for (int n = 0; n < 3; ++n) {
    std::string script = "wait 500\n";
    for (int i = 0; i < 300; ++i) {
      script += keys[rng() % std::size(keys)];
      script += "\nwait 200\n";
    }
    const RunResult r = Run(script);
    EXPECT_TRUE(r.status == 0 || r.status == 2) << n << " " << r.status << " " << r.err;
    EXPECT_TRUE(r.err.empty() || r.err.find("input script exhausted") != std::string::npos)
        << n << " " << r.err;
  }
}

}  // namespace
