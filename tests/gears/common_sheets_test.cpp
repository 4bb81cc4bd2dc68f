// The shared "Edit Other" sheet and the solution-steps conversion of the models' sheets.
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "gears/common/sheets.h"
#include "rux2_fixture.h"

namespace {

using geartest::ReadDump;

using geartest::Rux2Test;

// The result stays within 60 to 360, and not-a-number gives back the second argument, here 77.
// Clamping has to come before the conversion because turning a double such as 1e30 or infinity
// into an int is undefined. The 100.5 case expects 101, which rounding halves to the even number
// would miss.
TEST(SolutionStepsFromSheet, ClampedInDoubleBeforeConversion) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double v;
    int steps;
  } cases[] = {{10, 60},    {1000, 360}, {100.4, 100}, {100.5, 101}, {59.5, 60},
               {360.4, 360}, {1e30, 360}, {-1e30, 60},  {inf, 360},   {-inf, 60},
               {nan, 77}};
  for (const Case& c : cases)
    EXPECT_EQ(gearcommon::SolutionStepsFromSheet(c.v, 77), c.steps) << c.v;
}

TEST_F(Rux2Test, EditOtherShowsTheWorkingRangeAndKeepsIt) {
  Start("wait 500\ndump other\nkey Esc\n");
  // Only the working range is changed here, so finding -1.25 in the saved range afterwards shows
  // that the sheet took it over on opening instead of putting an older saved range back over the
  // zoom.
  state::Global.GraphXMin = -1.25;  // zoomed in the motion display
  C().ExhaustPressure = 120.4;
  plat::GotoXY(1, 1);
  gearcommon::EditOther(C(), gearcommon::EditOtherFooter::Esc);
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -1.25);
  EXPECT_EQ(state::Global.GraphXMin, -1.25);
  // The cell shows 120 without decimals; leaving the sheet without an edit must not write that
  // rounded figure back.
  EXPECT_EQ(C().ExhaustPressure, 120.4);
  const auto Rows = ReadDump("other");
  ASSERT_EQ(Rows.size(), 25u);
  // The cursor stood on row 1: the window's inner area starts on row 3, its title above.
  EXPECT_NE(Rows[1].find("Edit Other"), std::string::npos);
  // Row counts screen rows from 1, while the dump's vector counts from 0.
  auto Has = [&](int Row, const std::string& S) {
    return Rows[Row - 1].find(S) != std::string::npos;
  };
  EXPECT_TRUE(Has(3, "======== Steam Pressures ========"));
  EXPECT_TRUE(Has(4, "ExhaustPressure    ")) << Rows[3];
  EXPECT_TRUE(Has(4, "120")) << Rows[3];
  // Needed beside the check above, since a search for 120 would also succeed on 120.4.
  EXPECT_FALSE(Has(4, "120.4")) << Rows[3];
  EXPECT_TRUE(Has(5, "600.0")) << Rows[4];
  EXPECT_TRUE(Has(8, "Description        \"Program Example (CoffeePot")) << Rows[7];
  EXPECT_TRUE(Has(10, "Graph XMin          ")) << Rows[9];
  EXPECT_TRUE(Has(10, "-1.25")) << Rows[9];
  EXPECT_TRUE(Has(14, "2.00")) << Rows[13];
  EXPECT_TRUE(Has(15, "======== expansion index =========")) << Rows[14];
  EXPECT_TRUE(Has(16, "Gamma               ")) << Rows[15];
  EXPECT_TRUE(Has(16, "1.40")) << Rows[15];
  EXPECT_TRUE(Has(19, "Hit ESC to exit...")) << Rows[18];
}

TEST_F(Rux2Test, EditOtherEditsTheSavedRangeAndFooterForm) {
  // Cells: ExhaustPressure, SteamChestPressure, MaxPlotPressure, Description, XMin, ...
  Start("wait 500\nkey Down\nkey Down\nkey Down\nkey Down\nkeys -4\nkey Return\n"
        "dump other2\nkey Esc\n");
  plat::GotoXY(1, 1);
  gearcommon::EditOther(C(), gearcommon::EditOtherFooter::EscOrRtMouse);
  // One edit must reach both ranges: the saved one and the working one that the displays use.
  EXPECT_EQ(C().SavedGraphRange.GraphXMin, -4.0);
  EXPECT_EQ(state::Global.GraphXMin, -4.0);
  const auto Rows = ReadDump("other2");
  ASSERT_EQ(Rows.size(), 25u);
  EXPECT_NE(Rows[18].find("Hit ESC or RtMouse to exit..."), std::string::npos) << Rows[18];
}

}  // namespace
