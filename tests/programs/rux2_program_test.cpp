// Whole runs of the program rux2 on the headless backend, driven by scripts as a user drives
// it: the ways out, the menus and their highlight, the valve events, plots and listings, the
// gear family, the motion display, the manuals, the mouse. What every program does alike (the
// start-up screen, data files) is in every_program_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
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

class Rux2Run : public programtest::ProgramRun {
 protected:
  Rux2Run() : ProgramRun("rux2") {}
};

TEST_F(Rux2Run, WithoutAMouseAndWithTheGraphicsReport) {
  const RunResult r = Run("mouse none\nkeys g\nwait 500\nkeys x\nwait 500\ndump start\nkeys Q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> out = Lines(r.out);
  ASSERT_GE(out.size(), 2u);  // the prompt, then the report the G asked for
  EXPECT_EQ(out[0], "Press \"G\" to get report on graphics hardware");
  EXPECT_EQ(out[1], "Detected driver/mode= 9/ 2");
  EXPECT_TRUE(Has(Dump("start"), "║ Mouse not found "));
}

TEST_F(Rux2Run, TheMainMenuCannotBeLeftButByQ) {
  const RunResult r = Run(Steps({"key Esc", "dump esc", "keys x", "key Up", "dump up", "keys x",
                                 "click right 300 100", "dump right", "keys x", "keys z",
                                 "dump letter", "keys x", "key Return", "dump transfer",
                                 "keys q", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* d : {"esc", "up", "right", "letter"}) {
    EXPECT_TRUE(Has(Dump(d), " How to drive the menus ")) << d;
    EXPECT_TRUE(Has(Dump(d), "SELECT  item with ACROSS arrows  <- ->      (or Spacebar).")) << d;
  }
  // Transfer is still the highlighted item: Return runs it
  EXPECT_TRUE(Has(Dump("transfer"), " File transfer ")) << DumpText("transfer");
}

TEST_F(Rux2Run, TheHighlightFollowsEachAction) {
  // after Valve events Return runs Edit; after Edit it runs Valve events; after Draw motion,
  // Movie and Info it runs the same again
  const RunResult r = Run(Steps({"keys v", "keys q", "key Return", "dump after_v", "key Esc",
                                 "key Return", "dump after_e", "keys q", "keys d", "key Esc",
                                 "key Return", "dump after_d", "key Esc", "keys i", "key Esc",
                                 "key Return", "dump after_i", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("after_v"), " Edit menu ")) << DumpText("after_v");
  EXPECT_TRUE(Has(Dump("after_e"), " Single    Family    Quit ")) << DumpText("after_e");
  EXPECT_TRUE(Has(Dump("after_d"), "Press [Space] for help")) << DumpText("after_d");
  EXPECT_TRUE(Has(Dump("after_i"), " User Manual ")) << DumpText("after_i");
}

TEST_F(Rux2Run, LeavingTheEditMenuAtOnceMarksTheModelUnsaved) {
  // a fresh model counts as saved: Restore goes straight to the pick; after Edit left with
  // Escape at once, Restore warns first
  const RunResult r = Run(Steps({"keys t", "keys r", "dump fresh", "keys q", "keys e", "key Esc",
                                 "keys t", "keys r", "dump edited", "key Return", "keys q",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("fresh"), " File transfer ")) << DumpText("fresh");
  EXPECT_FALSE(Has(Dump("fresh"), "WARNING! Current data not saved.")) << DumpText("fresh");
  EXPECT_TRUE(Has(Dump("edited"), "     WARNING! Current data not saved.")) << DumpText("edited");
}

TEST_F(Rux2Run, EditSheetsAndTheGearManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc", "keys g",
                                 "dump geometry", "key Esc", "keys h", "dump manual", "keys f",
                                 "dump chapter", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("main"), " Edit Current Variables ")) << DumpText("main");
  EXPECT_TRUE(Has(Dump("geometry"), " Edit Geometry ")) << DumpText("geometry");
  EXPECT_TRUE(Has(Dump("manual"), " Gear Reference Manual ")) << DumpText("manual");
  EXPECT_TRUE(Has(Dump("manual"), "WALSCHAERTS VALVE GEAR MODEL [RUX2] - REFERENCE"));
  EXPECT_TRUE(Has(Dump("chapter"), "(F). THE AUTOMATIC SETTING OF RETURN CRANK")) << DumpText("chapter");
}

TEST_F(Rux2Run, UserManualPagesAndChapters) {
  const RunResult r = Run(Steps({"keys i", "dump page1", "key PgDn", "dump page2", "keys e",
                                 "dump chapter", "key Home", "dump home", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> p1 = Dump("page1");
  EXPECT_TRUE(Has(p1, " User Manual "));
  EXPECT_TRUE(Has(p1, "VALVE GEAR SIMULATORS - USER MANUAL"));
  EXPECT_TRUE(Has(p1, " KeyChar,Home,PgUp,PgDn, Esc to exit "));
  EXPECT_FALSE(Has(Dump("page2"), "VALVE GEAR SIMULATORS - USER MANUAL"));
  EXPECT_TRUE(Has(Dump("chapter"), "(E). THE MOTION DISPLAY")) << DumpText("chapter");
  EXPECT_TRUE(Has(Dump("home"), "VALVE GEAR SIMULATORS - USER MANUAL"));
}

TEST_F(Rux2Run, SingleGearIndicatorDiagramAndListings) {
  // the detailed listing turns a page a key; the keys left over do nothing in the menu
  const RunResult r = Run(Steps({"keys v", "keys s", "dump single", "keys i", "dump ind",
                                 "key Return", "keys 1", "dump list1", "key Esc", "keys m",
                                 "dump valve", "keys x", "keys 2", "dump list2", "keys x",
                                 "keys x", "keys x", "keys x", "keys x", "keys x", "key Esc",
                                 "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("single"), " Ind Diag    VMotion    VGear    List1    List2    Quit "));
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  // the pressure curves (pen 2) in the top-end frame and in the bottom-end frame
  EXPECT_GT(CountIndex(ind, 2, 70, 60, 340, 300), 400);
  EXPECT_GT(CountIndex(ind, 2, 345, 60, 620, 300), 400);
  EXPECT_GT(CountIndex(ind, 1, 0, 0, 639, 349), 1000);  // frames, axes, texts
  EXPECT_TRUE(Has(Dump("list1"), " Summary Event Listing ")) << DumpText("list1");
  EXPECT_TRUE(Has(Dump("list1"), "Steam on          0                 360                0.319"));
  EXPECT_TRUE(Has(Dump("list2"), " Detailed Listing "));
  EXPECT_TRUE(Has(Dump("list2"), "   0          0              0           0.319"));
  const std::vector<uint8_t> valve = Picture("valve");
  ASSERT_EQ(valve.size(), 640u * 350u);
  EXPECT_GT(CountIndex(valve, 1, 70, 60, 620, 300), 1000);
}

TEST_F(Rux2Run, ACrankTriangleThatCannotCloseMakesTheEventsImproper) {
  // CE, the 12th cell of Edit Geometry, too long for the return crank and the crank.
  std::vector<std::string> s = {"keys e", "keys g"};
  s.insert(s.end(), 11, "key Down");
  s.insert(s.end(), {"keys 10", "key Return", "key Esc", "key Esc", "dump open", "keys v",
                     "keys s", "keys 1", "dump list", "key Esc", "keys q", "keys q", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("open"), "The crank triangle A-C-E does not close")) << DumpText("open");
  EXPECT_TRUE(Has(Dump("list"), " Summary Event Listing ")) << DumpText("list");
  EXPECT_TRUE(Has(Dump("list"), "Valve events are improper.")) << DumpText("list");
  EXPECT_FALSE(Has(Dump("list"), "Steam on ")) << DumpText("list");
}

TEST_F(Rux2Run, GearFamily) {
  const RunResult r = Run(Steps({"keys v", "keys f", "dump sheet", "key Esc", "dump estimate",
                                 "keys y", "dump menu", "keys l", "dump list", "key Esc",
                                 "keys i", "dump ind", "keys x", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("sheet"), "Number of curves        8"));
  EXPECT_TRUE(Has(Dump("estimate"), "Press \"Q\" to exit or any key to proceed..."));
  EXPECT_TRUE(Has(Dump("menu"), " Ind Diag    Events    VGear    List    Quit "));
  const std::vector<std::string> list = Dump("list");
  for (const char* g : {"║ 0.10 ", "║ 0.23 ", "║ 0.36 ", "║ 0.49 ", "║ 0.61 ", "║ 0.74 ", "║ 0.87 ", "║ 1.00 "})
    EXPECT_TRUE(Has(list, g)) << g;
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_GT(CountIndex(ind, 2, 70, 60, 340, 300), 1500);  // eight diagrams over each other
}

TEST_F(Rux2Run, MotionDisplayKeysLastBeyondTheDisplay) {
  // a whole turn in steps of pi/4, then the x range zoomed out and in: the sheets show the
  // crank angle and the range the display left
  const RunResult r = Run(Steps({"keys d", "dump first", "key Right", "key Right", "key Right",
                                 "key Right", "key Right", "key Right", "key Right",
                                 "key Right", "dump turned", "keys 1", "keys 2", "key Esc",
                                 "keys e", "keys m", "dump main", "key Esc", "keys o",
                                 "dump other", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> first = Picture("first"), turned = Picture("turned");
  ASSERT_EQ(first.size(), 640u * 350u);
  ASSERT_EQ(turned.size(), 640u * 350u);
  // the same position after a whole turn, but now with the crank status line at the top
  EXPECT_EQ(CountIndex(first, 1, 20, 10, 300, 14), 0);
  EXPECT_GT(CountIndex(turned, 1, 20, 10, 300, 14), 50);
  EXPECT_EQ(CountIndex(first, 1, 0, 40, 639, 349), CountIndex(turned, 1, 0, 40, 639, 349));
  EXPECT_TRUE(Has(Dump("main"), "CrankAngle          360.0")) << DumpText("main");
  // -2 .. 11 becomes 21/25 as wide about 4.5: -0.96 .. 9.96
  const std::string other = DumpText("other");
  EXPECT_NE(other.find("-0.96"), std::string::npos) << other;
  EXPECT_NE(other.find("9.96"), std::string::npos) << other;
}

// Ink on the picture's bottom text row, where a position that cannot be solved says so.
int BottomRowInk(const std::vector<uint8_t>& p) {
  return 640 * 14 - CountIndex(p, 0, 0, 336, 639, 349);
}

// Steps to a cell of the Edit Geometry sheet, a value typed into it, and back to the main menu.
std::vector<std::string> SetGeometry(int Cell, const std::string& Value) {
  std::vector<std::string> s = {"keys e", "keys g"};
  s.insert(s.end(), static_cast<std::size_t>(Cell), "key Down");
  s.insert(s.end(), {"keys " + Value, "key Return", "key Esc", "key Esc"});
  return s;
}
constexpr int kClearanceCell = 5, kGCCell = 10, kEXCell = 27;

TEST_F(Rux2Run, APositionThatCannotBeSolvedSaysSoOnThePictureAndInTheMovie) {
  // The example solves at every angle; an eccentric rod of 1 at none.
  std::vector<std::string> s = {"keys d", "key Right", "dump solved", "key Esc"};
  const std::vector<std::string> edit = SetGeometry(kEXCell, "1");
  s.insert(s.end(), edit.begin(), edit.end());
  s.insert(s.end(), {"keys d", "key Right", "dump failed", "key Esc", "keys m", "wait 3000",
                     "dump movie", "key Esc", "dump after", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> solved = Picture("solved"), failed = Picture("failed"),
                             movie = Picture("movie");
  for (const auto* p : {&solved, &failed, &movie}) ASSERT_EQ(p->size(), 640u * 350u);
  EXPECT_EQ(BottomRowInk(solved), 0);
  EXPECT_GT(BottomRowInk(failed), 300);  // "Cannot solve the linkage at this position"
  EXPECT_GT(BottomRowInk(movie), 300);
  // nothing of it is left on the text screen
  EXPECT_FALSE(Has(Dump("after"), "Cannot solve")) << DumpText("after");
}

TEST_F(Rux2Run, AClearanceOfZeroKeepsTheEventsValid) {
  // The zero volume at a dead centre leaves the pressures unknown: the listings show the
  // events, and only the indicator diagram says it has nothing to show.
  std::vector<std::string> s = SetGeometry(kClearanceCell, "0");
  s.insert(s.end(), {"keys v", "keys s", "keys 1", "dump list1", "key Esc", "keys i", "dump ind",
                     "key Return", "key Esc", "key Esc", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> list1 = Dump("list1");
  EXPECT_FALSE(Has(list1, "improper")) << DumpText("list1");
  EXPECT_TRUE(Has(list1, "Steam on          0                 360                0.319"))
      << DumpText("list1");
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_EQ(ind.size(), 640u * 350u);
  EXPECT_EQ(CountIndex(ind, 2, 70, 60, 620, 300), 0);  // no curves
  EXPECT_GT(CountIndex(ind, 1, 0, 28, 600, 36), 300);  // the "Meaningless indicator diagram" row
}

TEST_F(Rux2Run, TheDetailedListingShowsStepsThatCouldNotBeSolved) {
  // A con rod of 0.5 cannot reach the piston line at steps 19 to 27 and 33 to 37 of 60.
  std::vector<std::string> s = SetGeometry(kGCCell, "0.5");
  s.insert(s.end(), {"keys v", "keys s", "keys 2", "key Return", "dump page2", "key Return",
                     "key Return", "key Return", "key Esc", "key Esc", "keys q"});
  const RunResult r = Run(Steps(s));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> page = Dump("page2");
  EXPECT_TRUE(Has(page, "Detailed Listing - Valve events are improper.")) << DumpText("page2");
  for (const char* row : {"  27        162          not solved", "  32        192            107          -0.566",
                          "  33        198          not solved", "  37        222          not solved"})
    EXPECT_TRUE(Has(page, row)) << row << "\n" << DumpText("page2");
}

TEST_F(Rux2Run, AValueThatCannotBeStoredRefusesOnlyTheSave) {
  // A file without the format mark whose GVy and TV are the largest value a file holds: it
  // restores, and the APy derived from them (their sum) cannot be stored.
  const RunResult save = Run(Steps({"keys t", "keys s", "keys good", "key Return", "keys q",
                                    "keys q"}));
  ASSERT_EQ(save.status, 0) << save.err;
  std::string huge = ReadFile(tmp_.dir() + "/good.lo2");
  ASSERT_EQ(huge.size(), 556u);
  const std::string largest("\xFF\xFF\xFF\xFF\xFF\x7F", 6);
  huge.replace(6 * 2, 6, largest);              // GVy
  huge.replace(6 * 3, 6, largest);              // TV
  huge.replace(6 * 25, 6, std::string(6, '\0'));  // no format mark
  WriteFile(tmp_.dir() + "/huge.lo2", huge);
  // Restore huge (the second of the list), leave; then the menu again: Save refuses, Erase
  // takes huge away, Restore brings back good, and Save writes it.
  const RunResult r = Run(Steps({"keys t", "keys r", "key Right", "key Right", "key Return",
                                 "dump restored", "keys q", "keys t", "dump menu", "keys s",
                                 "dump refused", "key Return", "keys e", "key Right",
                                 "key Right", "key Return", "keys r", "key Right",
                                 "key Return", "keys s", "keys again", "key Return", "keys q",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("restored"), "File: huge.lo2")) << DumpText("restored");
  EXPECT_TRUE(Has(Dump("menu"), "Save    Restore    Erase    Help   Quit")) << DumpText("menu");
  const std::vector<std::string> refused = Dump("refused");
  EXPECT_TRUE(Has(refused, "Cannot store the value 3.40282e+38 (APy Axle2ExpLinkTrun)."))
      << DumpText("refused");
  EXPECT_TRUE(Has(refused, "Nothing was saved.")) << DumpText("refused");
  EXPECT_FALSE(Has(refused, "Enter a filename")) << DumpText("refused");
  EXPECT_FALSE(std::filesystem::exists(tmp_.dir() + "/huge.lo2"));
  EXPECT_EQ(ReadFile(tmp_.dir() + "/again.lo2"), ReadFile(tmp_.dir() + "/good.lo2"));
}

TEST_F(Rux2Run, ByMouse) {
  // clicks on the main menu's items (row 2), a right click to leave each screen; in the
  // motion display a left click steps the crank forward
  auto Click = [](const char* button, int col, int row) {
    return std::string("click ") + button + " " + std::to_string((col - 1) * 8 + 3) + " " +
           std::to_string((row - 1) * 8 + 4);
  };
  const RunResult r = Run(Steps({Click("left", 4, 2), "dump edit", Click("right", 10, 10),
                                 Click("left", 62, 2), "dump info", Click("right", 10, 10),
                                 Click("left", 36, 2), "click left 300 100", "dump motion",
                                 "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(Dump("edit"), " Edit menu ")) << DumpText("edit");
  EXPECT_TRUE(Has(Dump("info"), " User Manual ")) << DumpText("info");
  const std::vector<uint8_t> motion = Picture("motion");
  ASSERT_EQ(motion.size(), 640u * 350u);
  EXPECT_GT(CountIndex(motion, 1, 20, 10, 300, 14), 50);  // the status line after the click
}

}  // namespace
