// Whole runs of the program fom1 on the headless backend, where it differs from the other
// simulators: the "Initialisation" window that every set-up after start-up shows and waits in,
// its sheets and manual, a linkage that cannot close and the gear family's set-ups. What every
// program does alike is in every_program_test.cpp.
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

// Each test plays one script to its end and only then reads the dumps by the names given in it, so
// a check can look only at moments the script has dumped.
class Fom1Run : public programtest::ProgramRun {
 protected:
  Fom1Run() : ProgramRun("fom1") {}
};

// The text includes both borders of the window, so a change of padding or width breaks the match
// as surely as a change of the angles.
const char* const kAdvice = "║correct eccentric angle setting is    119.8 or   -119.8 deg  ║";

TEST_F(Fom1Run, EverySetUpAfterTheEditMenuWaitsForAKey) {
  // Leaving the Edit menu with Esc is enough to bring up the window, though nothing was edited.
  // The second dump comes 20 s after the first with no key between them, which shows that time
  // alone does not close it; the x does.
  const RunResult r = Run(Steps({"keys e", "key Esc", "dump shown", "wait 20000", "dump still",
                                 "keys x", "dump gone", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* d : {"shown", "still"}) {
    const std::vector<std::string> rows = Dump(d);
    // The checks below index rows 13 to 20, so a short or missing dump has to end the test here.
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
  // The x near the end answers the window that leaving the Edit menu brings up. Without it the q
  // would be taken as that key and the program would not be told to quit.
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
  // The sheet opens on its first cell, so eight steps down reach the ninth.
  for (int i = 0; i < 8; ++i) s.push_back("key Down");
  // Two windows follow the q that leaves the Edit menu, and each x answers one of them: "note" is
  // taken before the first x, "rest" between the two and "gone" after both.
  for (const char* l : {"keys 0.1", "key Return", "key Esc", "keys q", "dump note", "keys x",
                        "dump rest", "keys x", "dump gone", "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> note = Dump("note"), rest = Dump("rest");
  EXPECT_TRUE(Has(note, "║calculating valve events.")) << DumpText("note");
  // The second message must still be absent here; this is what proves the order of the two
  // windows.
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
  // The x after the first q answers the set-up window; otherwise that window would swallow the v
  // meant for the menu.
  for (const char* l : {"keys 0.5", "key Return", "key Esc", "keys q", "keys x", "keys v",
                        "keys s", "keys i", "dump bad", "keys x", "key Esc", "keys q", "keys d",
                        "key Right", "key Right", "dump motion", "key Esc", "keys q"})
    s.push_back(l);
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> good = Picture("good"), bad = Picture("bad");
  ASSERT_EQ(good.size(), 640u * 350u);
  // A count of zero means something only for a picture that was really taken, so the full size is
  // required first.
  ASSERT_EQ(bad.size(), 640u * 350u);
  // The same colour and area are counted in both pictures. More than 400 pixels in the good one
  // shows that the zero in the bad one comes from missing curves, not from looking in the wrong
  // place.
  EXPECT_GT(CountIndex(good, 2, 70, 60, 620, 295), 400);  // the pressure curves
  EXPECT_EQ(CountIndex(bad, 2, 70, 60, 620, 295), 0);
  EXPECT_EQ(Picture("motion").size(), 640u * 350u);  // the last good solution is drawn
}

TEST_F(Fom1Run, EachGearOfAFamilyIsSetUpWithAWait) {
  // "first" is dumped before any x is sent, so it has to catch a set-up still waiting with its
  // advice on the screen.
  std::vector<std::string> s = {"keys v", "keys f", "key Esc", "keys y", "dump first"};
  // These keys answer the waits of the family's set-ups; the "menu" dump after them shows that the
  // run got through to the valve events menu.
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

}  // namespace
