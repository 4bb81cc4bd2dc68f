#include "toolkit/transfer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/format.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/picker.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace transfer {

namespace {

constexpr char kMenuItems[] = " ^Save | ^Restore | ^Erase | ^Help |^Quit ";
constexpr char kSavePrompt[] = "Enter a filename (no ext) [NONAME] >";
constexpr int kSaveWidth = 50;
constexpr int kPickRows = 8, kPickCols = 3;

state::GlobalState& G() { return state::Global; }

// A short message two rows below the cursor, with the bell, for two seconds.
void Message(const std::string& text) {
  windows::ScopedWindow M(windows::AbsWhereX(), windows::AbsWhereY() + 2, 30, 0, 1);
  plat::Write(text + "\x07");
  plat::Delay(2000);
}

// Reads a line at the cursor, echoed: Return ends it, Backspace takes back the last character,
// Escape leaves the input (false). Only printable characters are taken, at most MaxLen; a
// letter of the screen beyond ASCII (such as a u-umlaut) is taken and shown as typed, so that
// the name can be refused as it stands rather than saved without it.
bool ReadTypedLine(std::string& Line, std::size_t MaxLen) {
  Line.clear();
  for (;;) {  // every pass reads a key
    char ch = 0;
    if (windows::ReadKeyExt(ch)) continue;  // extended keys are ignored
    const unsigned char c = static_cast<unsigned char>(ch);
    if (ch == windows::kReturn) return true;
    if (ch == windows::kEscape) return false;
    if (ch == windows::kBackspace) {
      if (!Line.empty()) {
        Line.pop_back();
        plat::Write("\b \b");
      }
    } else if (c >= 32 && c != 127 && Line.size() < MaxLen) {
      Line.push_back(static_cast<char>(c));
      plat::Write(std::string_view(&ch, 1));
    }
  }
}

void SaveData(std::span<uint8_t, kRecordBytes> Rec) {
  windows::ScopedWindow W(10, windows::AbsWhereY() + 2, kSaveWidth, 0, 3);
  windows::FlushKeys();
  for (;;) {  // every pass waits for a typed name
    plat::ClrScr();
    plat::Write(kSavePrompt);
    std::string typed;
    if (!ReadTypedLine(typed, kMaxTypedName)) break;  // Escape: no save
    std::string base = TrimBlanks(typed);
    const std::string refusal = RefusalOfName(base);
    if (!refusal.empty()) {
      Message(refusal);
      continue;
    }
    if (base.empty()) base = "noname";
    const std::string name = base + G().DataExt;
    if (picker::FileExists(name)) {
      Message("Try again. File exists.");
      continue;
    }
    const int rc = plat::FileCreateNew(name, Rec.data(), Rec.size());
    if (rc == 80) {  // there but not readable: never replaced either
      Message("Try again. File exists.");
      continue;
    }
    if (rc != 0) {
      Message("Error " + plat::FormatFixed(rc, 2, 0) + " writing file");
      continue;
    }
    G().DataFileName = name;
    G().DataSaved = true;
    plat::ClrScr();
    plat::Write("Successfully written to " + name);
    plat::Delay(1000);
    break;
  }
}

// Why the record cannot be saved, in a message window until a key or a click.
void RefuseSave(std::string_view refusal) {
  windows::ScopedWindow W(8, windows::AbsWhereY() + 2, 62, 1, 1);
  if (!W->Opened) return;  // out of heap: its message was shown; the colours go back
  const std::size_t nl = refusal.find('\n');
  plat::WriteLn(refusal.substr(0, nl));
  if (nl != std::string_view::npos) plat::Write(refusal.substr(nl + 1));
  windows::WindFooter(W, "Hit any key...");
  windows::WaitKeyOrClick();
}

// True when a file was read into Rec.
bool RestoreData(std::span<uint8_t, kRecordBytes> Rec) {
  if (!G().DataSaved) {
    windows::ScopedWindow W(windows::AbsWhereX(), windows::AbsWhereY() + 2, 50, 1, 1);
    plat::Write("     WARNING! Current data not saved.");
    plat::WriteLn();
    plat::Write("Choose \"No Selection\" next window to quit RESTORE");
    windows::WindFooter(W, "Hit any key...");
    windows::WaitKeyOrClick();
  }
  // The name of the model in memory, kept when the restore fails.
  const std::string in_memory = G().DataFileName;
  {
    windows::ScopedWindow W(10, windows::AbsWhereY() + 2, 60, 10, 3);
    windows::WindTitle(W, "Pick a file to Retrieve");
    picker::PickFile(kPickRows, kPickCols, 2, 1, 15, "*" + G().DataExt, G().DataFileName);
  }
  if (G().DataFileName.empty()) return false;

  windows::ScopedWindow W(windows::AbsWhereX(), windows::AbsWhereY() + 2, 50, 0, 3);
  windows::WindTitle(W, "Reading file " + G().DataFileName);
  const int N = ReadRecordFile(G().DataFileName, Rec);
  if (N != 0) {
    plat::Write("Error " + plat::FormatFixed(N, 2, 0) + " reading file or wrong version");
    windows::WindFooter(W, "Hit any key...");
    windows::WaitKeyOrClick();
    G().DataFileName = in_memory;
    return false;
  }
  G().DataSaved = true;
  plat::Write("          --- Success ---   ");
  plat::Delay(500);
  return true;
}

void EraseData() {
  windows::ScopedWindow W(10, windows::AbsWhereY() + 2, 60, 10, 2);
  windows::WindTitle(W, "Pick a file to erase");
  picker::PickFile(kPickRows, kPickCols, 14, 1, 15, "*" + G().DataExt, G().DataFileName);
  W.Close();
  if (!G().DataFileName.empty()) {
    const int rc = plat::FileDelete(G().DataFileName);
    if (rc != 0) Message("Error " + plat::FormatFixed(rc, 2, 0) + " erasing file");
    G().DataFileName.clear();
  }
}

void ExplainTransfer() {
  windows::ScopedWindow W(20, windows::AbsWhereY() + 2, 54, 7, 8);
  windows::WindTitle(W, "Explanation");
  plat::WriteLn();
  plat::Write("This facility lets you save and retrieve data files.");
  plat::WriteLn();
  plat::WriteLn();
  plat::Write("The data files must all reside in the current directory.");
  plat::WriteLn();
  for (int i = 0; i < 3; ++i) plat::WriteLn();  // three empty lines
  windows::WindFooter(W, "Hit any key to proceed...");
  windows::CursorOff();
  windows::WaitKeyOrClick();
  windows::CursorOn();
}

}  // namespace

