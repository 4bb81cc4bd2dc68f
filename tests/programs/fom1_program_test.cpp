// Whole runs of the program fom1 on the headless backend, where it differs from the other
// simulators: its start-up, the "Initialisation" window that every set-up after start-up
// shows and waits in, its sheets and manual, a linkage that cannot close, its data files
// (also damaged ones) and the gear family's set-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using programtest::CountIndex;
using programtest::Has;
using programtest::Steps;
using testsupport::Lines;
using testsupport::RunResult;
using testsupport::WriteFile;

class Fom1Run : public programtest::ProgramRun {
 protected:
  Fom1Run() : ProgramRun("fom1") {}
};

const char* const kAdvice = "║correct eccentric angle setting is    119.8 or   -119.8 deg  ║";

TEST_F(Fom1Run, StartsQuietlyWithItsOwnTitle) {
  const RunResult r = Run("wait 500\ndump start\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out), std::vector<std::string>{"Press \"G\" to get report on graphics hardware"});
  const std::vector<std::string> rows = Dump("start");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[23].find("═ Simple Eccentric Valve Gear Model [Fom1] ═╝"), std::string::npos) << rows[23];
  EXPECT_TRUE(Has(rows, "║ MainVersion 1.30 SubVersion 2.50  Release  80394"));
  EXPECT_FALSE(Has(rows, "Initialisation"));  // the start-up's set-up closes at once
}

TEST_F(Fom1Run, EverySetUpAfterTheEditMenuWaitsForAKey) {
  const RunResult r = Run(Steps({"keys e", "key Esc", "dump shown", "wait 20000", "dump still",
                                 "keys x", "dump gone", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* d : {"shown", "still"}) {
    const std::vector<std::string> rows = Dump(d);
    ASSERT_EQ(rows.size(), 25u) << d;
    EXPECT_NE(rows[13].find("═ Initialisation ═"), std::string::npos) << rows[13];
    EXPECT_NE(rows[14].find("║To achieve steam admission at Dead Centre, the"), std::string::npos);
    EXPECT_NE(rows[15].find(kAdvice), std::string::npos) << rows[15];
    EXPECT_NE(rows[16].find("║for the model currently in memory."), std::string::npos);
    EXPECT_NE(rows[17].find("║Use Edit/geometry to enter this value if you wish to use it. ║"),
              std::string::npos);
    EXPECT_NE(rows[20].find("═ Hit any key... ═╝"), std::string::npos) << rows[20];
  }
  EXPECT_FALSE(Has(Dump("gone"), "Initialisation")) << DumpText("gone");
}

TEST_F(Fom1Run, SheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys e",
                                 "dump chapter", "key Esc", "key Esc", "keys x", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, " Edit Current Variables ")) << DumpText("main");
  EXPECT_TRUE(Has(main, "CrankAngle            0.0"));
  EXPECT_FALSE(Has(main, "Set the expansion gear"));
  EXPECT_FALSE(Has(main, "Forward?"));
  EXPECT_TRUE(Has(Dump("geometry"), "Eccentric Angle    120.000")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("manual"), "SIMPLE ECCENTRIC VALVE GEAR MODEL [FOM1] - REFERENCE"))
      << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(E). THE INITIALISATION WINDOW AND THE ECCENTRIC ANGLE"))
      << DumpText("chapter");
}

