// The sheets of the simple eccentric model and its "Initialisation" window.
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "fom1_fixture.h"

namespace {

using geartest::ReadDump;

using geartest::Fom1Test;
constexpr double kPi = std::numbers::pi;

// Width characters of a dumped row from the first inner column of a window whose left frame is
// the row's first vertical bar (a window alone on the screen).
std::string Inner(const std::vector<std::string>& Rows, int Row, int Width) {
  if (Row < 1 || Row > static_cast<int>(Rows.size())) return "";
  const std::string& r = Rows[static_cast<std::size_t>(Row - 1)];
  const std::string Bar = "║";
  const std::size_t At = r.find(Bar);
  // The bar is several bytes long in UTF-8, so the text starts Bar.size() bytes after it. Width
  // counts bytes, which equals columns only while the text is plain ASCII.
  return At == std::string::npos ? "" : r.substr(At + Bar.size(), static_cast<std::size_t>(Width));
}

TEST_F(Fom1Test, EditCurrentVariablesHasNoGearOrDirection) {
  // Start comes before the assignments because it puts the model back to its start-up values and
  // would wipe out the backlash. The dump is taken before Esc, while the sheet is open.
  Start("wait 500\ndump fom1_main\nkey Esc\n");
  // The sheet shows the full backlash, twice the stored half, so 0.05 must appear as 0.100;
  // likewise the crank angle is held in radians and pi/2 appears as 90.0.
  C().HalfBacklash = 0.05;
  state::Global.CrankAngle = kPi / 2;
  fom1::EditMain();
  EXPECT_DOUBLE_EQ(C().HalfBacklash, 0.05);
  EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-15);
  const auto Rows = ReadDump("fom1_main");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find(" Edit Current Variables "), std::string::npos) << Rows[1];
  const std::vector<std::string> Expected = {
      "Set crank angle for static display:",
      "CrankAngle           90.0",
      "Set the solution resolution:",
      "Solution steps?        60",
      "See effect of wheel lift?",
      "WheelLift           0.000",
      "See the effect of wheel horizontal movement?",
      "WheelDisplacement   0.000",
      "See the effect of backlash in the mechanism?",
      "Backlash at valve   0.100",
  };
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    const std::string Row = Inner(Rows, 3 + static_cast<int>(i), 46);
    EXPECT_EQ(Row.rfind(Expected[i], 0), 0u) << i << ": " << Row;
  }
  EXPECT_NE(Rows[19].find("Hit ESC to exit..."), std::string::npos) << Rows[19];
}

TEST_F(Fom1Test, EditCurrentVariablesTakesItsValuesBack) {
  // Step counts are held within 60 to 360 and end up whole: 30 and -5 give 60, 500 and 99999 give
  // 360, 100.4 gives 100.
  struct Case {
    const char* Typed;
    int Steps;
  } cases[] = {{"30", 60}, {"500", 360}, {"100.4", 100}, {"99999", 360}, {"-5", 60}};
  for (const Case& c : cases) {
    // Cells: crank angle, solution steps, wheel lift, wheel displacement, backlash.
    std::string Script = "wait 500\n";
    // Return enters a value but stays on its cell, so a Down has to follow; the three in a row
    // pass over wheel lift and displacement to reach the backlash, whose 0.02 is stored halved.
    for (const std::string& Step :
         {std::string("keys 90"), std::string("key Return"), std::string("key Down"),
          "keys " + std::string(c.Typed), std::string("key Return"), std::string("key Down"),
          std::string("key Down"), std::string("key Down"), std::string("keys 0.02"),
          std::string("key Return"), std::string("key Esc")})
      Script += Step + "\nwait 300\n";
    Start(Script);
    fom1::EditMain();
    EXPECT_EQ(state::Global.SolutionSteps, c.Steps) << c.Typed;
    EXPECT_NEAR(state::Global.CrankAngle, kPi / 2, 1e-12) << c.Typed;
    EXPECT_NEAR(C().HalfBacklash, 0.01, 1e-15) << c.Typed;
  }
}

