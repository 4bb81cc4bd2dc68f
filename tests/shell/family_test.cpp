// The gear family: its sheet values, the abort question, the calculation for every family
// gear and the family menu, on the headless machine with the eccentric stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "shell/family.h"
#include "valve_events_fixture.h"

namespace {

using namespace vetest;

TEST(GearFamily, CurveCountAndGearLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int n;
  } counts[] = {{8, 8},   {2.5, 2},  {3.5, 4},  {1, 2},   {40, 16},         {16.5, 16},
                {8.49, 8}, {-3, 2},  {inf, 16}, {-inf, 2}, {std::nan(""), 2}, {1e300, 16}};
  for (const auto& c : counts) EXPECT_EQ(shell::CurveCountOf(c.value), c.n) << c.value;

  const struct {
    double value, limited;
  } gears[] = {{0.5, 0.5}, {2.0, 1.0}, {-3, -1.0}, {1.0, 1.0}, {inf, 1.0}, {-inf, -1.0},
               {std::nan(""), 0.25}};
  for (const auto& g : gears) EXPECT_EQ(shell::FamilyGearLimit(g.value, 0.25), g.limited) << g.value;

  EXPECT_EQ(shell::FamilyGear(0.1, 1.0, 1, 8), 0.1);
  EXPECT_EQ(shell::FamilyGear(0.1, 1.0, 8, 8), 1.0);
  EXPECT_NEAR(shell::FamilyGear(-0.1, -1.0, 4, 8), -0.1 - 0.9 * 3 / 7, 1e-15);
}

TEST(GearFamily, OnlyATypedQAborts) {
  const struct {
    bool isKey, ext;
    char ch;
    bool aborts;
  } answers[] = {{true, false, 'Q', true},  {true, false, 'q', true},
                 {true, true, 'Q', false},  // PgDn: scan code 81, the code of Q
                 {true, true, 'q', false},  {false, false, 'Q', false},  // a click
                 {true, false, 'x', false}, {true, false, 27, false}};
  for (const auto& a : answers)
    EXPECT_EQ(shell::AbortsFamily(a.isKey, a.ext, a.ch), a.aborts) << a.ch << a.ext;
}

