// Whole runs of the program rux1 on the headless backend where it differs from rux2: its
// sheets and set-up texts, its manual, a linkage that cannot close, its data files (slots, old
// data). What every program does alike is in every_program_test.cpp.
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
using testsupport::Lines;
using testsupport::ReadFile;
using testsupport::RunResult;
using testsupport::WriteFile;

class Rux1Run : public programtest::ProgramRun {
 protected:
  Rux1Run() : ProgramRun("rux1") {}
  std::string ModelFile(const std::string& name) { return tmp_.dir() + "/" + name + ".lo1"; }
  // The keys that move to the n-th cell of a sheet (0 the first).
  static std::vector<std::string> Cell(int n) { return std::vector<std::string>(n, "key Down"); }
  static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  // Saves the example model as NAME.lo1 and returns its bytes.
  std::string SaveExample(const std::string& name) {
    const RunResult r =
        Run(Steps({"keys t", "keys s", "keys " + name, "key Return", "keys q", "keys q"}));
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadFile(ModelFile(name));
  }
};

// Geometry sheet cells: CE is the 22nd (index 21), EX the 24th (index 23).
constexpr int kCE = 21, kEX = 23;
// Current variables: the automatic setting is the 7th cell.
constexpr int kAuto = 6;

TEST_F(Rux1Run, SetupTextsOfTheReturnCrank) {
  const RunResult r = Run(Steps(Join({
      {"keys e", "keys m"}, Cell(kAuto), {"keys 1", "key Return", "key Esc", "key Esc",
                                          "dump auto", "keys e", "keys g"},
      Cell(kCE), {"keys 1.0", "key Return", "key Esc", "key Esc", "dump failed", "keys e",
                  "keys m"},
      Cell(kAuto), {"keys -1", "key Return", "key Esc", "keys g"},
      Cell(kCE), {"keys 3.0", "key Return", "key Esc", "key Esc", "dump open", "keys q"}})));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> on = Dump("auto");
  EXPECT_TRUE(Has(on, "║Autosetting results:" + std::string(29, ' '))) << DumpText("auto");
  EXPECT_TRUE(Has(on, "║AE Radius of locus of eccentric pin    0.730"));
  EXPECT_TRUE(Has(on, "║EX Eccentric rod length                4.083"));
  EXPECT_TRUE(Has(on, "║aCAE Eccentric angle                  -95.34"));
  // CE 1.0 finds no return crank: the values stay, and the screen says so.
  const std::vector<std::string> failed = Dump("failed");
  EXPECT_TRUE(Has(failed, "║Autosetting failed: no return crank, values kept:"))
      << DumpText("failed");
  EXPECT_TRUE(Has(failed, "║AE Radius of locus of eccentric pin    0.730"));
  EXPECT_TRUE(Has(failed, "║EX Eccentric rod length                4.083"));
  // The error stands on the row under the values, and the menu bar is left whole.
  ASSERT_EQ(failed.size(), 25u);
  EXPECT_EQ(failed[14].find("║Error in setretcrank"), 0u) << failed[14];
  EXPECT_EQ(failed[1], "║ Edit    Valve events    Draw motion    Movie    Transfer    Info    Quit    ║ ")
      << failed[1];
  // Hand-set with CE 3.0: the triangle cannot close; nothing of the longer row is left.
  const std::vector<std::string> open = Dump("open");
  EXPECT_TRUE(Has(open, "║aCAE Eccentric Angle is -180.000" + std::string(17, ' ') + " "))
      << DumpText("open");
  EXPECT_TRUE(Has(open, "║The crank triangle A-C-E does not close")) << DumpText("open");
  EXPECT_FALSE(Has(open, "Error in setretcrank")) << DumpText("open");
}

TEST_F(Rux1Run, SheetsOpenBelowTheMenuAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys h",
                                 "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  ASSERT_EQ(main.size(), 25u);
  // The cursor on the edit menu's bar (row 4): the sheet's inner area from row 6.
  EXPECT_NE(main[4].find(" Edit Current Variables "), std::string::npos) << DumpText("main");
  EXPECT_NE(main[5].find("Set the expansion gear:"), std::string::npos) << DumpText("main");
  EXPECT_NE(main[17].find("Automatic setting return crank & ecc rod length?"),
            std::string::npos) << DumpText("main");
  const std::vector<std::string> geometry = Dump("geometry");
  ASSERT_EQ(geometry.size(), 25u);
  EXPECT_NE(geometry[24].find("Hit ESC to exit..."), std::string::npos) << DumpText("geometry");
  EXPECT_TRUE(Has(geometry, "FullLiftArmAng       40.1"));
  EXPECT_TRUE(Has(geometry, "BT Radius Rod Leng  4.000"));
  EXPECT_TRUE(Has(Dump("manual"), " Gear Reference Manual ")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("manual"), "WALSCHAERTS VALVE GEAR MODEL [RUX1] - REFERENCE"));
  EXPECT_TRUE(Has(Dump("chapter"), "(H). MESSAGES AFTER THE SET-UP")) << DumpText("chapter");
}

