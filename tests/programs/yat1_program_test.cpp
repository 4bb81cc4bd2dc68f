// Whole runs of the program yat1 where it differs from the others: its sheets, its gear
// manual, mid gear (which the example cannot run at), a linkage typed so that it cannot close
// and the slots of a saved file. What every program does alike is in every_program_test.cpp.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using programtest::Has;
using programtest::Steps;
using testsupport::RunResult;

class Yat1Run : public programtest::ProgramRun {
 protected:
  Yat1Run() : ProgramRun("yat1") {}

  // The indicator diagram of the single gear, then the summary listing; the program ends.
  static std::vector<std::string> AndTheEvents(std::vector<std::string> Keys) {
    for (const char* k : {"keys v", "keys s", "keys i", "dump ind", "key Return", "keys 1",
                          "dump list", "key Esc", "key Esc", "key Esc", "keys d", "dump motion",
                          "key Esc", "keys q"})
      Keys.push_back(k);
    return Keys;
  }
  // No curve on the diagram ("Meaningless indicator diagram": the frame and a line of text).
  void ExpectImproper() {
    const std::vector<uint8_t> Ind = Picture("ind");
    ASSERT_FALSE(Ind.empty());
    EXPECT_EQ(programtest::CountIndex(Ind, 2, 70, 60, 620, 300), 0);
    EXPECT_GT(programtest::CountIndex(Ind, 1, 0, 20, 460, 40), 200);
    EXPECT_TRUE(Has(Dump("list"), "Valve events are improper.")) << DumpText("list");
    EXPECT_FALSE(Picture("motion").empty());
  }
};

TEST_F(Yat1Run, SheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "keys h", "dump manual",
                                 "keys f", "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, "Gear                  1.0"));
  EXPECT_TRUE(Has(main, "Hit ESC or RtMouse to exit..."));
  const std::vector<std::string> geometry = Dump("geometry");
  EXPECT_TRUE(Has(geometry, "DE Anchor Link       125.000           FullRevSlideAng        45.0"));
  EXPECT_TRUE(Has(geometry, "MidRevSlideAngle     180.000"));
  EXPECT_TRUE(Has(geometry, "Hit ESC or RtMouse to exit..."));
  // The manual is asked for as "Yat1.txt" and found as manuals/yat1.txt.
  EXPECT_TRUE(Has(Dump("manual"), " Gear Reference Manual ")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("manual"), "JOY VALVE GEAR MODEL [YAT1] - REFERENCE"));
  EXPECT_TRUE(Has(Dump("chapter"), "(F). HOW THE LINKAGE IS SOLVED")) << DumpText("chapter");
}

TEST_F(Yat1Run, FullGearRunsAndMidGearIsImproper) {
  const RunResult full = Run(Steps(AndTheEvents({})));
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_FALSE(Has(Dump("list"), "Valve events are improper.")) << DumpText("list");
  EXPECT_GT(programtest::CountIndex(Picture("ind"), 2, 70, 60, 620, 300), 100);

  const RunResult mid =
      Run(Steps(AndTheEvents({"keys e", "keys m", "keys 0", "key Return", "key Esc", "key Esc"})));
  EXPECT_EQ(mid.status, 0) << mid.err;
  ExpectImproper();
}

TEST_F(Yat1Run, AConnectingLinkTooShortMakesTheEventsImproper) {
  // EF is the twenty-first cell of the geometry sheet: 10 leaves the anchor joint out of reach
  // on half the turn.
  std::vector<std::string> Keys = {"keys e", "keys g"};
  for (int i = 0; i < 20; ++i) Keys.push_back("key Down");
  for (const char* k : {"keys 10", "key Return", "key Esc", "key Esc"}) Keys.push_back(k);
  const RunResult r = Run(Steps(AndTheEvents(Keys)));
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectImproper();
}

TEST_F(Yat1Run, SavedFileHoldsTheModelNumberFillersAndSlideLength) {
  const RunResult r =
      Run(Steps({"keys t", "keys s", "keys joy", "key Return", "keys q", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string File = testsupport::ReadFile(tmp_.dir() + "/joy.loa");
  ASSERT_EQ(File.size(), 556u);
  EXPECT_EQ(File.substr(0, 6), std::string("\x84\0\0\0\0\x20", 6));
  EXPECT_EQ(File.substr(25 * 6, 6), std::string("\x85\0\0\0\0\x70", 6));  // 30.0
  for (int s = 29; s <= 32; ++s) EXPECT_EQ(File.substr(s * 6, 6), std::string("\x81\0\0\0\0\0", 6)) << s;
  EXPECT_EQ(File.substr(39 * 6, 11 * 6), std::string(66, '\0'));
  EXPECT_EQ(File.substr(301, 15), "Program Example");
}

}  // namespace