TEST(GearFamily, SheetEstimateListAndMenu) {
  struct Case {
    double gear;
    std::vector<std::string> gears;  // the gear column of the list
  };
  const Case cases[] = {
      {0.4, {" 0.10", " 0.23", " 0.36", " 0.49", " 0.61", " 0.74", " 0.87", " 1.00"}},
      {-0.2, {"-0.10", "-0.23", "-0.36", "-0.49", "-0.61", "-0.74", "-0.87", "-1.00"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gear);
    StartShell(Steps({"dump fa_sheet", "key Esc", "dump fa_estimate", "key Space",
                      "dump fa_menu", "keys L", "dump fa_list", "key Return", "keys E",
                      "dump fa_events", "key Return", "keys 2", "key Return", "dump fa_ind",
                      "key Return", "keys Q"}));
    for (const char* d : {"fa_sheet", "fa_estimate", "fa_menu", "fa_list", "fa_events", "fa_ind"})
      RemoveDumps(d);
    state::Global.Gear = c.gear;
    shell::GearFamily();

    const auto sheet = DumpRows("fa_sheet");
    ASSERT_EQ(sheet.size(), 25u);
    EXPECT_EQ(RTrim(Inner(sheet, 7)), "");
    EXPECT_EQ(Inner(sheet, 8).substr(0, 19), "Minimum Gear       ");
    EXPECT_EQ(Inner(sheet, 9).substr(0, 19), "Maximum Gear       ");
    EXPECT_EQ(Inner(sheet, 10).substr(0, 19), "Number of curves   ");
    EXPECT_NE(Inner(sheet, 8).find(c.gear > 0 ? "0.1" : "-0.1"), std::string::npos);
    EXPECT_NE(Inner(sheet, 10).find('8'), std::string::npos);
    const char* notes[] = {"NOTES:", "1. Valid gear range -1.0 to 1.0,",
                           "   however avoid passing through 0.0",
                           "   because the engine won't reverse!",
                           "2. Maximum curves = 16, Minimum = 2.",
                           "3. Esc to proceed with calculation..."};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(RTrim(Inner(sheet, 12 + i)), notes[i]);

    const auto estimate = DumpRows("fa_estimate");
    ASSERT_EQ(estimate.size(), 25u);
    EXPECT_EQ(RTrim(Inner(estimate, 7)), "Estimated calculation time is   48 Sec");
    EXPECT_EQ(RTrim(Inner(estimate, 8)), "Press \"Q\" to exit or any key to proceed...");

    // SetupGear and one revolution for every family gear, first to last.
    ASSERT_EQ(Fake.GearsSetUp.size(), 8u);
    EXPECT_EQ(Fake.Revolutions, 8);
    EXPECT_EQ(Fake.GearsSetUp.front(), c.gear > 0 ? 0.1 : -0.1);
    EXPECT_EQ(Fake.GearsSetUp.back(), c.gear > 0 ? 1.0 : -1.0);

    EXPECT_EQ(RTrim(Inner(DumpRows("fa_menu"), 7)), " Ind Diag    Events    VGear    List    Quit");
    const auto list = DumpRows("fa_list");
    ASSERT_EQ(list.size(), 25u);
    EXPECT_EQ(RTrim(Inner(list, 3)), "        -----------Piston Displacements in % stroke----------");
    EXPECT_EQ(RTrim(Inner(list, 4)), "Gear    StmOn          StmOff          ExOn          ExhOff");
    EXPECT_EQ(RTrim(Inner(list, 5)), "      Top    Bot     Top    Bot     Top    Bot     Top    Bot");
    for (std::size_t k = 0; k < 8; ++k) {
      const std::string row = Inner(list, 6 + static_cast<int>(k));
      EXPECT_EQ(row.substr(0, 5), c.gears[k]);
      EXPECT_EQ(RTrim(row).size(), 5u + 8 * 7) << row;  // eight figures of width 7
    }
    // The top cut-off is later in full gear than at the first family gear.
    EXPECT_LT(std::stod(Inner(list, 6).substr(19, 7)), std::stod(Inner(list, 13).substr(19, 7)));

    // The event plot, and Ind Diag reached by 2 then Return: pictures.
    EXPECT_TRUE(std::filesystem::exists(DumpPath("fa_events", ".png")));
    EXPECT_TRUE(std::filesystem::exists(DumpPath("fa_ind", ".png")));
    EXPECT_EQ(state::Global.Gear, c.gear);
    EXPECT_EQ(plat::HeapMarkNow(), 0u);
    EXPECT_FALSE(gfx::InGraphics());
  }
}

TEST(GearFamily, AnswersToTheEstimate) {
  const struct {
    const char* answer;
    bool aborts;
  } answers[] = {{"keys Q", true}, {"keys q", true}, {"key PgDn", false}, {"keys x", false},
                 {"click left 100 60", false}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.answer);
    const bool click = std::string(a.answer).find("click") == 0;
    StartShell(a.aborts ? Steps({"key Esc", a.answer}) : Steps({"key Esc", a.answer, "keys Q"}),
               click);
    shell::GearFamily();
    EXPECT_EQ(Fake.Revolutions, a.aborts ? 0 : 8);
    EXPECT_EQ(state::Global.Gear, 0.4);
    EXPECT_EQ(plat::HeapMarkNow(), 0u);
  }
  // Family and Q again and again in one valve events menu: the blocks always go back.
  std::vector<std::string> steps;
  for (int i = 0; i < 40; ++i) {
    steps.push_back("keys F");
    steps.push_back("key Esc");
    steps.push_back("keys Q");
  }
  std::string script = "wait 100\n";
  for (const auto& s : steps) script += s + "\nwait 20\n";
  StartShell(script + "keys Q\n");
  shell::ValveEventsMenu();
  EXPECT_EQ(Fake.Revolutions, 0);
  EXPECT_EQ(plat::HeapMarkNow(), 0u);
}