TEST_F(Rux1Run, ALinkageThatCannotCloseMakesTheEventsImproper) {
  // The example's events first, then with an eccentric rod too short for the link eye.
  const RunResult r = Run(Steps(Join({
      {"keys v", "keys s", "keys 1", "dump good", "key Esc", "keys q", "keys q", "keys e",
       "keys g"},
      Cell(kEX), {"keys 2.0", "key Return", "key Esc", "key Esc", "keys v", "keys s", "keys 1",
                  "dump bad", "key Esc", "keys i", "dump ind", "keys x", "keys q", "keys q",
                  "keys d", "dump motion", "key Right", "dump turned", "key Esc", "keys q"}})));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("good"), " Summary Event Listing ")) << DumpText("good");
  EXPECT_TRUE(Has(Dump("good"), "Steam off ")) << DumpText("good");
  EXPECT_FALSE(Has(Dump("good"), "Valve events are improper.")) << DumpText("good");
  EXPECT_TRUE(Has(Dump("bad"), "Valve events are improper.")) << DumpText("bad");
  // The indicator diagram shows no pressure curve.
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_LT(CountIndex(ind, 2, 70, 60, 620, 300), 50);
  // The motion display draws the crank at the new angle, the rest of the gear where the last
  // good solution left it: one Right turns the picture.
  const std::vector<uint8_t> motion = Picture("motion"), turned = Picture("turned");
  ASSERT_EQ(motion.size(), 640u * 350u);
  ASSERT_EQ(turned.size(), 640u * 350u);
  EXPECT_GT(CountIndex(motion, 2, 0, 40, 639, 349), 300);
  EXPECT_NE(CountIndex(motion, 2, 0, 40, 639, 349), CountIndex(turned, 2, 0, 40, 639, 349));
}

TEST_F(Rux1Run, SavedFileSlotsAndAnOldFileWithoutTheReturnCrank) {
  const std::string bytes = SaveExample("mine");
  ASSERT_EQ(bytes.size(), 556u);
  auto Slot = [&](int k) { return bytes.substr(static_cast<std::size_t>(6 * k), 6); };
  EXPECT_EQ(Slot(0), std::string("\x81\0\0\0\0\0", 6));
  EXPECT_EQ(Slot(25), std::string("\x82\x66\x66\x66\x66\xA6", 6));
  EXPECT_EQ(Slot(27), std::string(6, '\0'));
  EXPECT_EQ(bytes.substr(234, 66), std::string(66, '\0'));
  EXPECT_EQ(bytes.substr(300, 26), "\x19Speedy, as per P D Vossel");

  // Written before the mark and without the eccentric rod: on leaving the transfer the
  // caution, then AE half the stroke on the Geometry sheet.
  std::string old = bytes;
  old.replace(150, 6, std::string(6, '\0'));  // slot 25
  old.replace(186, 6, std::string(6, '\0'));  // slot 31, EX
  WriteFile(ModelFile("old"), old);
  const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Right", "dump pick",
                                 "key Return", "keys q", "dump caution", "key Return", "keys e",
                                 "keys g", "dump geometry", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("caution"), "Caution: old data. Setting required")) << DumpText("caution");
  EXPECT_TRUE(Has(Dump("caution"), "sets them up for you.      Key..."));
  EXPECT_TRUE(Has(Dump("geometry"), "AE Ecc pin radius      1.062")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("geometry"), "EX Ecc rod length      0.000")) << DumpText("geometry");
}

TEST_F(Rux1Run, AValueThatCannotBeStoredRefusesOnlyTheSave) {
  // Every slot of an unmarked file at the largest value a file holds: APy, derived as GVy + TV,
  // cannot be stored. Save refuses and names it; Restore brings back the example.
  const std::string good = SaveExample("good");
  std::string huge = good;
  for (int k = 1; k < 50; ++k) huge.replace(6 * static_cast<std::size_t>(k), 6, "\xFF\xFF\xFF\xFF\xFF\x7F");
  huge.replace(6 * 25, 6, std::string(6, '\0'));  // no format mark
  WriteFile(ModelFile("huge"), huge);
  const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Right", "key Return",
                                 "keys q", "keys t", "keys s", "dump refused", "key Return",
                                 "keys r", "key Home", "key Down", "key Return", "keys s", "keys again",
                                 "key Return", "keys q", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> refused = Dump("refused");
  EXPECT_TRUE(Has(refused, "File transfer")) << DumpText("refused");
  EXPECT_TRUE(Has(refused, "Cannot store the value 3.40282e+38 (APy Axle2ExpLinkTrun)."))
      << DumpText("refused");
  EXPECT_EQ(ReadFile(ModelFile("again")), good);
}

}  // namespace
