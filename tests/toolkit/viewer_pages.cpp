// The text viewer: pages of 18 lines, chapter marks and the jump rules, reading on, long lines
// and DOS text.
#include <regex>
#include <string>
#include <vector>

#include "toolkit/viewer.h"
#include "transfer_tempdir.h"

using namespace tk2test;

namespace {

// 40 lines "line 1" to "line 40"; marks (B). on line 18, (C). on line 19, (D). on the last
// line, (e). (a small letter) on line 5. Pages of 18: 1-18, 19-36, 37-40.
std::string Manual() {
  std::string text;
  for (int n = 1; n <= 40; ++n) {
    text += "line " + std::to_string(n);
    if (n == 5) text += " see (e). here";
    if (n == 18) text += " chapter (B). starts";
    if (n == 19) text += " (C).";
    if (n == 40) text += " last (D).";
    text += "\r\n";
  }
  return text;
}

class Viewer : public InTempDir {
 protected:
  // Runs the viewer on `file` in a window whose inner area is columns 2 to 78, rows 2 to 21;
  // before each step and at the end the screen is dumped. Returns the first line shown by each
  // dump ("" for an empty page).
  std::vector<std::string> Run(const std::string& file, int lines, std::vector<std::string> steps) {
    std::string script = "wait 100\ndump tk2_view0\nwait 10\n";
    for (std::size_t i = 0; i < steps.size(); ++i)
      script += steps[i] + "\nwait 10\ndump tk2_view" + std::to_string(i + 1) + "\nwait 10\n";
    script += "key Esc\n";
    for (std::size_t i = 0; i <= steps.size(); ++i) RemoveDump("tk2_view" + std::to_string(i));
    StartToolkit(script);
    windows::WindRec W;
    windows::WindProm(W, 2, 2, 76, 19, 0);
    viewer::ViewText(file, lines);
    // the window is left cleared
    for (int row = 2; row <= 21; ++row) EXPECT_EQ(RowText(row, 2, 78), std::string(77, ' ')) << row;
    windows::WindClose(W);
    std::vector<std::string> firsts;
    for (std::size_t i = 0; i <= steps.size(); ++i) {
      const auto rows = DumpRows("tk2_view" + std::to_string(i));
      if (rows.size() != 25) {
        firsts.push_back("<no dump>");
        continue;
      }
      std::smatch m;
      firsts.push_back(std::regex_search(rows[1], m, std::regex("line [0-9]+")) ? m.str() : "");
    }
    return firsts;
  }
};

TEST_F(Viewer, PagingKeys) {
  WriteFile("manual.txt", Manual());
  const auto firsts = Run("manual.txt", 18,
                          {"key PgUp", "key Up", "key PgDn", "key Down", "key PgDn", "key Down",
                           "key Return", "key Return", "key PgUp", "key PgUp", "key Home",
                           "key Return", "key F5"});
  const std::vector<std::string> want = {
      "line 1",  "line 1", "line 1", "line 19", "line 37", "line 37", "line 37", "",
      "",        "",       "line 37", "line 1", "line 19", "line 19"};
  EXPECT_EQ(firsts, want);
}

TEST_F(Viewer, ChapterJumpsAndTheirFollowingPages) {
  WriteFile("manual.txt", Manual());
  const auto firsts = Run("manual.txt", 18,
                          {"key c", "key PgDn", "key b", "key C", "key Return", "key Return",
                           "key d", "key e", "key E", "key 7", "key D", "key x", "key C",
                           "key PgUp", "key ?"});
  const std::vector<std::string> want = {
      "line 1",                       // the first page at once
      "line 19", "line 37",           // (C). on line 19: page 1, then the page after it
      "line 1",  "line 19",           // (B). on line 18 is on page 0
      "line 37", "",                  // Return after a jump reads the following pages
      "line 37",                      // (D). on the last line is found
      "line 1",  "line 1",  "line 1", // (e). is never found; no (E). nor (7).: page 0
      "line 37", "line 1",  "line 19", "line 1", "line 1"};
  EXPECT_EQ(firsts, want);
}

TEST_F(Viewer, PageHoldsItsOwnEighteenLines) {
  WriteFile("manual.txt", Manual());
  Run("manual.txt", 18, {"key PgDn", "key c", "key Home"});
  for (const char* dump : {"tk2_view0", "tk2_view3"}) {
    const auto rows = DumpRows(dump);
    ASSERT_EQ(rows.size(), 25u);
    for (int n = 1; n <= 18; ++n) EXPECT_NE(rows[static_cast<std::size_t>(n)].find("line " + std::to_string(n) + (n < 10 ? " " : "")), std::string::npos) << dump << " " << n;
    EXPECT_EQ(rows[19].find("line"), std::string::npos) << dump;
  }
  for (const char* dump : {"tk2_view1", "tk2_view2"}) {
    const auto rows = DumpRows(dump);
    ASSERT_EQ(rows.size(), 25u);
    for (int n = 19; n <= 36; ++n) EXPECT_NE(rows[static_cast<std::size_t>(n - 18)].find("line " + std::to_string(n)), std::string::npos) << dump << " " << n;
  }
}

TEST_F(Viewer, MouseTurnsOnAndEnds) {
  WriteFile("manual.txt", Manual());
  // a left click is Return, a middle click is ignored, a right click ends the viewer
  StartToolkit(Steps({ClickAt("left", 10, 10), ClickAt("middle", 10, 10), "dump tk2_viewm",
                      ClickAt("right", 10, 10)}));
  RemoveDump("tk2_viewm");
  windows::WindRec W;
  windows::WindProm(W, 2, 2, 76, 19, 0);
  viewer::ViewText("manual.txt", 18);
  windows::WindClose(W);
  const auto rows = DumpRows("tk2_viewm");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[1].find("line 19"), std::string::npos) << rows[1];
}

