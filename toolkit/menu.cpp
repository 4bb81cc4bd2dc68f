/*
 * Runs a one-line menu bar from a single item string that serves as text, hot-letter table and
 * column map. The string is checked when a menu is made, because later lookups count either "^" or
 * "|" and agree only if each item has exactly one "^". Drawing colours the items and leaves the
 * cursor on the selected one; running changes the selection, redraws after each event and returns
 * a character, which the menu loop hands to its callback in upper case. Colours and the selected
 * cell are module state shared by all menus.
 */
#include "toolkit/menu.h"

#include <cstdio>

#include "platform/platform.h"
#include "toolkit/windows.h"

namespace menu {

namespace {

// ---------------------------------------------------------------- module state
struct MenuState {
  int ItemFore = 14, ItemHotFore = 4, ItemBack = 1;
  int SelScreenX = 0, SelScreenY = 0;  // screen cell of the selected item, by the last DrawMenuBar
};
MenuState State;

// The "^" counts towards this limit, so a cut item shows at most 19 characters if its "^" lies
// within them.
constexpr std::size_t kItemChars = 20;

// Checks that every item of the string has exactly one "^" followed by its hot letter; a string
// that breaks this would shift the hot letters and the mouse columns of every later item.
void CheckItems(std::string_view items) {
  int item = 1, carets = 0;
  const char* fault = nullptr;
  if (items.empty()) fault = "is empty";
  for (std::size_t i = 0; fault == nullptr && i < items.size(); ++i) {
    const char c = items[i];
    const bool last_item_end = i + 1 == items.size();
    if (c == '^') {
      ++carets;
      // The hot letter may not be the final character, which is never shown: "^A" is refused, "^A
      // " is accepted.
      const bool has_letter = i + 1 < items.size() - 1 && items[i + 1] != '|' && items[i + 1] != '^';
      if (!has_letter) fault = "has a \"^\" without a hot letter";
    }
    if (c == '|' || last_item_end) {
      if (carets != 1) fault = carets == 0 ? "has no \"^\"" : "has more than one \"^\"";
      else {
        ++item;
        carets = 0;
      }
    }
  }
  // The loop has already moved item past the closing bar, so for "^A |" the message names item 2.
  if (fault == nullptr && items.back() == '|') fault = "is empty (the string ends in \"|\")";
  if (fault != nullptr) {
    std::fprintf(stderr, "MakeMenu: item %d of \"%.*s\" %s\n", item,
                 static_cast<int>(items.size()), items.data(), fault);
    std::fflush(stderr);
    plat::Halt(3);
  }
}

void WriteItem(const std::string& text) {
  for (char c : text) {
    if (c == '^') {
      // The "^" takes no column; it only changes the colour for the next character, after which
      // ItemFore is restored.
      plat::TextColor(State.ItemHotFore);
    } else {
      plat::Write(std::string_view(&c, 1));
      plat::TextColor(State.ItemFore);
    }
  }
}

void Bind(MenuRec& M, std::string_view items) {
  CheckItems(items);
  // This is a view, not a copy, so the text it points to has to stay alive and unchanged.
  M.Items = items;
  int bars = 0;
  for (char c : items) bars += c == '|';
  M.Count = static_cast<int16_t>(1 + bars);
  M.Selected = 1;
}

}  // namespace

void MakeMenu(MenuRec& M, const std::string& Items) { Bind(M, Items); }

void MakeMenu(MenuRec& M, const char* Items) { Bind(M, std::string_view(Items)); }

void SetItemNormal() {
  State.ItemFore = windows::Colours().Fore;
  State.ItemHotFore = windows::Colours().HotFore;
  State.ItemBack = windows::Colours().Back;
  plat::TextColor(State.ItemFore);
  plat::TextBackground(State.ItemBack);
}

void SetItemSelected() {
  State.ItemFore = windows::Colours().SelFore;
  State.ItemHotFore = windows::Colours().SelFore;
  State.ItemBack = windows::Colours().SelBack;
  plat::TextColor(State.ItemFore);
  plat::TextBackground(State.ItemBack);
}

std::string ItemText(const MenuRec& M, int N) {
  const std::string_view s = M.Items;
  if (N < 1 || s.empty()) return {};
  std::size_t start = 0;
  // Skips N - 1 bars. In " ^Save | ^Quit " item 1 is " ^Save " and item 2 is " ^Quit"; an N past
  // the last item gives an empty text.
  for (int bars = 0; bars < N - 1; ++bars) {
    const std::size_t bar = s.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  std::size_t end = s.find('|', start);
  if (end == std::string_view::npos) end = s.size() - 1;  // the final blank is not shown
  if (end < start) return {};
  return std::string(s.substr(start, std::min(end - start, kItemChars)));
}

char HotKeyOfItem(const MenuRec& M, int N) {
  const std::string_view s = M.Items;
  int carets = 0;
  for (std::size_t i = 0; i < s.size() && N >= 1; ++i) {
    // Counts "^" instead of bars, which finds the right item only because CheckItems enforces one
    // per item.
    if (s[i] == '^' && ++carets == N) return i + 1 < s.size() ? plat::UpCase(s[i + 1]) : windows::kEscape;
  }
  return windows::kEscape;
}

int ItemOfHotKey(const MenuRec& M, char Key) {
  const std::string_view s = M.Items;
  int carets = 0;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '^') continue;
    ++carets;
    // Only the letter from the string is converted, so Key must already be upper case: "Q" finds
    // an item marked "^q", but "q" does not.
    if (plat::UpCase(s[i + 1]) == Key) return carets;
  }
  return 0;
}

