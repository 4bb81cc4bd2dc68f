// The menu bar: item strings, drawing, keys, hot letters and clicks.
#include "toolkit_fixture.h"

using namespace tktest;
using menu::MenuRec;

namespace {

const std::string kItems = " ^Save | ^Restore | ^Erase | ^Help |^Quit ";
const int kItemStart[] = {0, 1, 9, 20, 29, 37};  // window column of each item's first character

TEST(Menu, ItemStringLookups) {
  MenuRec m;
  menu::MakeMenu(m, kItems);
  EXPECT_EQ(m.Count, 5);
  EXPECT_EQ(m.Selected, 1);
  const char* texts[] = {"", " ^Save ", " ^Restore ", " ^Erase ", " ^Help ", "^Quit"};
  const char hot[] = {0, 'S', 'R', 'E', 'H', 'Q'};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(menu::ItemText(m, n), texts[n]) << n;
    EXPECT_EQ(menu::HotKeyOfItem(m, n), hot[n]) << n;
    EXPECT_EQ(menu::ItemOfHotKey(m, hot[n]), n) << n;
  }
  EXPECT_EQ(menu::HotKeyOfItem(m, 6), 27);
  EXPECT_EQ(menu::ItemOfHotKey(m, 'Z'), 0);
  EXPECT_EQ(menu::ItemOfHotKey(m, 'e'), 0);  // the key is given in upper case
  // Columns: 1 is the first item; the first gap column belongs to the item before, the second
  // (the "|") to the next; the trailing blank to the last item; beyond the string, no item.
  const int cols[][2] = {{0, 0}, {1, 1}, {6, 1}, {7, 1}, {8, 2}, {19, 3}, {41, 5}, {42, 5}, {43, 0}, {80, 0}};
  for (const auto& c : cols) EXPECT_EQ(menu::ItemAtColumn(c[0], m), c[1]) << "column " << c[0];

  MenuRec lower;
  menu::MakeMenu(lower, "^alpha|^beta|^xyzabcdefghijklmnopqrstuvw ");
  EXPECT_EQ(menu::HotKeyOfItem(lower, 2), 'B');
  EXPECT_EQ(menu::ItemText(lower, 3), "^xyzabcdefghijklmnop");  // cut to 20 characters
  // An item string that was never checked: an item without "^" gives Escape.
  const MenuRec unchecked{" ^One | Two ", 2, 2};
  EXPECT_EQ(menu::HotKeyOfItem(unchecked, 2), 27);
}

TEST(MenuDeathTest, ItemStringWithoutOneHotLetterPerItemHalts) {
  const char* bad[] = {
      " ^Save | Restore | ^Quit ",  // no "^" in item 2: later hot letters would shift
      " ^Sa^ve | ^Quit ",           // two in item 1
      " ^Save |^",                  // "^" before the final character
      " ^Save |",                   // an empty last item
      "",
  };
  for (const char* items : bad) {
    SCOPED_TRACE(items);
    EXPECT_DEATH(
        {
          MenuRec m;
          menu::MakeMenu(m, items);
        },
        "MakeMenu: item");
  }
}

TEST(Menu, DrawMenuBarColoursAndColumns) {
  StartToolkit("");
  windows::WindRec w;
  windows::WindProm(w, 5, 3, 60, 0, 0);
  MenuRec m;
  menu::MakeMenu(m, kItems);
  m.Selected = 2;
  menu::DrawMenuBar(m);
  EXPECT_EQ(RowText(3, 5, 44), " Save    Restore    Erase    Help   Quit");
  const auto& cs = windows::ColourSets[0];
  EXPECT_EQ(AttrAt(4 + 1, 3), Attr(cs.Fore, cs.Back));
  EXPECT_EQ(AttrAt(4 + 2, 3), Attr(cs.HotFore, cs.Back));      // S of Save
  EXPECT_EQ(AttrAt(4 + 10, 3), Attr(cs.SelFore, cs.SelBack));  // R of the selected Restore
  EXPECT_EQ(AttrAt(4 + 17, 3), Attr(cs.SelFore, cs.SelBack));
  EXPECT_EQ(AttrAt(4 + 18, 3), Attr(cs.Fore, cs.Back));  // gap column, as cleared
  EXPECT_EQ(AttrAt(4 + 37, 3), Attr(cs.HotFore, cs.Back));  // Q of Quit
  EXPECT_EQ(windows::AbsWhereX(), 4 + 9);  // the cursor on the selected item
  windows::WindClose(w);
}

