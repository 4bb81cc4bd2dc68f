// Whole runs of the program gox1 where it differs from the others: its sheets, a linkage typed
// so that it cannot close, its file slots. What every program does alike is in
// every_program_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using programtest::Has;
using programtest::Steps;
using testsupport::ReadFile;
using testsupport::RunResult;
using testsupport::WriteFile;

// Each test scripts one complete run of the built program and judges it afterwards from what it
// left behind: exit status, text and picture dumps, or a saved file. Steps puts a pause after
// every key so that none is discarded as typed ahead. Run empties the dump folder before it
// starts, while model files in the temporary directory stay, which lets a test plant a file for
// the program to read.
class Gox1Run : public programtest::ProgramRun {
 protected:
  Gox1Run() : ProgramRun("gox1") {}
};

TEST_F(Gox1Run, ItsSheets) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, " Edit Current Variables "));
  EXPECT_TRUE(Has(main, "Gear                  1.0"));
  EXPECT_TRUE(Has(main, "Hit ESC to exit..."));
  const std::vector<std::string> geometry = Dump("geometry");
  EXPECT_TRUE(Has(geometry, "BE Vibrating lever 120.000"));
  EXPECT_TRUE(Has(geometry, "MidSliderAng      90.000"));
  EXPECT_TRUE(Has(geometry, "Adjust Valve Position17.681"));
}

TEST_F(Gox1Run, AGuideOutOfReachMakesTheEventsImproper) {
  // ARy is the sixteenth cell of the geometry sheet.
  std::vector<std::string> keys = {"keys e", "keys g"};
  // The sheet opens on its first cell, so 15 steps down reach the sixteenth.
  for (int i = 0; i < 15; ++i) keys.push_back("key Down");
  for (const char* k : {"keys 300", "key Return", "key Esc", "key Esc", "keys v", "keys s",
                        "keys i", "dump ind", "key Return", "key Esc", "key Esc", "keys d",
                        "dump motion", "key Esc", "keys q"})
    keys.push_back(k);
  const RunResult r = Run(Steps(keys));
  EXPECT_EQ(r.status, 0) << r.err;
  // "Meaningless indicator diagram": the frame and the text, no curve.
  const std::vector<uint8_t> ind = Picture("ind");
  // Picture gives an empty vector for a missing or differently formed dump, and CountIndex indexes
  // without a bounds check, so the test must stop here.
  ASSERT_FALSE(ind.empty());
  EXPECT_EQ(programtest::CountIndex(ind, 2, 70, 60, 620, 300), 0);
  EXPECT_GT(programtest::CountIndex(ind, 1, 0, 20, 460, 40), 200);
  EXPECT_FALSE(Picture("motion").empty());
}

TEST_F(Gox1Run, SavedFileHoldsTheFillersAndTheWorkingRange) {
  const RunResult r = Run(Steps({"keys t", "keys s", "keys heidi", "key Return", "keys q",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string File = ReadFile(tmp_.dir() + "/heidi.lo8");
  // A shorter file would make the substr calls below throw or compare too little.
  ASSERT_EQ(File.size(), 556u);
  // The explicit length keeps the zero bytes; a plain literal would end after the first byte.
  EXPECT_EQ(File.substr(0, 6), std::string("\x84\0\0\0\0\0", 6));
  // Slots are six bytes each, so slot 13 starts at byte 78.
  EXPECT_EQ(File.substr(13 * 6, 6), "\x81\xCD\xCC\xCC\xCC\x0C");
  EXPECT_EQ(File.substr(301, 8), "Heidi II");
}

}  // namespace
