// Whole runs of the program dun1 on the headless backend, where it differs from the others:
// its sheets and manual, its valve events, absurd models. What every program does alike is in
// every_program_test.cpp.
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
using testsupport::RunResult;
using testsupport::WriteFile;

class Dun1Run : public programtest::ProgramRun {
 protected:
  Dun1Run() : ProgramRun("dun1") {}
};

TEST_F(Dun1Run, EditSheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys e",
                                 "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("main"), "Fwd/Rev (=+/-)        1.0")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("geometry"), "MaxelLiftArmAng     0.349")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("manual"), "STEPHENSONS VALVE GEAR MODEL [DUN1] - REFERENCE"))
      << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(E). HOW THE LINKAGE IS SOLVED")) << DumpText("chapter");
}

TEST_F(Dun1Run, SingleGearEventsBothDirections) {
  // Forward as started, then backward set on the Main sheet: both sweeps give proper events.
  const RunResult r = Run(Steps({"keys v", "keys s", "keys 1", "dump fwd", "key Esc", "keys q",
                                 "keys q", "keys e", "keys m", "key Down", "keys -1",
                                 "key Return", "key Esc", "key Esc", "keys v", "keys s",
                                 "keys 1", "dump bwd", "key Esc", "keys q", "keys q", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  // Running backward swaps the roles of the two ends: the same valve displacements.
  EXPECT_TRUE(Has(Dump("fwd"), "Steam on          0                 360                0.101"))
      << DumpText("fwd");
  EXPECT_TRUE(Has(Dump("bwd"), " Summary Event Listing ")) << DumpText("bwd");
  EXPECT_NE(DumpText("fwd"), DumpText("bwd"));
}

TEST_F(Dun1Run, AbsurdSlotAndLinkageThatCannotClose) {
  // elRadius (the 19th cell) 0 and a connecting rod of 0.1: the motion display, the movie
  // and the valve events still run; the events are improper.
  std::vector<std::string> s = {"keys e", "keys g"};
  for (int i = 0; i < 18; ++i) s.push_back("key Down");
  s.insert(s.end(), {"keys 0", "key Return"});
  for (int i = 0; i < 5; ++i) s.push_back("key Down");
  s.insert(s.end(), {"keys 0.1", "key Return", "key Esc", "key Esc", "keys d", "dump motion",
                     "key Right", "key Esc", "keys m", "key Esc", "keys v", "keys s",
                     "keys i", "dump ind", "key Return", "keys q", "keys q", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> motion = Picture("motion");
  ASSERT_EQ(motion.size(), 640u * 350u);
  EXPECT_GT(CountIndex(motion, 1, 0, 0, 639, 349), 500);
  // Improper events: no pressure curves, only the zero lines and the notice.
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_LT(CountIndex(ind, 2, 70, 60, 340, 300), 400);
}

}  // namespace