TEST_F(Fom1Run, TooLittleThrowWaitsOnTheNoteFirst) {
  // Eccentric throw is the ninth cell of the Geometry sheet.
  std::vector<std::string> s = {"keys e", "keys g"};
  for (int i = 0; i < 8; ++i) s.push_back("key Down");
  for (const char* l : {"keys 0.1", "key Return", "key Esc", "keys q", "dump note", "keys x",
                        "dump rest", "keys x", "dump gone", "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> note = Dump("note"), rest = Dump("rest");
  EXPECT_TRUE(Has(note, "║calculating valve events.")) << DumpText("note");
  EXPECT_FALSE(Has(note, "No valid eccentric angle setting!"));
  EXPECT_TRUE(Has(rest, "║No valid eccentric angle setting! Cannot admit steam at TDC. ║"))
      << DumpText("rest");
  EXPECT_TRUE(Has(rest, "║Re edit geometry before calculating valve events"));
  EXPECT_FALSE(Has(Dump("gone"), "Initialisation"));
}

TEST_F(Fom1Run, ALinkageThatCannotCloseMakesTheEventsImproper) {
  // The indicator diagram of the example, then with a connecting rod (the eighth cell)
  // shorter than the crank: the events are improper, and there are no pressure curves.
  std::vector<std::string> s = {"keys v", "keys s", "keys i", "dump good", "keys x", "key Esc",
                                "keys q", "keys e", "keys g"};
  for (int i = 0; i < 7; ++i) s.push_back("key Down");
  for (const char* l : {"keys 0.5", "key Return", "key Esc", "keys q", "keys x", "keys v",
                        "keys s", "keys i", "dump bad", "keys x", "key Esc", "keys q", "keys d",
                        "key Right", "key Right", "dump motion", "key Esc", "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> good = Picture("good"), bad = Picture("bad");
  ASSERT_EQ(good.size(), 640u * 350u);
  ASSERT_EQ(bad.size(), 640u * 350u);
  EXPECT_GT(CountIndex(good, 2, 70, 60, 620, 295), 400);  // the pressure curves
  EXPECT_EQ(CountIndex(bad, 2, 70, 60, 620, 295), 0);
  EXPECT_EQ(Picture("motion").size(), 640u * 350u);  // the last good solution is drawn
}

TEST_F(Fom1Run, SaveAndRestoreAModelFile) {
  // The set-up after the transfer shows its window when the transfer menu is left.
  const RunResult save = Run(Steps({"keys t", "keys s", "keys mine", "key Return", "keys q",
                                    "dump saved", "keys x", "keys q"}));
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_TRUE(Has(Dump("saved"), "Initialisation")) << DumpText("saved");
  ASSERT_TRUE(std::filesystem::exists(tmp_.dir() + "/mine.lo3"));
  EXPECT_EQ(std::filesystem::file_size(tmp_.dir() + "/mine.lo3"), 556u);
  const std::string bytes = testsupport::ReadFile(tmp_.dir() + "/mine.lo3");
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x82\0\0\0\0\x40", 6));
  const RunResult restore = Run(Steps({"keys t", "keys r", "dump pick", "key Right",
                                       "key Return", "keys q", "dump restored", "keys x",
                                       "keys q"}));
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(Has(Dump("pick"), "mine.lo3")) << DumpText("pick");
  EXPECT_TRUE(Has(Dump("restored"), kAdvice)) << DumpText("restored");
}

TEST_F(Fom1Run, DamagedModelFilesNeverStopIt) {
  std::mt19937 rng(77);
  for (int n = 0; n < 3; ++n) {
    std::string junk(556, '\0');
    for (char& c : junk) c = static_cast<char>(rng() & 0xFF);
    WriteFile(tmp_.dir() + "/junk.lo3", junk);
    // After the restore the set-up may wait twice (a note on the valve travel, then the
    // rest); a Space that finds the main menu only moves its highlight.
    const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Return", "keys q",
                                   "key Space", "key Space",
                                   "keys d", "key Right", "key Right", "key Left", "dump motion",
                                   "key Esc", "keys v", "keys s", "keys i", "keys x", "keys 1",
                                   "dump list1", "key Esc", "key Esc", "keys q", "keys q"}));
    EXPECT_EQ(r.status, 0) << n << r.err;
    EXPECT_TRUE(Has(Dump("list1"), " Summary Event Listing ")) << DumpText("list1");
  }
}

TEST_F(Fom1Run, EachGearOfAFamilyIsSetUpWithAWait) {
  std::vector<std::string> s = {"keys v", "keys f", "key Esc", "keys y", "dump first"};
  for (int i = 0; i < 8; ++i) s.push_back("keys x");
  for (const char* l : {"dump menu", "keys l", "dump list", "key Esc", "key Esc", "keys q",
                        "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("first"), kAdvice)) << DumpText("first");
  EXPECT_TRUE(Has(Dump("menu"), " Ind Diag    Events    VGear    List    Quit ")) << DumpText("menu");
  EXPECT_TRUE(Has(Dump("list"), "║ 1.00 ")) << DumpText("list");
}

TEST_F(Fom1Run, RandomKeysNeverCrashIt) {
  std::mt19937 rng(5);
  const std::vector<std::string> keys = {
      "keys e", "keys m", "keys g", "keys o", "keys v", "keys s", "keys f", "keys d",
      "keys i", "keys l", "keys 1", "keys 2", "keys 7", "keys -", "keys .", "keys x",
      "keys y", "keys a", "key Return", "key Esc", "key Up", "key Down", "key Left",
      "key Right", "key PgUp", "key PgDn", "key Home", "key Space", "keys 9e9"};
  std::string script = "wait 500\n";
  for (int i = 0; i < 400; ++i) script += keys[rng() % keys.size()] + "\nwait 200\n";
  const RunResult r = Run(script);
  // It either ends by its own Quit or waits on, for keys the script no longer has.
  EXPECT_TRUE(r.status == 0 || (r.status == 2 && r.err == "input script exhausted\n"))
      << r.status << " " << r.err;
}

}  // namespace
