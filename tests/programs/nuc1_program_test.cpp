// Whole runs of the program nuc1 on the headless backend, where it differs from rux2: its
// start-up facts, its sheets (all left by the right mouse button), its manual, its valve
// events, a linkage that cannot close, its data files, damaged files and random keys.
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
using testsupport::RunResult;
using testsupport::WriteFile;

class Nuc1Run : public programtest::ProgramRun {
 protected:
  Nuc1Run() : ProgramRun("nuc1") {}
};

// The keys that put v into cell Index of the sheet just opened, then leave the sheet.
std::vector<std::string> TypeInCell(int Index, const std::string& v) {
  std::vector<std::string> s(static_cast<std::size_t>(Index), "key Down");
  s.insert(s.end(), {"keys " + v, "key Return", "key Esc"});
  return s;
}

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Nuc1Run, StartUpFacts) {
  const RunResult r = Run("wait 500\ndump start\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> rows = Dump("start");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[17].find(" MainVersion 1.30 SubVersion 1.00  Release  80394"), std::string::npos)
      << rows[17];
  EXPECT_NE(rows[23].find("═ Marshall Valve Gear Model [Nuc1] ═╝"), std::string::npos) << rows[23];
}

TEST_F(Nuc1Run, SheetsLeftByTheRightButtonAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "click right 300 100",
                                 "keys g", "dump geometry", "click right 300 100", "keys o",
                                 "dump other", "click right 300 100", "dump menu", "keys h",
                                 "dump manual", "keys g", "dump chapter", "key Esc", "key Esc",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* d : {"main", "geometry", "other"})
    EXPECT_TRUE(Has(Dump(d), " Hit ESC or RtMouse to exit... ")) << DumpText(d);
  EXPECT_TRUE(Has(Dump("main"), " Edit Current Variables ")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("geometry"), "LR Reversing Arm     20.000            Adjust Valve Position-25.000"))
      << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("other"), " Edit Other ")) << DumpText("other");
  EXPECT_FALSE(Has(Dump("menu"), " Edit Other ")) << DumpText("menu");
  EXPECT_TRUE(Has(Dump("manual"), " Gear Reference Manual ")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("manual"), "MARSHALL VALVE GEAR MODEL [NUC1] - REFERENCE")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(G). WHEN THE GEAR CANNOT BE PUT TOGETHER")) << DumpText("chapter");
}