TEST(Menu, BarWiderThanItsWindowStopsEarly) {
  StartToolkit("wait 10\nkey Right\nkey Return\n");
  windows::WindRec w;
  windows::WindProm(w, 5, 3, 19, 0, 0);  // 20 columns
  MenuRec m;
  menu::MakeMenu(m, kItems);
  menu::DrawMenuBar(m);
  EXPECT_EQ(RowText(3, 5, 24), " Save    Restore    ");
  m.Selected = 3;  // not drawn: the cursor goes to the position remembered before
  menu::DrawMenuBar(m);
  EXPECT_EQ(windows::AbsWhereX(), 5);
  EXPECT_EQ(AttrAt(5, 3), Attr(14, 1));  // nothing highlighted
  m.Selected = 2;
  menu::DrawMenuBar(m);
  EXPECT_EQ(menu::RunMenu(m), 'E');  // Right reaches item 3
  EXPECT_EQ(m.Selected, 3);
  windows::WindClose(w);
}

struct RunCase {
  const char* name;
  std::string script;
  int selected_before;
  char result;
  int selected_after;
};

TEST(Menu, RunMenuKeysAndClicks) {
  // The menu's window: inner columns 5..65 on row 3; window column c is screen column 4 + c.
  auto click = [](const char* button, int window_col, int row = 3) {
    return ClickAt(button, 4 + window_col, row);
  };
  const RunCase cases[] = {
      {"Right on the last wraps", "key Right\nkey Return\n", 5, 'S', 1},
      {"Right moves on", "key Right\nkey Return\n", 1, 'R', 2},
      {"Left on the first wraps", "key Left\nkey Return\n", 1, 'Q', 5},
      {"Space moves as Right", "key Space\nkey Return\n", 2, 'E', 3},
      {"Space on the last wraps", "key Space\nkey Return\n", 5, 'S', 1},
      {"Down chooses", "key Down\n", 4, 'H', 4},
      {"Up leaves", "key Up\n", 2, 27, 2},
      {"Escape leaves", "key Esc\n", 2, 27, 2},
      {"Return chooses", "key Return\n", 3, 'E', 3},
      {"other extended keys ignored", "key Home\nkey F1\nkey Return\n", 4, 'H', 4},
      {"small hot letter", "keys e\n", 1, 'e', 3},
      {"capital hot letter", "keys E\n", 1, 'E', 3},
      {"no hot letter", "keys x\n", 2, 'x', 2},
      {"digit", "keys 7\n", 2, '7', 2},
      {"left click on an item", click("left", 12), 1, 'R', 2},
      {"left click in column 1", click("left", 1), 3, 'S', 1},
      {"left click, first gap column", click("left", 7), 3, 'S', 1},
      {"left click, second gap column", click("left", 8), 3, 'R', 2},
      {"left click on the final blank", click("left", 42), 1, 'Q', 5},
      {"left click beyond the items", click("left", 43), 2, 0, 2},
      {"left click outside the window", click("left", -1), 2, 0, 2},
      {"left click in another row", click("left", 22, 10), 1, 'E', 3},
      {"right click", click("right", 12), 1, 27, 1},
      {"middle click", click("middle", 12), 1, 27, 1},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartToolkit("wait 10\n" + c.script);  // after RunMenu has discarded waiting keys
    windows::WindRec w;
    windows::WindProm(w, 5, 3, 60, 0, 0);
    MenuRec m;
    menu::MakeMenu(m, kItems);
    m.Selected = static_cast<int16_t>(c.selected_before);
    menu::DrawMenuBar(m);
    windows::CursorOn();
    EXPECT_EQ(menu::RunMenu(m), c.result);
    EXPECT_EQ(m.Selected, c.selected_after);
    // Redrawn after the last key: the item now selected is highlighted.
    EXPECT_EQ(AttrAt(4 + kItemStart[c.selected_after], 3), Attr(15, 5));
    EXPECT_EQ(windows::AbsWhereX(), 4 + kItemStart[c.selected_after]);
    uint8_t start = 0, end = 0;
    plat::GetCursorShape(start, end);
    EXPECT_EQ(start & 0x20, 0);  // cursor shown again
    EXPECT_FALSE(plat::KeyPressed());
    windows::WindClose(w);
  }
}

TEST(Menu, RunMenuWithoutMouseDriver) {
  StartToolkit("wait 10\nkeys r\n", false);
  windows::WindRec w;
  windows::WindProm(w, 5, 3, 60, 0, 0);
  MenuRec m;
  menu::MakeMenu(m, kItems);
  menu::DrawMenuBar(m);
  EXPECT_EQ(menu::RunMenu(m), 'r');
  EXPECT_EQ(m.Selected, 2);
  windows::WindClose(w);
}

}  // namespace
