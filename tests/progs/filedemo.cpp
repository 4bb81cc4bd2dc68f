// A demonstration of the sheet editor, the file transfer dialogue and the text viewer: a small
// record of 556 bytes (a value and a label) is edited on a sheet, saved, listed, restored and
// erased through the transfer dialogue, and a text file is paged with chapter jumps.
//   VALVEGEAR_DISPLAY=headless VALVEGEAR_SCRIPT=filedemo.script tprog_filedemo [TEXTFILE]
// Data files are "*.lod" in the current directory; TEXTFILE defaults to "valve.txt".
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend/select.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/start.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/transfer.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

const std::string kItems = " ^Edit | ^Transfer | ^View | ^Quit ";

struct Model {
  double Value = 1.5;
  std::string Label = "Walschaerts";
};

using Record = std::array<uint8_t, transfer::kRecordBytes>;

// The record: the value's 8 bytes, the label's length and its characters, zeros after.
void Pack(const Model& m, Record& r) {
  r.fill(0);
  std::memcpy(r.data(), &m.Value, sizeof m.Value);
  const std::size_t n = std::min<std::size_t>(m.Label.size(), 255);
  r[8] = static_cast<uint8_t>(n);
  std::memcpy(r.data() + 9, m.Label.data(), n);
}
void Unpack(const Record& r, Model& m) {
  std::memcpy(&m.Value, r.data(), sizeof m.Value);
  m.Label.assign(reinterpret_cast<const char*>(r.data() + 9), r[8]);
}

void ShowModel(const Model& m) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "Value: %.3f   Label: %s   File: %s   Saved: %s", m.Value,
                m.Label.c_str(), state::Global.DataFileName.empty() ? "(none)" : state::Global.DataFileName.c_str(),
                state::Global.DataSaved ? "yes" : "no");
  plat::GotoXY(1, 3);
  plat::ClrEol();
  plat::Write(buf);
}

void EditModel(Model& m) {
  windows::WindRec w;
  windows::WindProm(w, 10, 9, 50, 4, 4);
  windows::WindTitle(w, "Edit the record");
  windows::WindFooter(w, "Esc or right mouse ends");
  sheet::ClearSheet();
  sheet::AddCell(m.Value, "Value ", 2, 2, 3);
  sheet::AddCell(m.Label, "Label ", 2, 4, -1);
  sheet::EditSheet();
  windows::WindClose(w);
  state::Global.DataSaved = false;
}

void ViewFile(const std::string& name) {
  windows::WindRec w;
  windows::WindProm(w, 2, 3, 76, 19, 0);
  windows::WindTitle(w, name);
  windows::WindFooter(w, "PgDn PgUp Home, a chapter letter, Esc");
  viewer::ViewText(name, 18);
  windows::WindClose(w);
}

}  // namespace

int main(int argc, char** argv) {
  backend::StartFromEnvironment();
  const std::string text_file = argc > 1 ? argv[1] : "valve.txt";
  state::GlobalStateInit();
  toolkit::StartTextModules();
  bool found = false;
  int buttons = 0;
  mouse::MouseReset(found, buttons);
  state::Global.DataExt = ".lod";
  windows::CursorOff();

  windows::WindRec main_window;
  windows::WindProm(main_window, 2, 2, 76, 2, 0);
  windows::WindTitle(main_window, "File Demonstration");
  menu::MenuRec bar;
  menu::MakeMenu(bar, kItems);
  Model model;
  Record rec{};
  for (bool quit = false; !quit;) {
    ShowModel(model);
    menu::DrawMenuBar(bar);
    const char choice = plat::UpCase(menu::RunMenu(bar));
    switch (choice) {
      case 'E': EditModel(model); break;
      case 'T':
        Pack(model, rec);
        transfer::FileTransfer(rec);
        Unpack(rec, model);
        break;
      case 'V': ViewFile(text_file); break;
      case 'Q':
      case windows::kEscape: quit = true; break;
      default: break;
    }
  }
  windows::WindClose(main_window);
  windows::CursorOn();
  plat::Halt(0);
}
