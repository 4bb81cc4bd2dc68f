// A small demonstration of the text toolkit: a shadowed window with a title, a footer and a
// menu bar driven by keys and the mouse, with number and string entry behind its items.
//   VALVEGEAR_DISPLAY=headless VALVEGEAR_SCRIPT=demo.txt tprog_menudemo
#include <cstdio>
#include <string>

#include "platform/backend/select.h"
#include "platform/platform.h"
#include "toolkit/entry.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/start.h"
#include "toolkit/windows.h"

namespace {

// The letters after the carets are those the switch in main matches, so an item and its case have
// to change together.
const std::string kItems = " ^Number | ^Text | ^About | ^Quit ";

// Fills the screen by writing character and attribute pairs straight into video memory. It has to
// run before a window is opened, as it would paint over it.
void Backdrop() {
  uint8_t* mem = plat::VideoMemory();
  for (int i = 0; i < plat::kTextBytes; i += 2) {
    mem[i] = 0xB1;  // a light shade
    mem[i + 1] = 0x17;
  }
}

void About() {
  windows::WindRec w;
  windows::WindProm(w, 18, 10, 44, 3, 4);
  windows::WindTitle(w, "About");
  plat::WriteLn(" The toolkit's windows, menu bar and entry.");
  plat::WriteLn(" Keys: arrows, Space, Return, Esc, letters.");
  // Write leaves the cursor on this line, where WriteLn could scroll the text if this is the
  // window's bottom row.
  plat::Write(" A left click picks, a right click leaves.");
  windows::WindFooter(w, "Hit a key...");
  windows::WaitKeyOrClick();
  windows::WindClose(w);
}

void ShowValues(double number, const std::string& text) {
  plat::GotoXY(1, 3);
  // Clearing first keeps a shorter value from leaving the tail of a longer one: 1.500 over 12.500
  // would otherwise read 1.5000.
  plat::ClrEol();
  char buf[64];
  std::snprintf(buf, sizeof buf, "Number: %.3f", number);
  plat::Write(buf);
  plat::GotoXY(1, 4);
  plat::ClrEol();
  plat::Write("Text:   " + text);
}

}  // namespace

int main() {
  backend::StartFromEnvironment();
  toolkit::StartTextModules();
  bool found = false;
  int buttons = 0;
  mouse::MouseReset(found, buttons);
  windows::CursorOff();
  Backdrop();

  windows::WindRec main_window;
  windows::WindProm(main_window, 6, 4, 60, 8, 0);
  windows::WindTitle(main_window, "Toolkit Demonstration");
  // Without a mouse the demonstration still runs, and only this footer differs.
  windows::WindFooter(main_window, found ? "Keys or mouse" : "Keys (no mouse)");
  menu::MenuRec bar;
  menu::MakeMenu(bar, kItems);
  double number = 1.5;
  std::string text = "Walschaerts";
  ShowValues(number, text);
  menu::DrawMenuBar(bar);
  for (bool quit = false; !quit;) {
    const char choice = plat::UpCase(menu::RunMenu(bar));
    switch (choice) {
      case 'N': {
        windows::CursorOn();
        // The prompt goes two rows below wherever the cursor stands at that moment, so it depends
        // on what was drawn last.
        entry::InputFloat(windows::AbsWhereX(), windows::AbsWhereY() + 2, "Enter new value > ",
                          "", 10, 3, number);
        windows::CursorOff();
        break;
      }
      case 'T': {
        windows::CursorOn();
        entry::InputString(windows::AbsWhereX(), windows::AbsWhereY() + 2, "Gear ", "", 20, text);
        windows::CursorOff();
        break;
      }
      case 'A':
        About();
        break;
      case 'Q':
      // Esc ends the loop just as Q does, and UpCase leaves it unchanged because it is not a
      // letter.
      case windows::kEscape:
        quit = true;
        break;
      default:
        break;
    }
    // Redrawing after every choice lets the entry cases change a value without showing it
    // themselves.
    ShowValues(number, text);
    menu::DrawMenuBar(bar);
  }
  windows::WindClose(main_window);
  // Undoes the CursorOff from the start before Halt ends the program.
  windows::CursorOn();
  plat::Halt(0);
}
