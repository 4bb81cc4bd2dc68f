// Whole runs of the program nuc1 on the headless backend, where it differs from rux2: its
// sheets (all left by the right mouse button), its manual, its valve events, a linkage that
// cannot close. What every program does alike is in every_program_test.cpp.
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

}  // namespace