TEST(GearFamily, ImproperGearsAreNotIndexed) {
  // The valve of the two smallest family gears never opens the steam ports: their events
  // include steps that were not found. The last gear is fine.
  StartShell(Steps({"key Esc", "key Space", "keys L", "dump fa_improper", "key Return", "keys E",
                    "dump fa_improper_events", "key Return", "keys I", "key Return", "keys Q"}));
  RemoveDumps("fa_improper");
  Fake.ShortTravelBelow = 0.3;
  shell::GearFamily();
  const auto list = DumpRows("fa_improper");
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(RTrim(Inner(list, 6)), " 0.10");
  EXPECT_EQ(RTrim(Inner(list, 7)), " 0.23");
  for (int row = 8; row <= 13; ++row) EXPECT_EQ(RTrim(Inner(list, row)).size(), 5u + 8 * 7);
  EXPECT_TRUE(std::filesystem::exists(DumpPath("fa_improper_events", ".png")));

  // The table row of a gear whose events are improper only because its sweep failed.
  shell::StepArray percent{};
  shell::EventRecord e;
  e.TopStmOn = e.TopStmOff = e.BotStmOn = e.BotStmOff = 3;
  e.TopExhOn = e.TopExhOff = e.BotExhOn = e.BotExhOff = 4;
  percent[3] = 20;
  percent[4] = 90;
  EXPECT_EQ(shell::FamilyListRow(0.5, e, percent, 60),
            " 0.50   20.0   80.0   20.0   80.0   90.0   10.0   90.0   10.0");
  e.Improper = true;
  EXPECT_EQ(shell::FamilyListRow(0.5, e, percent, 60), " 0.50" + std::string(56, ' '));
}

}  // namespace

namespace {

using namespace vetest;

// Pixels of the event curves' pens (2 to 5) in a page rectangle.
int CurvePixels(double x1, double y1, double x2, double y2) {
  int n = 0;
  for (int pen = 2; pen <= 5; ++pen) n += CountInPage(x1, y1, x2, y2, pen);
  return n;
}

TEST(GearFamily, PlotsOfAFamilyWithAndWithoutImproperGears) {
  // Defaults with Gear 0.4: gears 0.1 to 1.0. With the short travel below 0.3 the first two
  // gears have improper events: their points are left out of the event plot, and their
  // indicator diagrams say so.
  for (const double shortBelow : {-1.0, 0.3}) {
    SCOPED_TRACE(shortBelow);
    const bool improper = shortBelow > 0;
    StartShell(Steps({"key Esc", "key Space", "keys E", "key Return", "keys Q"}));
    Fake.ShortTravelBelow = shortBelow;
    shell::GearFamily();
    // The event plot: frame page (10, 6) to (100, 86), gear 0.1 on the bottom edge and 1.0 on
    // the top edge; gear 0.3 lies at page y 23.8, gear 0.357 at 28.8.
    EXPECT_EQ(CurvePixels(10.5, 6.5, 99.5, 22) > 0, !improper);
    EXPECT_GT(CurvePixels(10.5, 30, 99.5, 85.5), 100);
    // Every curve reaches the top edge (gear n), where its label is written above the frame.
    EXPECT_GT(CurvePixels(10.5, 84, 99.5, 85.9), 8);
    EXPECT_GT(CurvePixels(10, 86.5, 100, 100), 50);

    StartShell(Steps({"key Esc", "key Space", "keys I", "key Return", "keys Q"}));
    Fake.ShortTravelBelow = shortBelow;
    shell::GearFamily();
    EXPECT_GT(CountInPage(40, 95, 75, 97.5), 20);  // "Gear range  0.1 to  1.0"
    EXPECT_EQ(CountInPage(0, 90, 14, 92.5) > 0, improper);  // "Meaningless indicator ..."
    EXPECT_GT(CountInPage(15, 12, 75, 80, 2), 300);  // the pressure curves, pen 2
    EXPECT_EQ(state::Global.Gear, 0.4);
    EXPECT_EQ(plat::HeapMarkNow(), 0u);
  }
}

}  // namespace
