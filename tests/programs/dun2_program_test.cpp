// Whole runs of the program dun2 on the headless backend, where it differs from the others:
// its sheets and manual, the direction that follows the gear, absurd models. What every
// program does alike is in every_program_test.cpp.
#include <gtest/gtest.h>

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

class Dun2Run : public programtest::ProgramRun {
 protected:
  Dun2Run() : ProgramRun("dun2") {}
};

TEST_F(Dun2Run, SheetsAndManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "keys h", "dump manual",
                                 "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Has(Dump("main"), "Fwd/Rev")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("geometry"), "PistRod2ValveRod    1.625")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("manual"), "STEPHENSONS VALVE GEAR MODEL [DUN2] - REFERENCE"))
      << DumpText("manual");
}

// The gear -0.5 (outside admission: backward) entered on the Main sheet.
const std::vector<std::string> kBackwardGear = {"keys e", "keys m", "keys -0.5", "key Return",
                                                "key Esc", "key Esc"};

TEST_F(Dun2Run, AFamilyLeavesTheCurrentGearsDirection) {
  // Single gear at -0.5, then a family from -1 to 1 (its last gear runs forward), then
  // Single again: the same events as before the family.
  std::vector<std::string> s = kBackwardGear;
  s.insert(s.end(), {"keys v", "keys s", "keys 1", "dump before", "key Esc", "keys q",
                     "keys f", "keys -1", "key Return", "key Down", "keys 1", "key Return", "key Esc",
                     "keys y", "keys q", "keys s", "keys 1", "dump after", "key Esc",
                     "keys q", "keys q", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  // Running backward at -0.5 the top end's steam closes at 53 % of the stroke.
  EXPECT_TRUE(Has(Dump("before"), "Steam off        53                 270")) << DumpText("before");
  EXPECT_EQ(DumpText("before"), DumpText("after"));
}

// The rows of a family listing that start with the gear.
std::vector<std::string> RowsOf(const std::vector<std::string>& Rows, const std::string& Gear) {
  std::vector<std::string> Found;
  for (const std::string& R : Rows)
    if (R.find("║" + Gear + " ") != std::string::npos) Found.push_back(R);
  return Found;
}

TEST_F(Dun2Run, AFamilyOfBothDirectionsKeepsEachGearsPistonTravel) {
  // With the wheel lifted the piston's travel differs between the two directions: a family
  // from -1 to 1 lists the gear -1 as a family of -1 alone does.
  auto Family = [](const char* Min, const char* Max, const char* Dump) {
    return std::vector<std::string>{"keys f", "keys " + std::string(Min), "key Return",
                                    "key Down", "keys " + std::string(Max), "key Return",
                                    "key Down", "keys 2", "key Return", "key Esc", "keys y",
                                    "keys l", "dump " + std::string(Dump), "key Esc", "keys q"};
  };
  std::vector<std::string> s = {"keys e", "keys m", "key Down", "key Down", "key Down",
                                "keys 0.2", "key Return", "key Esc", "key Esc", "keys v"};
  for (const auto& Part : {Family("-1", "1", "both"), Family("-1", "-1", "backward")})
    s.insert(s.end(), Part.begin(), Part.end());
  s.insert(s.end(), {"keys q", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> Both = RowsOf(Dump("both"), "-1.00");
  const std::vector<std::string> Backward = RowsOf(Dump("backward"), "-1.00");
  ASSERT_EQ(Both.size(), 1u) << DumpText("both");
  ASSERT_EQ(Backward.size(), 2u) << DumpText("backward");
  EXPECT_EQ(Both[0], Backward[0]);
}

TEST_F(Dun2Run, ALinkageThatCannotCloseGivesImproperEvents) {
  // ConRod (cell 29 on the Geometry sheet) 0.5, shorter than the crank.
  std::vector<std::string> s = {"keys e", "keys g"};
  for (int i = 0; i < 28; ++i) s.push_back("key Down");
  s.insert(s.end(), {"keys 0.5", "key Return", "key Esc", "key Esc", "keys d", "dump motion",
                     "key Esc", "keys m", "key Esc", "keys v", "keys s", "keys i", "dump ind",
                     "key Return", "keys q", "keys q", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> motion = Picture("motion"), ind = Picture("ind");
  ASSERT_EQ(motion.size(), 640u * 350u);
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_GT(CountIndex(motion, 1, 0, 0, 639, 349), 500);
  EXPECT_LT(CountIndex(ind, 2, 70, 60, 340, 300), 400);
}

}  // namespace
