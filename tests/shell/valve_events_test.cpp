// The valve events menu, the single-gear menu and the two plots, driven on the headless
// machine with the eccentric stand-in model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/valve_events_menu.h"
#include "valve_events_fixture.h"

namespace {

using namespace vetest;

struct Revolution {
  shell::StepArray Angles{}, Percent{}, Disps{}, Top{}, Bot{};
  shell::EventRecord Events;
  int N = 0;
  void Calc() { N = shell::CalcGearRevolution(Angles, Percent, Disps, Top, Bot, Events); }
};

TEST(ValveEventsMenu, SingleGearRoad) {
  StartShell(Steps({"keys S", "dump ve_single", "keys I", "dump ve_ind", "key Return",
                    "dump ve_back", "key Return", "dump ve_valve", "key Return", "keys 1",
                    "dump ve_list1", "key Return", "keys Q", "dump ve_menu", "keys Q"}));
  for (const char* d : {"ve_single", "ve_ind", "ve_back", "ve_valve", "ve_list1", "ve_menu"})
    RemoveDumps(d);
  const std::vector<uint8_t> before(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
  shell::ValveEventsMenu();

  // The estimate stood two rows below the menu bar while the revolution was solved.
  ASSERT_EQ(Fake.Revolutions, 1);
  EXPECT_EQ(Fake.Row7[0].substr(4, 36), "      Estimated time   6.0 Sec      ");
  EXPECT_NE(Fake.Row6[0].find(" Calculating.. "), std::string::npos) << Fake.Row6[0];

  const auto single = DumpRows("ve_single");
  ASSERT_GE(single.size(), 7u);
  EXPECT_EQ(RTrim(Inner(single, 5)), " Single    Family    Quit");
  EXPECT_EQ(RTrim(Inner(single, 7)), " Ind Diag    VMotion    VGear    List1    List2    Quit");
  // Ind Diag is a picture; Return then runs the highlighted item, which is now V Motion.
  EXPECT_TRUE(std::filesystem::exists(DumpPath("ve_ind", ".png")));
  EXPECT_FALSE(std::filesystem::exists(DumpPath("ve_back", ".png")));
  EXPECT_EQ(DumpRows("ve_back"), single);  // the text screen is back as it was
  EXPECT_TRUE(std::filesystem::exists(DumpPath("ve_valve", ".png")));
  const auto list = DumpRows("ve_list1");
  ASSERT_GE(list.size(), 3u);
  EXPECT_NE(list[1].find(" Summary Event Listing "), std::string::npos) << list[1];
  EXPECT_NE(list[2].find("Valve Displacements :"), std::string::npos) << list[2];
  // Quit in the single-gear menu returns to the valve events menu.
  const auto menu = DumpRows("ve_menu");
  ASSERT_GE(menu.size(), 7u);
  EXPECT_EQ(RTrim(Inner(menu, 5)), " Single    Family    Quit");
  EXPECT_EQ(Inner(menu, 7), "");

  EXPECT_FALSE(gfx::InGraphics());
  const std::vector<uint8_t> after(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
  EXPECT_EQ(before, after);
  EXPECT_EQ(plat::HeapMarkNow(), 0u);
}

TEST(ValveEventsMenu, StandInGivesSensibleEvents) {
  StartShell("");
  Revolution R;
  R.Calc();
  ASSERT_EQ(R.N, 60);
  EXPECT_FALSE(R.Events.Improper);
  EXPECT_FALSE(shell::ValveEvents.EventsImproper);
  const auto& E = R.Events;
  // Admission starts just before the top dead centre (lead) and cuts off in mid-stroke.
  EXPECT_GE(E.TopStmOn, 55);
  EXPECT_GT(R.Percent[E.TopStmOff], 30);
  EXPECT_LT(R.Percent[E.TopStmOff], 80);
  EXPECT_GT(R.Percent[E.TopExhOn], R.Percent[E.TopStmOff]);
  EXPECT_GT(R.Top[10], R.Top[40]);
}

TEST(ValveEventsMenu, FailedOrShortSweepIsImproper) {
  struct Case {
    const char* what;
    double failBelow, shortBelow;
    bool improper;
  };
  for (const Case c : {Case{"good", -1, -1, false}, Case{"solutions failed", 1, -1, true},
                       Case{"valve never opens", -1, 1, true}}) {
    SCOPED_TRACE(c.what);
    StartShell("");
    Fake.FailBelow = c.failBelow;
    Fake.ShortTravelBelow = c.shortBelow;
    Revolution R;
    R.Calc();
    EXPECT_EQ(R.Events.Improper, c.improper);
    EXPECT_EQ(shell::ValveEvents.EventsImproper, c.improper);
    if (c.improper) {
      EXPECT_EQ(R.Top[10], 0.0);
    }
  }
}

TEST(ValveEventsMenu, PlotWaitKeys) {
  struct Case {
    bool isKey;
    int ch;
    bool ends;
  };
  const Case cases[] = {{true, 13, true},  {true, 27, true},  {true, ' ', true},
                        {true, '~', true}, {true, 'q', true}, {true, 72, true},  // Up's scan code
                        {true, 127, false}, {true, 132, false},  // Ctrl+PgUp
                        {true, 9, false},   {true, 0, false},   {false, 1, true}};
  for (const Case c : cases)
    EXPECT_EQ(shell::EndsPlotWait(c.isKey, static_cast<char>(c.ch)), c.ends) << c.ch;
  // In a plot: Tab and Ctrl+PgUp do not end the wait, Right does.
  StartShell("wait 100\nkey Tab\nkey Ctrl+PgUp\nwait 100\ndump ve_wait\nkey Right\n");
  RemoveDumps("ve_wait");
  Revolution R;
  R.Calc();
  shell::PlotValvePosition(R.Percent, R.Disps, R.Events, R.N);
  EXPECT_TRUE(std::filesystem::exists(DumpPath("ve_wait", ".png")));
  EXPECT_FALSE(gfx::InGraphics());
}

TEST(IndicatorDiagram, CurvesTextsAndClamping) {
  StartShell("");
  Revolution R;
  R.Calc();
  glib4::OpenGraphics();
  shell::PlotIndicatorDiagram(R.Percent, R.Top, R.Bot, R.Events, R.N, false, true);
  const std::string png = std::string(VALVEGEAR_BUILD_DIR) + "/shell_indicator_diagram.png";
  EXPECT_TRUE(gfx::WriteVisiblePagePNG(png.c_str()));
  // Both curves in pen 2, each inside its own frame.
  EXPECT_GT(CountInPage(15, 12, 75, 80, 2), 150);
  EXPECT_GT(CountInPage(75.5, 12, 135, 80, 2), 150);
  EXPECT_EQ(CountInPage(0, 0, 14, 100, 2), 0);
  // The gear and admission texts, no "Meaningless" text at the left edge.
  EXPECT_GT(CountInPage(15, 95, 45, 97.5), 20);
  EXPECT_GT(CountInPage(15, 90, 60, 92.5), 20);
  EXPECT_GT(CountInPage(15, 85, 60, 87.5), 20);
  EXPECT_EQ(CountInPage(0, 90, 14, 92.5), 0);
  glib4::CloseGraphics();

  // Pressures above the plot range, also at step 0, are drawn flat along the top of the
  // frame; the caller's pressures are not changed.
  for (int i : {0, 18, 19, 20, 21, 22, R.N}) R.Top[i] = 10 * R.Events.MaxPlotPressure;
  R.Bot[5] = -50;
  glib4::OpenGraphics();
  shell::PlotIndicatorDiagram(R.Percent, R.Top, R.Bot, R.Events, R.N, false, false);
  // (SetFrame would draw the frame again: the left frame's pixels are worked out here.)
  uint16_t x18 = 0, x22 = 0, top = 0, y = 0;
  glib4::PageToScreen(15 + 0.6 * R.Percent[18], 80, x18, top);
  glib4::PageToScreen(15 + 0.6 * R.Percent[22], 80, x22, y);
  ASSERT_GT(x22, x18 + 10);
  EXPECT_GE(CountPixels(x18 + 2, top - 1, x22 - 2, top + 1, 2), x22 - x18 - 4);
  EXPECT_EQ(CountPixels(x18 + 2, 0, x22 - 2, top - 2, 2), 0);  // nothing above the frame
  EXPECT_EQ(R.Top[0], 10 * R.Events.MaxPlotPressure);
  EXPECT_EQ(R.Bot[5], -50);
  EXPECT_EQ(CountInPage(15, 95, 45, 97.5), 0);  // ShowText false
  glib4::CloseGraphics();

  // Improper events: the curves lie on the zero line and the warning replaces the figures.
  StartShell("");
  Fake.ShortTravelBelow = 1;
  R.Calc();
  ASSERT_TRUE(R.Events.Improper);
  glib4::OpenGraphics();
  shell::PlotIndicatorDiagram(R.Percent, R.Top, R.Bot, R.Events, R.N, false, true);
  EXPECT_GT(CountInPage(0, 90, 120, 92.5), 100);
  EXPECT_EQ(CountInPage(15, 95, 45, 97.5), 0);
  EXPECT_EQ(CountInPage(15, 14, 75, 80, 2), 0);  // nothing above the zero line
  glib4::CloseGraphics();
}

}  // namespace
