// The two event listings on the headless text screen, from hand-made step arrays.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "shell/listings.h"
#include "valve_events_fixture.h"

namespace {

using namespace vetest;

std::string S(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Step i: crank angle 6i degrees (for N = 60), piston 100 i / N per cent, valve (i - 30) / 100,
// the last step 1.0; two events at step 40. Improper: one event not found as well.
struct Listing {
  shell::StepArray Angles{}, Percent{}, Disps{};
  shell::EventRecord E;
  int N;
  explicit Listing(int n, bool improper = false) : N(n) {
    for (int i = 0; i <= N; ++i) {
      Angles[i] = 2 * std::numbers::pi * i / 60;
      Percent[i] = 100.0 * i / N;
      Disps[i] = (i - 30) / 100.0;
    }
    Disps[N] = 1.0;
    E.TopStmDisp = -0.5;
    E.BotStmDisp = 0.5;
    E.TopExhDisp = 0.1;
    E.BotExhDisp = -0.1;
    E.TopStmOn = 5;
    E.TopStmOff = 20;
    E.BotStmOn = 30;
    E.BotStmOff = improper ? shell::kNoEvent : std::int16_t{45};
    E.TopExhOn = 40;
    E.TopExhOff = 40;
    E.BotExhOn = 0;
    E.BotExhOff = static_cast<std::int16_t>(N);
    E.Improper = improper;
  }
};

TEST(EventListings, SummaryRows) {
  StartShell("wait 100\ndump li_sum\nkey Return\n");
  RemoveDumps("li_sum");
  Listing L(60);
  shell::SummaryEventListing(L.E, L.Angles, L.Percent, L.Disps, L.N);
  const auto rows = DumpRows("li_sum");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[1].find(" Summary Event Listing "), std::string::npos);
  EXPECT_NE(rows[24].find(" Key... "), std::string::npos);
  const std::vector<std::string> expected = {
      "Valve Displacements :",
      "                    Steam on/off        Exhaust on/off",
      "Top end" + S(15) + "-0.500" + S(15) + "0.100",
      "Bottom end" + S(13) + "0.500" + S(14) + "-0.100",
      "",
      "Valve events :",
      "Event     %PistDispl          CrankAngle          ValveDisp",
      "Top End",
      "Steam on" + S(10) + "8" + S(18) + "30" + S(15) + "-0.250",
      "Steam off" + S(8) + "33" + S(17) + "120" + S(15) + "-0.100",
      "Exhaust on" + S(7) + "67" + S(17) + "240" + S(16) + "0.100",
      "Exhaust off" + S(6) + "67" + S(17) + "240" + S(16) + "0.100",
      "Bottom End",
      "Steam on" + S(9) + "50" + S(17) + "180" + S(16) + "0.000",
      "Steam off" + S(8) + "75" + S(17) + "270" + S(16) + "0.150",
      "Exhaust on" + S(8) + "0" + S(19) + "0" + S(15) + "-0.300",
      "Exhaust off" + S(5) + "100" + S(17) + "360" + S(16) + "1.000",
  };
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(RTrim(Inner(rows, static_cast<int>(i) + 3)), expected[i]) << "row " << i + 3;
  EXPECT_EQ(RTrim(Inner(rows, 20)), "");
  // A step outside the sweep has no figures.
  EXPECT_EQ(shell::SummaryEventLine("Steam on   ", 61, L.Angles, L.Percent, L.Disps, 60),
            "Steam on   ");
}

// A sweep with failed steps finds its events in the last good valve positions, and a step
// count that is no sweep has none: the summary shows no figures, the event rows' place says
// so. The detailed listing says so in its title row.
TEST(EventListings, ImproperEventsShowNoFigures) {
  const struct {
    const char* name;
    bool improper;
    int failed_steps;
    int listed_n;  // the N the listings are given
  } cases[] = {{"steps failed", true, 3, 60}, {"no sweep", false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartShell("wait 100\ndump li_bad\nkey Return\nwait 100\ndump li_badlist\nkey Return\n"
               "wait 100\nkey Return\nwait 100\nkey Return\nwait 100\nkey Return\n");
    RemoveDumps("li_bad");
    RemoveDumps("li_badlist");
    Listing L(60, c.improper);
    L.E.FailedSteps = static_cast<std::int16_t>(c.failed_steps);
    shell::SummaryEventListing(L.E, L.Angles, L.Percent, L.Disps, c.listed_n);
    const auto rows = DumpRows("li_bad");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(RTrim(Inner(rows, 4)), "                    Steam on/off        Exhaust on/off");
    EXPECT_EQ(RTrim(Inner(rows, 9)), "Event     %PistDispl          CrankAngle          ValveDisp");
    EXPECT_EQ(RTrim(Inner(rows, 10)), "Valve events are improper.");
    for (int row = 11; row <= 24; ++row) EXPECT_EQ(RTrim(Inner(rows, row)), "") << row;
    shell::DetailedListing(L.E, L.Angles, L.Percent, L.Disps, c.listed_n);
    const auto list = DumpRows("li_badlist");
    ASSERT_EQ(list.size(), 25u);
    EXPECT_NE(list[0].find(" Detailed Listing - Valve events are improper. "), std::string::npos)
        << list[0];
    EXPECT_EQ(RTrim(Inner(list, 3)), "Step   Crankangle       %PistDispl        Valvedisp");
  }
  // Usable events keep the plain title.
  StartShell("wait 100\ndump li_goodlist\nkey Return\nwait 100\nkey Return\nwait 100\n"
             "key Return\nwait 100\nkey Return\n");
  RemoveDumps("li_goodlist");
  Listing L(60);
  shell::DetailedListing(L.E, L.Angles, L.Percent, L.Disps, L.N);
  const auto list = DumpRows("li_goodlist");
  ASSERT_EQ(list.size(), 25u);
  EXPECT_NE(list[0].find(" Detailed Listing "), std::string::npos) << list[0];
  EXPECT_EQ(list[0].find("improper"), std::string::npos) << list[0];
}

// A sweep that solved every step but did not find an event: the events found are listed as
// usual, the one not found (or past the sweep) has no figures, and the rows under them say
// that the events are improper.
TEST(EventListings, EventsNotFoundInASolvedSweepLeaveTheirFiguresBlank) {
  const struct {
    const char* name;
    bool improper;
    int listed_n;
    int blank_row;  // the row of the event without figures
  } cases[] = {{"not found", true, 60, 17}, {"past the sweep", false, 50, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartShell("wait 100\ndump li_part\nkey Return\n");
    RemoveDumps("li_part");
    Listing L(60, c.improper);
    shell::SummaryEventListing(L.E, L.Angles, L.Percent, L.Disps, c.listed_n);
    const auto rows = DumpRows("li_part");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(RTrim(Inner(rows, 10)), "Top End");
    EXPECT_EQ(RTrim(Inner(rows, 11)), "Steam on" + S(10) + "8" + S(18) + "30" + S(15) + "-0.250");
    EXPECT_EQ(RTrim(Inner(rows, 15)), "Bottom End");
    for (int row = 11; row <= 19; ++row) {
      if (row == 15) continue;
      const std::string r = RTrim(Inner(rows, row));
      if (row == c.blank_row)
        EXPECT_TRUE(r == "Steam off" || r == "Exhaust off") << r;
      else
        EXPECT_GT(r.size(), 40u) << row << ": " << r;
    }
    EXPECT_EQ(RTrim(Inner(rows, 20)), "Valve events are improper.");
    for (int row = 21; row <= 24; ++row) EXPECT_EQ(RTrim(Inner(rows, row)), "") << row;
  }
}

TEST(EventListings, StepsThatCouldNotBeSolvedShowNoFigures) {
  StartShell("wait 100\ndump li_unsolved\nkey Return\nwait 100\nkey Return\nwait 100\n"
             "key Return\nwait 100\nkey Return\n");
  RemoveDumps("li_unsolved");
  Listing L(60, true);
  L.E.FailedSteps = 2;
  L.E.Unsolved[3] = L.E.Unsolved[5] = true;  // step 5 carries the top steam on event
  shell::DetailedListing(L.E, L.Angles, L.Percent, L.Disps, L.N);
  const auto rows = DumpRows("li_unsolved");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(RTrim(Inner(rows, 6)), "   2" + S(9) + "12" + S(14) + "3" + S(10) + "-0.280");
  EXPECT_EQ(RTrim(Inner(rows, 7)), "   3" + S(9) + "18" + S(10) + "not solved");
  EXPECT_EQ(RTrim(Inner(rows, 8)), "   4" + S(9) + "24" + S(14) + "7" + S(10) + "-0.260");
  EXPECT_EQ(RTrim(Inner(rows, 9)), "   5" + S(9) + "30" + S(10) + "not solved top stm on");
}

TEST(EventListings, DetailedPages) {
  struct Case {
    int N;
    int pages;
    const char* lastPageFirst;  // the first row under the headers on the last page
    int closingRow;             // screen row of the closing line
  };
  const std::string closing60 = "Valve motion min, mean, max=  -0.300   0.350   1.000";
  for (const Case c : {Case{60, 4, "  57", 8}, Case{94, 6, "Valve motion", 4}}) {
    SCOPED_TRACE(c.N);
    std::string script = "wait 100\n";
    for (int p = 1; p <= c.pages; ++p)
      script += "dump li_page" + std::to_string(p) + "\nkey Return\nwait 100\n";
    StartShell(script);
    for (int p = 1; p <= c.pages + 1; ++p) RemoveDumps("li_page" + std::to_string(p));
    Listing L(c.N, true);  // with an event not found
    shell::DetailedListing(L.E, L.Angles, L.Percent, L.Disps, L.N);

    std::vector<std::vector<std::string>> pages;
    for (int p = 1; p <= c.pages; ++p) pages.push_back(DumpRows("li_page" + std::to_string(p)));
    ASSERT_EQ(pages.back().size(), 25u);
    for (const auto& page : pages) {
      ASSERT_EQ(page.size(), 25u);
      EXPECT_EQ(RTrim(Inner(page, 2)),
                "Top stm   -0.500 Top exh    0.100 Bot stm    0.500 Bot exh   -0.100");
      EXPECT_EQ(RTrim(Inner(page, 3)), "Step   Crankangle       %PistDispl        Valvedisp");
      for (int row = 4; row <= 23; ++row)  // the event not found is tagged nowhere
        EXPECT_EQ(page[static_cast<std::size_t>(row - 1)].find("bot stm off"), std::string::npos);
    }
    // 19 step rows to a page.
    EXPECT_EQ(RTrim(Inner(pages[0], 4)), "   0" + S(10) + "0" + S(14) + "0" + S(10) + "-0.300 bot exh on");
    EXPECT_EQ(Inner(pages[0], 22).substr(0, 4), "  18");
    EXPECT_EQ(Inner(pages[1], 4).substr(0, 4), "  19");
    EXPECT_EQ(Inner(pages.back(), 4).substr(0, std::string(c.lastPageFirst).size()),
              c.lastPageFirst);
    EXPECT_EQ(RTrim(Inner(pages.back(), c.closingRow)).substr(0, 28),
              "Valve motion min, mean, max=");
    EXPECT_EQ(RTrim(Inner(pages.back(), c.closingRow + 1)), "");
    if (c.N == 60) {
      // Two events at one step follow each other in the fixed order; the midpoint of the
      // travel, not the average of the steps.
      EXPECT_EQ(RTrim(Inner(pages[2], 6)), "  40" + S(8) + "240" + S(13) + "67" + S(11) +
                                               "0.100 top exh on top exh off");
      EXPECT_EQ(RTrim(Inner(pages[3], 7)), "  60" + S(8) + "360" + S(12) + "100" + S(11) +
                                               "1.000 bot exh off");
      EXPECT_EQ(RTrim(Inner(pages[3], 8)), closing60);
    } else {
      EXPECT_EQ(Inner(pages[4], 22).substr(0, 4), "  94");
    }
  }
}

}  // namespace
