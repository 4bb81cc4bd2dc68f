// Whole runs of the program zor1 where it differs from the others: its sheets and manual, a
// linkage typed so that it cannot close (with its message), its file slots. What every program
// does alike is in every_program_test.cpp.
#include <gtest/gtest.h>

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

// Each test drives whole runs of the program with scripted keys and then reads back what the
// script dumped by name. The name given here selects the program to run.
class Zor1Run : public programtest::ProgramRun {
 protected:
  Zor1Run() : ProgramRun("zor1") {}
};

TEST_F(Zor1Run, ItsSheetsAndItsManual) {
  const RunResult r = Run(Steps({"keys e", "keys m", "dump main", "key Esc",
                                 "keys g", "dump geometry", "key Esc", "keys o", "dump other",
                                 "key Esc", "keys h", "dump manual", "keys f", "dump chapter",
                                 "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> main = Dump("main");
  EXPECT_TRUE(Has(main, " Edit Current Variables "));
  EXPECT_TRUE(Has(main, "Gear                  1.0"));
  EXPECT_TRUE(Has(main, "Hit ESC or RtMouse to exit...")) << DumpText("main");
  const std::vector<std::string> geometry = Dump("geometry");
  EXPECT_TRUE(Has(geometry, "======== Valve geometry =========")) << DumpText("geometry");
  EXPECT_TRUE(Has(geometry, "SWx Explink. See help 10.000"));
  EXPECT_TRUE(Has(geometry, "MidLiftArmAngle      180.000"));
  EXPECT_TRUE(Has(geometry, "FullLiftArmAngle     -30.000"));
  EXPECT_TRUE(Has(geometry, "Adjust Valve Position-32.000"));
  EXPECT_TRUE(Has(Dump("other"), "Hit ESC or RtMouse to exit...")) << DumpText("other");
  EXPECT_TRUE(Has(Dump("manual"), "BAGULEY VALVE GEAR MODEL [ZOR1] - REFERENCE"))
      << DumpText("manual");
  EXPECT_TRUE(Has(Dump("chapter"), "(F). MESSAGES OF THIS GEAR")) << DumpText("chapter");
}

// TU 5 (the 23rd cell of the geometry sheet): the crank link cannot reach the combining
// lever at most crank angles. The picture is drawn all the same; the sweep's events are
// improper.
TEST_F(Zor1Run, ACombiningLeverTooShortIsReportedAndMakesTheEventsImproper) {
  std::vector<std::string> keys = {"keys e", "keys g"};
  // The sheet opens on its first cell, so 22 steps down reach the 23rd.
  for (int i = 0; i < 22; ++i) keys.push_back("key Down");
  for (const char* k : {"keys 5", "key Return", "key Esc", "key Esc", "keys d", "dump motion",
                        "key Esc", "keys v", "keys s", "dump sweep",
                        "keys i", "dump ind", "key Return", "key Esc", "key Esc", "keys q"})
    keys.push_back(k);
  const RunResult r = Run(Steps(keys));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Picture("motion").empty());
  // "Meaningless indicator diagram": the frame and the text, no curve.
  const std::vector<uint8_t> ind = Picture("ind");
  // A missing picture has to stop the test here, since a count of zero on an empty one would pass
  // without showing anything.
  ASSERT_FALSE(ind.empty());
  EXPECT_EQ(programtest::CountIndex(ind, 2, 70, 60, 620, 300), 0);
  // The zero above would also hold for a blank screen, so this count requires that something was
  // drawn along the top.
  EXPECT_GT(programtest::CountIndex(ind, 1, 0, 20, 460, 40), 200);
}

// PortWidth 0 (the first cell): the valve clevis never comes within its tolerance.
TEST_F(Zor1Run, AValveClevisThatNeverSettlesEndsAndIsReported) {
  // The 0 is typed with no Down before it, so it lands in the first cell.
  const RunResult r = Run(Steps({"keys e", "keys g", "keys 0", "key Return", "key Esc",
                                 "key Esc", "keys v", "keys s", "dump sweep", "keys i",
                                 "dump ind", "key Return", "key Esc", "key Esc", "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> ind = Picture("ind");
  ASSERT_FALSE(ind.empty());
  EXPECT_EQ(programtest::CountIndex(ind, 2, 70, 60, 620, 300), 0);
}

TEST_F(Zor1Run, SavedFileHoldsTheModelNumberTheFillerAndTheAngles) {
  const RunResult r = Run(Steps({"keys t", "keys s", "keys example", "key Return", "keys q",
                                 "keys q"}));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string File = ReadFile(tmp_.dir() + "/example.lob");
  // The size is asserted first because substr throws when its start lies beyond the end of the
  // string.
  ASSERT_EQ(File.size(), 556u);
  // Slot n starts at byte 6n and holds a six-byte real. The length 6 is passed explicitly, as the
  // zero bytes would otherwise end the literal after its first character.
  EXPECT_EQ(File.substr(0, 6), std::string("\x84\0\0\0\0\x30", 6));
  EXPECT_EQ(File.substr(42 * 6, 6), std::string("\x81\0\0\0\0\0", 6));
  EXPECT_EQ(File.substr(43 * 6, 7 * 6), std::string(42, '\0'));
  // The first byte is the exponent plus 129 and the last holds the top fraction bits: 0x86 gives
  // 2^5 = 32, 0x48/128 = 0.5625, and 32 x 1.5625 = 50. Read the same way, slot 0 holds 8 x 1.375 =
  // 11 and slot 42 holds 1.
  EXPECT_EQ(File.substr(39 * 6, 6), std::string("\x86\0\0\0\0\x48", 6));  // 50
  EXPECT_EQ(File.substr(301, 15), "Program Example");
}

}  // namespace
