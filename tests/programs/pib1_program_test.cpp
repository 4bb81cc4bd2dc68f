// Whole runs of the program pib1 on the headless backend, where it differs from rux2: its
// start-up screen and sheets, its manual, the solver's failure reports in the valve events and
// the motion display, its data files, and damaged model files.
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

TEST_F(Pib1Run, StartUpScreenSheetsAndManual) {
  const RunResult r = Run(Steps({"dump start", "keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "keys h", "dump manual",
                                 "keys f", "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> start = Dump("start");
  EXPECT_TRUE(Has(start, " MainVersion 1.30 SubVersion 1.40  Release  80394")) << DumpText("start");
  EXPECT_TRUE(Has(start, "═ Bakers Valve Gear Model [Pib1] ═╝")) << DumpText("start");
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

TEST_F(Pib1Run, SaveAndRestoreAModelFile) {
  const RunResult save = Run(Steps({"keys d", "keys 1", "key Esc", "keys t", "keys s",
                                    "keys mine", "key Return", "keys q", "keys q"}));
  EXPECT_EQ(save.status, 0) << save.err;
  const std::string path = tmp_.dir() + "/mine.lo6";
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(bytes.size(), 556u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x83\0\0\0\0\x40", 6));
  EXPECT_EQ(bytes.substr(36 * 6, 12), std::string(12, '\0'));  // slots 36 and 37
  const RunResult restore = Run(Steps({"keys t", "keys r", "dump pick", "key Right",
                                       "key Return", "dump restored", "keys q", "keys e",
                                       "keys o", "dump other", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(Has(Dump("pick"), "mine.lo6")) << DumpText("pick");
  const std::string other = DumpText("other");
  EXPECT_NE(other.find("-19.00"), std::string::npos) << other;  // -15 - 20/5
  EXPECT_NE(other.find("9.00"), std::string::npos) << other;    // 5 + 20/5
}

TEST_F(Pib1Run, DamagedModelFilesNeverBreakIt) {
  std::mt19937 rng(6);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int k = 0; k < 3; ++k) {
    std::string junk(556, '\0');
    for (char& c : junk) c = static_cast<char>(byte(rng));
    junk[300] = static_cast<char>(k * 40);  // a description of some length
    std::filesystem::remove(tmp_.dir() + "/junk.lo6");
    WriteFile(tmp_.dir() + "/junk.lo6", junk);
    const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Return", "keys q",
                                   "keys d", "wait 5000", "key Right", "key Ctrl+Right",
                                   "keys a", "key Esc", "wait 5000", "keys v", "keys s",
                                   "wait 5000", "keys i", "key Return", "keys m",
                                   "key Return", "keys 1", "key Esc", "key Esc", "key Esc",
                                   "keys m", "key Esc", "wait 5000", "keys q"}));
    EXPECT_EQ(r.status, 0) << k << " " << r.err;
  }
}

}  // namespace