int ItemAtColumn(int X, const MenuRec& M) {
  const std::string_view s = M.Items;
  // Column X of the bar shows position X of the item string; beyond the string lies no item.
  if (X < 1 || static_cast<std::size_t>(X) > s.size()) return 0;
  int item = 1;
  // The bar itself belongs to the item after it: in " ^Save | ^Quit " column 7 gives item 1 and
  // column 8 gives item 2.
  for (int pos = 2; pos <= X; ++pos) item += s[static_cast<std::size_t>(pos - 1)] == '|';
  return item;
}

int WindowWidth() { return (plat::WindMax() & 0xFF) - (plat::WindMin() & 0xFF) + 1; }

void DrawMenuBar(MenuRec& M) {
  int start = 1;
  for (int i = 1; i <= M.Count; ++i) {
    const std::string text = ItemText(M, i);
    plat::GotoXY(start, 1);
    if (i == M.Selected) {
      State.SelScreenX = windows::AbsWhereX();
      State.SelScreenY = windows::AbsWhereY();
      SetItemSelected();
    } else {
      SetItemNormal();
    }
    WriteItem(text);
    // The 2 stands for the unseen "^" and "|", so items start at their string positions, as
    // ItemAtColumn expects. " ^Save " fills columns 1 to 6, the cursor is at 7, and the next item
    // starts at 9, its position in the string. An item cut by ItemText breaks this match for those
    // after it.
    start = plat::WhereX() + 2;
    if (start >= WindowWidth()) break;
  }
  // The cell was saved in screen coordinates; taking off the window's origin turns it back into
  // the window coordinates GotoXY needs.
  plat::GotoXY(State.SelScreenX - (plat::WindMin() & 0xFF),
               State.SelScreenY - ((plat::WindMin() >> 8) & 0xFF));
}

char RunMenu(MenuRec& M) {
  windows::CursorOff();
  windows::FlushKeys();
  char result = 0;
  bool done = false;
  while (!done) {
    auto [is_key, ext, ch, x, y] = windows::GetKeyOrMouse();
    if (!is_key) {
      if (ch == 1) {
        const int item = ItemAtColumn(x, M);
        if (item >= 1 && item <= M.Count) {
          M.Selected = static_cast<int16_t>(item);
          // A click on an item is handled from here on as Return with that item selected.
          ch = windows::kReturn;
        } else {
          // Zero matches no key below and ends up in the last branch, so a click beside the items
          // still ends the menu and returns 0.
          ch = 0;
        }
      } else {
        ch = windows::kEscape;
      }
    }
    if (ext) {
      switch (ch) {
        case windows::kRight:
          M.Selected = static_cast<int16_t>(M.Selected >= M.Count ? 1 : M.Selected + 1);
          break;
        case windows::kLeft:
          M.Selected = static_cast<int16_t>(M.Selected <= 1 ? M.Count : M.Selected - 1);
          break;
        case windows::kDown:
          result = HotKeyOfItem(M, M.Selected);
          done = true;
          break;
        case windows::kUp:
          result = windows::kEscape;
          done = true;
          break;
        default:
          break;
      }
    } else if (ch == ' ') {
      M.Selected = static_cast<int16_t>(M.Selected >= M.Count ? 1 : M.Selected + 1);
    } else if (ch == windows::kEscape) {
      result = windows::kEscape;
      done = true;
    } else if (ch == windows::kReturn) {
      result = HotKeyOfItem(M, M.Selected);
      done = true;
    } else {
      const int item = ItemOfHotKey(M, plat::UpCase(ch));
      if (item != 0) M.Selected = static_cast<int16_t>(item);
      // The character is returned even when no item has it as hot letter; the selection then stays
      // where it was.
      result = ch;
      done = true;
    }
    // Also runs after the final key, so the bar shows the chosen item when the menu returns.
    DrawMenuBar(M);
  }
  windows::CursorOn();
  return result;
}

void MenuLoop(MenuRec& M, const std::function<void(char)>& Answer) {
  for (;;) {  // every pass runs the menu, which waits for input
    // Redrawn on each pass, since Answer may have written over the bar or changed the selection.
    DrawMenuBar(M);
    const char choice = plat::UpCase(RunMenu(M));
    if (choice == 'Q' || choice == windows::kEscape) return;
    // Answer also receives characters that belong to no item, and 0 for a click beside them, so it
    // must tolerate values it does not know.
    Answer(choice);
  }
}

void MenuInit() { SetItemNormal(); }

}  // namespace menu