int ReadRecordFile(const std::string& Name, std::span<uint8_t, kRecordBytes> Rec) {
  std::array<uint8_t, kRecordBytes> scratch{};
  std::size_t got = 0;
  int N = plat::FileReadBytes(Name, scratch.data(), scratch.size(), got);
  if (N == 0 && got < kRecordBytes) N = 100;
  if (N == 0) std::copy(scratch.begin(), scratch.end(), Rec.begin());
  return N;
}

std::string TrimBlanks(std::string_view S) {
  const std::size_t first = S.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = S.find_last_not_of(' ');
  return std::string(S.substr(first, last - first + 1));
}

std::string RefusalOfName(std::string_view Name) {
  const bool unsafe = (!Name.empty() && Name.front() == '.') ||
                      std::any_of(Name.begin(), Name.end(), [](char c) {
                        const unsigned char u = static_cast<unsigned char>(c);
                        return u < 32 || u >= 127 || c == '/' || c == '\\' || c == ':' ||
                               c == '*' || c == '?';
                      });
  if (unsafe) return "Try again. Not a plain name.";
  if (Name.size() > kMaxTypedName) return "Try again. Name too long.";
  return {};
}

bool FileTransfer(std::span<uint8_t, kRecordBytes> Rec, std::string_view save_refusal) {
  windows::ScopedWindow W(2, windows::AbsWhereY() + 2, 76, 0, 6);
  windows::WindTitle(W, "File transfer");
  menu::MenuRec M;
  menu::MakeMenu(M, kMenuItems);
  M.Selected = 2;
  bool restored = false;
  for (;;) {  // every pass runs the menu, which waits for input
    plat::ClrScr();
    menu::DrawMenuBar(M);
    plat::GotoXY(W->X2 - 20, 1);
    plat::Write("File: " + G().DataFileName);
    const char c = plat::UpCase(menu::RunMenu(M));
    if (c == 'Q' || c == windows::kEscape) break;
    if (c == 'S' && !restored && !save_refusal.empty()) RefuseSave(save_refusal);
    else if (c == 'S') SaveData(Rec);
    else if (c == 'R') restored = RestoreData(Rec) || restored;
    else if (c == 'E') EraseData();
    else if (c == 'H') ExplainTransfer();
  }
  return restored;
}

void TransferInit() {}

}  // namespace transfer
