/*
 * Runs the edit menu over the bound model's sheets and shows the manuals in a window. Each sheet
 * choice calls the model's own edit function, then moves the selection on, so the sheets can be
 * gone through in order from Main to Help. Both manual readers end in ShowManual, differing only
 * in title and file name.
 */
#include "shell/edit_menu.h"

#include "platform/platform.h"
#include "shell/bound_model.h"
#include "toolkit/menu.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

constexpr const char* kEditMenuItems = " ^Main | ^Geometry | ^Other | ^Help |  ^Quit ";
// Positions in kEditMenuItems counted from 1: Main is 1, so Geometry is 2. Reordering that string
// means renumbering these.
constexpr int kItemGeometry = 2, kItemOther = 3, kItemHelp = 4;
constexpr int kLinesPerPage = 18;

}  // namespace

void EditMenu() {
  const GearModel& Model = BoundModel();
  windows::ScopedWindow W(2, 4, 56, 0, 5);
  windows::WindTitle(W, "Edit menu");
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kEditMenuItems);
  menu::MenuLoop(Menu, [&Menu, &Model](char Ch) {
    switch (Ch) {
      case 'M':
        Model.EditMain();
        Menu.Selected = kItemGeometry;
        break;
      case 'G':
        Model.EditGeometry();
        Menu.Selected = kItemOther;
        break;
      case 'O':
        Model.EditOther();
        Menu.Selected = kItemHelp;
        break;
      case 'H':
        ShowGearManual();
        break;
      default:
        break;
    }
  });
}

void ShowManual(const std::string& Title, const std::string& FileName) {
  windows::ScopedWindow W(3, 3, 70, 18, 3);
  windows::WindTitle(W, Title);
  windows::WindFooter(W, "KeyChar,Home,PgUp,PgDn, Esc to exit");
  // The viewer finds a manual as every manual is found: in the current directory, then in the
  // suite's installed manuals folder.
  std::string Found;
  if (plat::FindManual(FileName, Found)) {
    viewer::ViewText(FileName, kLinesPerPage);
  } else {
    plat::Write("File \"" + FileName + "\" not found. Press a key...");
    plat::WriteLn();
    // W closes when the function returns, so without this wait the message would vanish at once.
    windows::WaitKeyOrClick();
  }
}

void ShowGearManual() { ShowManual("Gear Reference Manual", Program().Manual); }

void ShowUserManual() { ShowManual("User Manual", kUserManualFile); }

}  // namespace shell