TEST_F(Nuc1Run, ValveEventsOfTheExample) {
  const RunResult r = Run(Steps({"keys v", "keys s", "keys 1", "dump list1", "key Esc",
                                 "keys i", "dump ind", "key Return", "key Esc", "key Esc",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> list = Dump("list1");
  EXPECT_TRUE(Has(list, "Steam on          0                 354                2.594")) << DumpText("list1");
  EXPECT_TRUE(Has(list, "Steam off        76                 114                1.979"));
  EXPECT_TRUE(Has(list, "Steam on        100                 180               -2.031"));
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_GT(CountIndex(ind, 2, 70, 60, 340, 300), 400);  // the top end's pressure curve
}

TEST_F(Nuc1Run, AVibratingLinkTooShortMakesTheEventsImproper) {
  // BL (cell 12 of the geometry sheet) 3: the link reaches the eccentric rod only on part of
  // the turn. The set-up says nothing; the events are improper; the motion display draws
  // the last position that could be solved.
  const RunResult r = Run(Steps(Then(Then({"keys e", "keys g"}, TypeInCell(12, "3")),
                                     {"keys q", "dump after", "keys v", "keys s", "keys 1",
                                      "dump list1", "key Esc", "keys i", "dump ind",
                                      "key Return", "key Esc", "key Esc", "keys d",
                                      "dump motion", "key Right", "key Right", "dump turned",
                                      "key Esc", "keys q"})));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Has(Dump("list1"), "Valve events are improper.")) << DumpText("list1");
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_EQ(CountIndex(ind, 2, 70, 60, 340, 290), 0);  // no pressure curve above the zero line
  for (const char* d : {"motion", "turned"}) {
    const std::vector<uint8_t> p = Picture(d);
    ASSERT_EQ(p.size(), 640u * 350u) << d;
    EXPECT_GT(CountIndex(p, 2, 0, 40, 639, 349), 300) << d;  // the links, still drawn
  }
  // Nothing but the menu bar and the start-up report in the main window after the edit.
  EXPECT_FALSE(Has(Dump("after"), "Error")) << DumpText("after");
}

TEST_F(Nuc1Run, SaveAndRestoreAModelFile) {
  // a model with a zoomed-out x range and a BL of 7.5 saved as "mine", restored by a fresh run
  const RunResult save =
      Run(Steps(Then(Then({"keys d", "keys 1", "key Esc", "keys e", "keys g"}, TypeInCell(12, "7.5")),
                     {"keys q", "keys t", "keys s", "keys mine", "key Return", "keys q", "keys q"})));
  EXPECT_EQ(save.status, 0) << save.err;
  ASSERT_TRUE(std::filesystem::exists(tmp_.dir() + "/mine.lo9"));
  EXPECT_EQ(std::filesystem::file_size(tmp_.dir() + "/mine.lo9"), 556u);
  const RunResult restore = Run(Steps({"keys t", "keys r", "dump pick", "key Right", "key Return",
                                       "dump restored", "keys q", "keys e", "keys o", "dump other",
                                       "key Esc", "keys g", "dump geometry", "key Esc", "key Esc",
                                       "keys q"}));
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(Has(Dump("pick"), "mine.lo9")) << DumpText("pick");
  EXPECT_TRUE(Has(Dump("restored"), "File: mine.lo9")) << DumpText("restored");
  const std::string other = DumpText("other");
  EXPECT_NE(other.find("-42.00"), std::string::npos) << other;  // -10 - 160/5
  EXPECT_NE(other.find("182.00"), std::string::npos) << other;  // 150 + 160/5
  EXPECT_TRUE(Has(Dump("geometry"), "BL Vibrating Link     7.500")) << DumpText("geometry");
}

TEST_F(Nuc1Run, DamagedModelFilesNeitherCrashNorHang) {
  // Random bytes as model files, restored, then drawn, lettered, swept and animated. A file
  // of the record's size is read whatever it holds; a shorter one is refused with a message.
  std::mt19937 gen(20);
  for (std::size_t size : {556u, 556u, 556u, 301u}) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(gen() & 0xFF);
    WriteFile(tmp_.dir() + "/junk.lo9", bytes);
    std::vector<std::string> s = {"keys t", "keys r", "key Right", "key Return", "dump restored"};
    if (size < 556) s.push_back("key Return");
    s.insert(s.end(), {"keys q", "keys d", "dump motion", "key Right", "keys a", "key Esc",
                       "keys v", "keys s", "keys 1", "dump list1", "key Esc", "keys i",
                       "key Return", "key Esc", "key Esc", "keys m", "wait 3000", "key Esc",
                       "keys q"});
    const RunResult r = Run(Steps(s));
    EXPECT_EQ(r.status, 0) << size << " " << r.err;
    EXPECT_EQ(r.err, "") << size;
    EXPECT_TRUE(Has(Dump("restored"), "File: junk.lo9") ||
                Has(Dump("restored"), "Error 100 reading file or wrong version"))
        << DumpText("restored");
    EXPECT_EQ(Picture("motion").size(), 640u * 350u) << size;
    EXPECT_TRUE(Has(Dump("list1"), " Summary Event Listing ")) << size << DumpText("list1");
  }
}

TEST_F(Nuc1Run, RandomKeysNeitherCrashNorHang) {
  const char* const Keys[] = {"key Esc", "key Return", "key Up", "key Down", "key Left",
                              "key Right", "key PgUp", "key PgDn", "key Home", "key End",
                              "keys e", "keys g", "keys m", "keys o", "keys v", "keys s",
                              "keys d", "keys a", "keys 1", "keys 2", "keys 9", "keys -",
                              "keys .", "keys 0", "keys x", "keys f", "keys i", "keys l",
                              "click right 300 100", "click left 300 100"};
  std::mt19937 gen(9);
  std::string script = "wait 500\n";
  for (int i = 0; i < 400; ++i) {
    script += Keys[gen() % std::size(Keys)];
    script += "\nwait 200\n";
  }
  const RunResult r = Run(script);
  // The script may end with the program still wanting input (status 2): never a crash.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << r.status << " " << r.err;
  EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

}  // namespace
