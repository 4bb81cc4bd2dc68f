// The sheet editor: the cell table, drawing and erasing, the keys and clicks of the selection,
// the entry windows and where they open.
#include <string>

#include "platform/backend.h"
#include "toolkit/sheet.h"
#include "transfer_tempdir.h"

using namespace tk2test;

namespace {

// The sheet window: inner area from screen column 5, row 3, to column 75, row 23 (set 4:
// Fore 14 on Back 1, highlighted cells SelFore 14 on SelBack 0).
struct SheetScreen {
  windows::WindRec W;
  double Lap = 1.5;
  std::string Name = "abcdef";
  double Lead = -2.25;

  explicit SheetScreen(const std::string& script) {
    StartToolkit(script);
    sheet::SheetInit();
    windows::WindProm(W, 5, 3, 70, 20, 4);
    sheet::ClearSheet();
    sheet::AddCell(Lap, "Lap ", 2, 2, 3);       // screen column 6, row 4
    sheet::AddCell(Name, "Name ", 2, 4, -1);    // screen column 6, row 6
    sheet::AddCell(Lead, "Lead ", 50, 20, 2);   // screen column 54, row 22
  }
};

const uint8_t kNormal = Attr(14, 1), kHigh = Attr(14, 0);

TEST(Sheet, TableClearAddAndCount) {
  StartToolkit("");
  sheet::SheetInit();
  EXPECT_EQ(sheet::CellCount(), 0);
  double v[41] = {};
  std::string s;
  sheet::AddCell(s, "Text", 3, 7, -1);
  const sheet::CellRec& c = sheet::SheetCells()[0];
  EXPECT_EQ(c.TextPtr, &s);
  EXPECT_EQ(c.ValuePtr, nullptr);
  EXPECT_EQ(c.Caption, "Text");
  EXPECT_EQ(c.X, 3);
  EXPECT_EQ(c.Y, 7);
  EXPECT_EQ(c.Decimals, -1);
  EXPECT_EQ(c.XEnd, 3 + 4 + 6);
  for (int i = 1; i < 41; ++i) sheet::AddCell(v[i], "", 1, i, 2);  // one more than the table holds
  EXPECT_EQ(sheet::CellCount(), 40);
  EXPECT_EQ(sheet::SheetCells()[40].ValuePtr, nullptr);  // record 40 stays empty
  EXPECT_EQ(sheet::SheetCells()[39].ValuePtr, &v[39]);
  sheet::ClearSheet();
  EXPECT_EQ(sheet::CellCount(), 0);
  const sheet::CellRec& e = sheet::SheetCells()[5];
  EXPECT_TRUE(e.ValuePtr == nullptr && e.TextPtr == nullptr && e.Caption.empty());
  EXPECT_EQ(e.X, 1);
  EXPECT_EQ(e.Y, 1);
  EXPECT_EQ(e.Decimals, 0);
  EXPECT_EQ(e.XEnd, 1);
}

TEST(Sheet, DrawCellHighlightsCaptionAndValueTogether) {
  SheetScreen s("");
  sheet::DrawSheet();
  EXPECT_EQ(RowText(4, 6, 15), "Lap  1.500");
  EXPECT_EQ(RowText(6, 6, 18), "Name \"abcdef\"");
  EXPECT_EQ(RowText(22, 54, 64), "Lead  -2.25");
  EXPECT_EQ(AttrAt(6, 4), kNormal);
  sheet::DrawCell(0, true);
  for (int col = 6; col <= 15; ++col) EXPECT_EQ(AttrAt(col, 4), kHigh) << col;
  EXPECT_EQ(AttrAt(16, 4), kNormal);
  EXPECT_EQ(windows::AbsWhereX(), 16);  // the cursor is left after the cell's text
  EXPECT_EQ(windows::AbsWhereY(), 4);
  // A value wider than its 6 columns takes the room it needs.
  s.Lap = -12345.678;
  sheet::DrawCell(0, false);
  EXPECT_EQ(RowText(4, 6, 19), "Lap -12345.678");
}

TEST(Sheet, EraseCellBlanksTheTextAsLastDrawn) {
  SheetScreen s("");
  sheet::DrawSheet();
  sheet::EraseCell(1);  // caption 5 + string 6 + 2 quotes + 1
  EXPECT_EQ(RowText(6, 6, 19), std::string(14, ' '));
  s.Lap = 123456.0;  // drawn "Lap 123456.000"
  sheet::DrawCell(0, false);
  sheet::EraseCell(0);
  EXPECT_EQ(RowText(4, 6, 20), std::string(15, ' '));
}

TEST(Sheet, CellAtMouseSkipsTheFirstColumnAndEndsBeforeXEnd) {
  SheetScreen s("");
  const int cases[][3] = {
      {2, 2, -1}, {3, 2, 0}, {11, 2, 0}, {12, 2, -1},  // "Lap ": X 2, XEnd 12
      {3, 4, 1},  {50, 20, -1}, {51, 20, 2}, {60, 20, 2}, {61, 20, -1}, {3, 3, -1}, {0, 0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet::CellAtMouse(c[0], c[1]), c[2]) << c[0] << "," << c[1];
}

// SelectCell from cell 0: the keys (and clicks) of a script, the cell chosen and its first key.
TEST(Sheet, SelectCellKeyTable) {
  struct Case {
    std::string script;
    int cell;
    const char* first;
  };
  const std::string caption_lead = ClickAt("left", 55, 22);  // right of the first column of "Lead "
  const Case cases[] = {
      {Steps({"key Right", "key Right", "key Right", "key 7"}), 0, "7"},  // the last goes to the first
      {Steps({"key Left", "key 7"}), 2, "7"},                              // the first goes to the last
      {Steps({"key Up", "key 7"}), 2, "7"},
      {Steps({"key Backspace", "key 7"}), 2, "7"},
      {Steps({"key Down", "key 7"}), 1, "7"},
      {Steps({"key Return", "key 7"}), 1, "7"},
      {Steps({"key Space", "key 7"}), 1, "7"},
      {Steps({"key a", "key Z", "key +", "key 7"}), 0, "7"},  // other printables on a number cell
      {Steps({"key -"}), 0, "-"},
      {Steps({"key ."}), 0, "."},
      {Steps({"key Down", "key x"}), 1, "x"},  // any printable starts a string entry
      {Steps({"key Down", "key ~"}), 1, "~"},
      {Steps({"key Esc"}), -1, ""},
      // The help window takes the next key; the one after it chooses.
      {Steps({"key F1", "key 7", "key 8"}), 0, "8"},
      {Steps({"key Home", "key 7", "key 8"}), 0, "8"},
      {Steps({"key End", "key 7", "key 8"}), 0, "8"},
      {Steps({"key Tab", "key 7", "key 8"}), 0, "8"},
      // Clicks move the highlight without editing; the right button ends the sheet anywhere.
      {Steps({caption_lead, "key 7"}), 2, "7"},
      {Steps({ClickAt("left", 54, 22), "key 7"}), 0, "7"},  // the caption's first column
      {Steps({ClickAt("left", 64, 22), "key 7"}), 2, "7"},  // the last column before XEnd
      {Steps({ClickAt("left", 65, 22), "key 7"}), 0, "7"},  // XEnd itself
      {Steps({ClickAt("middle", 55, 22), "key 7"}), 2, "7"},
      {Steps({ClickAt("right", 55, 22)}), -1, ""},
      {Steps({ClickAt("right", 40, 12)}), -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SheetScreen s(c.script);
    sheet::DrawSheet();
    std::string first = "junk";
    EXPECT_EQ(sheet::SelectCell(first, 0), c.cell);
    EXPECT_EQ(first, c.first);
    windows::WindClose(s.W);
  }
}

// Characters the script cannot type: control characters and those from 127 up open the help,
// which takes the next key ("8"); the one after it ("7") chooses. Were such a character ignored
// like a letter, "8" would choose.
TEST(Sheet, ControlAndHighCharactersOpenTheHelp) {
  for (const int ch : {1, 31, 127, 128, 200, 255}) {
    SCOPED_TRACE(ch);
    SheetScreen s(Steps({"key 8", "key 7"}));
    sheet::DrawSheet();
    plat::FeedKey(static_cast<uint8_t>(ch));
    std::string first;
    EXPECT_EQ(sheet::SelectCell(first, 0), 0);
    EXPECT_EQ(first, "7");
    windows::WindClose(s.W);
  }
}

TEST(Sheet, HelpWindowText) {
  SheetScreen s(Steps({"key F1", "dump tk2_sheethelp", "key x", "key Esc"}));
  tk2test::RemoveDump("tk2_sheethelp");
  std::string first;
  EXPECT_EQ(sheet::SelectCell(first, 0), -1);
  const auto rows = DumpRows("tk2_sheethelp");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[8].find(" Help on sheet editing "), std::string::npos);
  EXPECT_NE(rows[9].find("Select cell to edit with arrows."), std::string::npos);
  EXPECT_NE(rows[10].find("Edit it by entering the new value or string."), std::string::npos);
  EXPECT_NE(rows[11].find("End edit with ESC or Right mouse."), std::string::npos);
  EXPECT_NE(rows[13].find(" Hit any key... "), std::string::npos);
  // The window was closed: the sheet shows again, cell 0 highlighted.
  EXPECT_EQ(RowText(4, 6, 15), "Lap  1.500");
}

TEST(Sheet, EditSheetStoresNewValuesAndRedrawsTheCells) {
  // 5 Return on Lap; down to Name: "x" Return; down to Lead: Escape cancels its entry.
  SheetScreen s(Steps({"key 5", "key Return", "key Down", "key x", "key Return", "key Down",
                       "key 9", "key Esc", "key Esc"}));
  sheet::EditSheet();
  EXPECT_EQ(s.Lap, 5.0);
  EXPECT_EQ(s.Name, "x");
  EXPECT_EQ(s.Lead, -2.25);
  EXPECT_EQ(RowText(4, 6, 15), "Lap  5.000");
  EXPECT_EQ(RowText(6, 6, 20), "Name \"x\"       ");  // the longer old string is gone
  EXPECT_EQ(RowText(22, 54, 64), "Lead  -2.25");
  EXPECT_EQ(AttrAt(54, 22), kHigh);  // the last highlighted cell stays highlighted
  EXPECT_EQ(AttrAt(6, 4), kNormal);
}

// The entry window opens 20 columns left of the cursor after the cell (kept within columns 2
// to 35) and two rows below it, or two rows above when that would pass row 23.
TEST(Sheet, EntryWindowPlacement) {
  SheetScreen s(Steps({"key 5", "dump tk2_entry0", "key Esc", "key Down", "key q",
                       "dump tk2_entry1", "key Esc", "key Down", "key 1", "dump tk2_entry2",
                       "key Esc", "key Esc"}));
  for (const char* d : {"tk2_entry0", "tk2_entry1", "tk2_entry2"}) tk2test::RemoveDump(d);
  sheet::EditSheet();
  // Lap: cursor at column 16, row 4: inner area from column 2, row 6.
  auto rows = DumpRows("tk2_entry0");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(tk2test::ColumnOf(rows[5], "Enter new value >  [1.500] >5"), 2);
  EXPECT_NE(rows[4].find(" Enter Data "), std::string::npos);
  // Name: cursor at column 19, row 6: column 2, row 8; "Input > [abcdef] " then the typed key.
  rows = DumpRows("tk2_entry1");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(tk2test::ColumnOf(rows[7], "Input > [abcdef] q"), 2);
  // Lead: cursor at column 65, row 22: column 35 (65 - 20 = 45 is too far right), row 20.
  rows = DumpRows("tk2_entry2");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(tk2test::ColumnOf(rows[19], "Enter new value >  [-2.25] >1"), 35) << rows[19];
}

TEST(Sheet, EmptySheetEndsAtOnce) {
  StartToolkit("");
  sheet::SheetInit();
  sheet::EditSheet();  // no input is read: the script is empty and the run goes on
  std::string first = "x";
  EXPECT_EQ(sheet::SelectCell(first, 0), -1);
  EXPECT_EQ(first, "");
}

}  // namespace
