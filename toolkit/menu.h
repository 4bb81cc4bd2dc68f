// The menu bar: a one-line bar of items on the first row of the current console window, driven
// by the arrow keys, Space, Return, Escape, hot letters and the mouse.
//
// Item string: the items separated by "|", in each item one "^" before its hot letter, and one
// extra character at the end (a blank) that is not shown, e.g. " ^Save | ^Quit ".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace menu {

struct MenuRec {
  std::string_view Items;  // the caller's item string; must outlive the menu, unchanged
  int16_t Count = 0;       // number of items: 1 + the number of "|"
  int16_t Selected = 1;    // the highlighted item (1-based); may be set before drawing
};

// Binds M to the item string, sets Count and Selected := 1. An item string in which an item
// lacks its "^" (or has more than one) is a programming error: reported, and the program halts.
void MakeMenu(MenuRec& M, const std::string& Items);
void MakeMenu(MenuRec& M, const char* Items);  // a string literal
void MakeMenu(MenuRec& M, std::string&& Items) = delete;  // would dangle

// Draws the bar on row 1 of the current console window; cursor on the selected item.
void DrawMenuBar(MenuRec& M);
// Reads keys and clicks until one ends the menu. Returns the selected item's hot letter (upper
// case) for Down, Return and a left click on an item; Escape (windows::kEscape) for Up, Escape
// and any click other than the left button alone; 0 for a left click on no item; any other
// character as typed.
char RunMenu(MenuRec& M);
// The loop of a sub-menu: draws and runs the bar until it answers Q or Escape; every other
// answer (upper case) goes to Answer, which may set M.Selected for the next pass.
void MenuLoop(MenuRec& M, const std::function<void(char)>& Answer);

void SetItemNormal();    // Fore / HotFore / Back of the current colour set
void SetItemSelected();  // SelFore / SelFore / SelBack
std::string ItemText(const MenuRec& M, int N);   // item N with its "^", cut to 20 characters
char HotKeyOfItem(const MenuRec& M, int N);      // upper case; Escape when there are fewer "^"
int ItemOfHotKey(const MenuRec& M, char Key);    // first item with that hot letter; 0 for none
int ItemAtColumn(int X, const MenuRec& M);       // item under window column X; 0 for none
int WindowWidth();                               // width of the current console window
void MenuInit();  // module start-up: SetItemNormal

}  // namespace menu