// DOS text: CR LF line ends, a line of 300 characters of which 255 are kept, and ^Z ending the
// file before the bytes that follow it. Pages of 2 lines.
TEST_F(Viewer, DosTextLongLinesAndEndOfFileMark) {
  WriteFile("dos.txt", "one\r\ntwo\r\n" + std::string(255, 'x') + std::string(45, 'y') +
                           "\r\nfour\nfive\r\x1Agarbage\r\nmore\r\n");
  const auto firsts = Run("dos.txt", 2, {"key PgDn", "key PgDn", "key PgDn", "key Return"});
  (void)firsts;
  auto rows = DumpRows("tk2_view0");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[1], "║one" + std::string(74, ' ') + "║ ");
  EXPECT_NE(rows[2].find("two "), std::string::npos);
  // page 1: the long line cut to 255 characters (77 a row), then "four"
  rows = DumpRows("tk2_view1");
  ASSERT_EQ(rows.size(), 25u);
  std::string all;
  for (int r = 1; r <= 5; ++r) all += rows[static_cast<std::size_t>(r)];
  EXPECT_EQ(std::count(all.begin(), all.end(), 'x'), 255);
  EXPECT_EQ(std::count(all.begin(), all.end(), 'y'), 0);
  EXPECT_NE(rows[5].find("four"), std::string::npos);
  // page 2: "five" and nothing after the ^Z; PgDn stays on the last page
  for (const char* d : {"tk2_view2", "tk2_view3"}) {
    rows = DumpRows(d);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_NE(rows[1].find("five "), std::string::npos) << d;
    const std::string text = DumpText(d);
    EXPECT_EQ(text.find("garbage"), std::string::npos) << d;
    EXPECT_EQ(text.find("more"), std::string::npos) << d;
  }
  // Return goes on past the end: an empty page
  EXPECT_EQ(DumpText("tk2_view4").find("five"), std::string::npos);
}

TEST_F(Viewer, MissingFileLeavesTheWindowClearedAtOnce) {
  StartToolkit("");
  windows::WindRec W;
  windows::WindProm(W, 2, 2, 76, 19, 0);
  plat::Write("old text");
  viewer::ViewText("nosuchmanual.txt", 18);  // reads no input
  EXPECT_EQ(RowText(2, 2, 9), std::string(8, ' '));
  windows::WindClose(W);
}

}  // namespace
