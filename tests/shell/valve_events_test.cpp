// The valve events menu, the single-gear menu and the two plots, driven on the headless
// machine with the eccentric stand-in model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/plots.h"
#include "shell/sweep.h"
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

TEST(ValvePositionPlot, HalvesOfAnOddRevolutionAndTheTexts) {
  // 61 steps: the left frame shows steps 0 to 30 (piston 0 to 100 %), the right frame steps 30
  // to 61 with the piston read from 100 at its left edge. The valve rests at 0.25 except for
  // a jump to 1.75 at step 31 (piston 96.8 %), which belongs to the right frame only.
  shell::StepArray Percent{}, Disps{};
  const int N = 61;
  for (int i = 0; i <= N; ++i) {
    Percent[i] = i <= 30 ? 100.0 * i / 30 : 100.0 * (N - i) / 31;
    Disps[i] = 0.25;
  }
  Disps[31] = 1.75;
  shell::EventRecord E;
  E.PortSpacing = 3.0;  // ports at +-1.5 and +-2: world y -4 to 4
  E.PortWidth = 0.5;
  E.BobbinSpacing = 2.0;  // bobbin edges 1 and 2.1 either side of the valve: 3.85 at the jump
  E.BobbinWidth = 1.1;
  E.TopStmOn = 0;
  E.TopStmOff = 20;  // admission 66.7 % at both ends
  E.BotStmOn = 30;
  E.BotStmOff = 51;
  E.TopExhOn = E.TopExhOff = E.BotExhOn = E.BotExhOff = 10;
  struct Case {
    bool improper;
    int texts;  // lit pixels expected in each text row: some, or none
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.improper);
    StartShell("wait 100\nkey Return\n");
    E.Improper = c.improper;
    shell::PlotValvePosition(Percent, Disps, E, N);
    EXPECT_FALSE(gfx::InGraphics());
    // The picture stays on the page after the plot: world y 3.1 to 3.5 is page 74.35 to 77.75;
    // piston 90 to 99.5 % is page 69 to 74.7 on the left, 75.3 to 81 on the right.
    EXPECT_EQ(CountInPage(69, 74.5, 74.5, 77.5), 0);
    EXPECT_GT(CountInPage(75.5, 74.5, 81, 77.5), 4);
    // The four bobbin edges at rest cross both frames at mid-travel (clear of the grid and
    // the port edges).
    for (const double y : {1.25, -0.75, 2.35, -1.85}) {
      EXPECT_GT(CountInPage(40, 46 + 8.5 * y - 0.4, 50, 46 + 8.5 * y + 0.4), 10) << y;
      EXPECT_GT(CountInPage(100, 46 + 8.5 * y - 0.4, 110, 46 + 8.5 * y + 0.4), 10) << y;
    }
    // "Gear", "Top port admission", "Bot port admission" only while the events are proper.
    for (const double y : {95.0, 90.0, 85.0})
      EXPECT_EQ(CountInPage(15, y, 60, y + 2.5) > 20, c.texts > 0) << y;
  }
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