TEST_F(Fom1Test, EditGeometryLayoutAndTheAngleInDegrees) {
  // Cells in order: PortWidth, BobbinWidth, PortSpacing, BobbinSpacing, InsideAdm,
  // Clearance, PistStroke, ConRod, throw, rod, angle (the 11th).
  std::string Script = "wait 500\ndump fom1_geom\n";
  // Ten steps down from the first cell reach the eleventh, the eccentric angle. The dump is taken
  // before the typing, so it still shows 120.000.
  for (int i = 0; i < 10; ++i) Script += "key Down\n";
  Script += "keys 240.1234\nkey Return\nkey Esc\n";
  Start(Script);
  fom1::EditGeometry();
  EXPECT_DOUBLE_EQ(M().EccentricAngle, 240.1234);  // held as typed, in degrees
  const auto Rows = ReadDump("fom1_geom");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[1].find(" Edit Geometry "), std::string::npos) << Rows[1];
  const std::vector<std::string> Expected = {
      "",
      "======== Valve geometry =========",
      "PortWidth           0.188              BobbinWidth         0.344",
      "PortSpacing         1.250              BobbinSpacing       1.250",
      "Inside Adm? +/-=Y/N  -1.0",
      "======== Other Variables ========",
      "Clearance %          10.0",
      "PistStroke          2.125",
      "ConRod              7.250",
      "Eccentric throw     0.300",
      "Eccentric Rod leng  5.000",
      "Eccentric Angle    120.000",
  };
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    const std::string Row = Inner(Rows, 3 + static_cast<int>(i), 76);
    EXPECT_EQ(Row.rfind(Expected[i], 0), 0u) << i << ": " << Row;
    // Nothing but spaces may follow the expected text within the 76 columns, so an extra cell
    // would fail; for the empty first entry this requires a blank row.
    EXPECT_EQ(Row.find_first_not_of(' ', Expected[i].size()), std::string::npos) << Row;
  }
  EXPECT_NE(Rows[21].find("Hit ESC to exit..."), std::string::npos) << Rows[21];
}

TEST_F(Fom1Test, InitialisationWindowWaitsForAKey) {
  Start("wait 500\ndump fom1_init\nkeys x\nwait 500\ndump fom1_closed\n");
  // Model().SetupGear shows the report in a window and waits for a key, so the script has to
  // supply one; fom1::SetupGear merely hands the report back.
  fom1::Model().SetupGear();
  const auto Rows = ReadDump("fom1_init");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[13].find(" Initialisation "), std::string::npos) << Rows[13];
  EXPECT_EQ(Inner(Rows, 15, 61), "To achieve steam admission at Dead Centre, the" + std::string(15, ' '));
  // The steam lap is 0.344 - 0.188 = 0.156, which puts the valve end of the rod at 3.3125 + 0.156
  // = 3.4685, or 4.844 from the axle at 8.3125. With a throw of 0.3 and a rod of 5 the triangle
  // closes at 180 - 60.2 = 119.8 degrees from the crank, on either side.
  EXPECT_EQ(Inner(Rows, 16, 61), "correct eccentric angle setting is    119.8 or   -119.8 deg  ");
  EXPECT_EQ(Inner(Rows, 18, 61), "Use Edit/geometry to enter this value if you wish to use it. ");
  EXPECT_NE(Rows[20].find(" Hit any key... "), std::string::npos) << Rows[20];
  // After the key the screen under the window is back.
  EXPECT_EQ(geartest::RowText(16, 3, 64), std::string(62, ' '));
}

// The throw of 0.1 is below the steam lap of 0.156, which brings up the note. The first key lets
// the report go on and the second ends it, so the script needs both.
TEST_F(Fom1Test, TheTravelNoteWaitsBeforeTheRestOfTheReport) {
  Start("wait 500\ndump fom1_note\nkeys x\nwait 500\ndump fom1_rest\nkeys x\n");
  M().EccentricThrow = 0.1;
  fom1::Model().SetupGear();
  const auto Note = ReadDump("fom1_note"), Rest = ReadDump("fom1_rest");
  ASSERT_EQ(Note.size(), 25u);
  ASSERT_EQ(Rest.size(), 25u);
  EXPECT_EQ(Inner(Note, 15, 57), "Note! There is insufficient valve travel to either admit ");
  EXPECT_EQ(Inner(Note, 17, 25), "calculating valve events.");
  // This row is still blank while the note waits, which shows that the rest is written only after
  // the key.
  EXPECT_EQ(Inner(Note, 18, 10), std::string(10, ' '));
  // Five lines, each ended, in six rows: the note has moved up by none.
  EXPECT_EQ(Inner(Rest, 15, 29), "Note! There is insufficient v");
  EXPECT_EQ(Inner(Rest, 18, 61), "No valid eccentric angle setting! Cannot admit steam at TDC. ");
  EXPECT_EQ(Inner(Rest, 19, 48), "Re edit geometry before calculating valve events");
}

}  // namespace
