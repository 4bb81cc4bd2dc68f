// Whole runs of the program pib1 on the headless backend, where it differs from rux2: its
// sheets, its manual, the solver's failure reports in the valve events and the motion display.
// What every program does alike is in every_program_test.cpp.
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

class Pib1Run : public programtest::ProgramRun {
 protected:
  Pib1Run() : ProgramRun("pib1") {}
};

TEST_F(Pib1Run, SheetsAndManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "keys h", "dump manual",
                                 "keys f", "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("main"), "Gear                 1.00")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("main"), "Backlash at valve   0.000")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("geometry"), "CAE Crank2EccPinAng-93.900")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("geometry"), "======== Valve Gear Variables ========"));
  EXPECT_TRUE(Has(Dump("manual"), "BAKERS VALVE GEAR MODEL [PIB1] - REFERENCE")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(F). MESSAGES OF THE SOLVER")) << DumpText("chapter");
}

TEST_F(Pib1Run, ExampleValveEventsAndMotion) {
  const RunResult r = Run(Steps({"keys v", "keys s", "keys i", "dump ind", "key Return",
                                 "keys g", "dump motion", "keys a", "dump letters", "key Esc",
                                 "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_GT(CountIndex(ind, 2, 70, 60, 620, 300), 400);  // the pressure curves
  const std::vector<uint8_t> motion = Picture("motion"), letters = Picture("letters");
  ASSERT_EQ(motion.size(), 640u * 350u);
  ASSERT_EQ(letters.size(), 640u * 350u);
  EXPECT_GT(CountIndex(motion, 2, 0, 0, 639, 349), 300);  // the gear in the second colour
  EXPECT_GT(CountIndex(letters, 1, 0, 0, 639, 349), CountIndex(motion, 1, 0, 0, 639, 349));
}

TEST_F(Pib1Run, AGearTheRadiusBarCannotFollowEndsTheSweepWithOneReport) {
  // Gear -2 on the Current Variables sheet: the sweep ends, shows the report once during one
  // pause of 5 s, and the valve events are improper.
  const RunResult r = Run(Steps({"keys e", "keys m", "keys -2", "key Return", "key Esc",
                                 "key Esc", "keys v", "keys s", "dump report", "wait 5000",
                                 "dump menu", "keys i", "dump ind", "key Return", "key Esc",
                                 "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("report"), "RY,PZ    1.240   1.118")) << DumpText("report");
  EXPECT_TRUE(Has(Dump("menu"), " Ind Diag    VMotion    VGear    List1    List2    Quit "))
      << DumpText("menu");
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_EQ(CountIndex(ind, 2, 70, 60, 620, 300), 0);  // no pressure curves: improper events
}

TEST_F(Pib1Run, AShortEccentricRodInTheMotionDisplayAndTheMovie) {
  // EX is the 7th cell of the geometry sheet. The motion display's picture says what failed
  // on its bottom row, during the pause of 5 s and after it, and the text screen behind keeps
  // nothing of it; the movie's frames say it too, and the report follows once after it stops.
  const RunResult r = Run(Steps({"keys e", "keys g", "key Down", "key Down", "key Down",
                                 "key Down", "key Down", "key Down", "keys 4", "key Return",
                                 "key Esc", "key Esc", "keys d", "dump entry", "wait 5000",
                                 "dump picture", "key Right", "wait 6000", "dump stepped",
                                 "key Esc", "dump left", "keys m", "wait 2000", "dump frame",
                                 "key Esc", "dump movie", "wait 5000", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* name : {"entry", "picture", "stepped", "frame"}) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> p = Picture(name);
    ASSERT_EQ(p.size(), 640u * 350u);
    // "Error  -2 in CalcGear: Ecc rod cannot reach Sickle  XZ,EX    2.706   4.000"
    EXPECT_GT(640 * 14 - CountIndex(p, 0, 0, 336, 639, 349), 500);
  }
  EXPECT_FALSE(Has(Dump("left"), "XZ,EX")) << DumpText("left");
  EXPECT_TRUE(Has(Dump("movie"), "XZ,EX    2.706   4.000")) << DumpText("movie");
}

}  // namespace
