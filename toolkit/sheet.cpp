/*
 * Keeps a table of captioned cells that point at the caller's variables, and lets the user walk
 * over them and retype their values. Records are filled from 0 without gaps, so the first unbound
 * one marks the end and the count is found by scanning. EditSheet alternates between SelectCell,
 * which moves the highlight until a typed character chooses a cell, and EditCell, which hands that
 * character to the input routine and stores the result. DrawCell leaves the cursor where EditCell
 * then reads it to place the input, so the chosen cell must be drawn last.
 */
#include "toolkit/sheet.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/platform.h"
#include "toolkit/entry.h"
#include "toolkit/windows.h"

namespace sheet {

namespace {

// ---------------------------------------------------------------- module state
std::array<CellRec, kMaxCells + 1> Cells{};

constexpr std::size_t kMaxText = 255;
constexpr int kValueColumns = 6;
constexpr int kEntryWidth = 10;
constexpr int kStringMaxLen = 60;

bool Bound(const CellRec& c) { return c.ValuePtr != nullptr || c.TextPtr != nullptr; }
bool IsStringCell(const CellRec& c) { return c.TextPtr != nullptr; }
bool Valid(int I) { return I >= 0 && I <= kMaxCells && Bound(Cells[static_cast<std::size_t>(I)]); }
// Does not check I: callers go through Valid or stay within the bounds of CellCount.
CellRec& Cell(int I) { return Cells[static_cast<std::size_t>(I)]; }

int16_t Clamp16(long v) { return static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX)); }

void Fill(CellRec& c, const std::string& Caption, int X, int Y, int Dec) {
  c.Caption = Caption.substr(0, std::min(Caption.size(), kMaxText));
  c.X = Clamp16(X);
  c.Y = Clamp16(Y);
  c.Decimals = Clamp16(Dec);
  // Uses the caption as cut above. A 7-character caption at X = 5 gives 18, so CellAtMouse accepts
  // columns 6 to 17.
  c.XEnd = Clamp16(static_cast<long>(X) + static_cast<long>(c.Caption.size()) + 6);
}

// The text of a cell's value: the number right-aligned in its 6 columns, or the quoted string.
std::string ValueText(const CellRec& c, bool padded) {
  if (IsStringCell(c)) return "\"" + *c.TextPtr + "\"";
  return plat::FormatFixed(*c.ValuePtr, padded ? kValueColumns : 0, c.Decimals);
}

}  // namespace

void ClearSheet() {
  for (CellRec& c : Cells) c = CellRec{};
}

void SheetInit() { ClearSheet(); }

const std::array<CellRec, kMaxCells + 1>& SheetCells() { return Cells; }

int CellCount() {
  int n = 0;
  while (n <= kMaxCells && Bound(Cell(n))) ++n;
  return n;
}

// Keeps the address of V, so the variable must outlive its use in the sheet.
void AddCell(double& V, const std::string& Caption, int X, int Y, int Dec) {
  const int n = CellCount();
  if (n >= kMaxCells) return;
  CellRec& c = Cell(n);
  c.ValuePtr = &V;
  c.TextPtr = nullptr;
  Fill(c, Caption, X, Y, Dec);
}

void AddCell(std::string& V, const std::string& Caption, int X, int Y, int Dec) {
  const int n = CellCount();
  if (n >= kMaxCells) return;
  CellRec& c = Cell(n);
  // Only one pointer may be set, because TextPtr alone decides whether a cell is a string.
  c.ValuePtr = nullptr;
  c.TextPtr = &V;
  Fill(c, Caption, X, Y, Dec);
}

void DrawCell(int I, bool Highlight) {
  if (!Valid(I)) return;
  const CellRec& c = Cell(I);
  plat::GotoXY(c.X, c.Y);
  if (Highlight) windows::HighlightColours();
  plat::Write(c.Caption + ValueText(c, true));
  windows::NormalColours();
}

void EraseCell(int I) {
  if (!Valid(I)) return;
  const CellRec& c = Cell(I);
  plat::GotoXY(c.X, c.Y);
  const std::size_t n = c.Caption.size() + ValueText(c, false).size();
  plat::Write(std::string(n + 1, ' '));
}

void DrawSheet() {
  const int n = CellCount();
  for (int i = 0; i < n; ++i) DrawCell(i, false);
}

int CellAtMouse(int X, int Y) {
  const int n = CellCount();
  for (int i = 0; i < n; ++i) {
    const CellRec& c = Cell(i);
    if (c.Y == Y && c.X < X && X < c.XEnd) return i;
  }
  return -1;
}

void HelpOnSheet() {
  windows::ScopedWindow W(10, 10, 60, 3, 1);
  windows::WindTitle(W, "Help on sheet editing");
  windows::WindFooter(W, "Hit any key...");
  windows::CursorOff();
  plat::Write("Select cell to edit with arrows.");
  plat::WriteLn();
  plat::Write("Edit it by entering the new value or string.");
  plat::WriteLn();
  plat::Write("End edit with ESC or Right mouse.");
  windows::WaitKeyOrClick();
}

int SelectCell(std::string& FirstKey, int Start) {
  FirstKey.clear();
  const int count = CellCount();
  if (count == 0) return -1;
  // Start may be out of range; it is moved to the nearest cell.
  int Sel = std::clamp(Start, 0, count - 1);
  int Prev = Sel;
  for (;;) {  // every pass waits for a key or a click
    // The old cell is redrawn first, so that the highlight survives when Prev and Sel are the
    // same.
    DrawCell(Prev, false);
    Prev = Sel;
    DrawCell(Sel, true);

    auto [is_key, ext, ch, mx, my] = windows::GetKeyOrMouse();
    unsigned char key = static_cast<unsigned char>(ch);
    if (!is_key) {
      // A right click becomes Escape and ends the sheet; another button becomes 0, which only
      // moves the highlight.
      key = key == 2 ? windows::kEscape : 0;
      const int hit = CellAtMouse(mx, my);
      if (hit >= 0) Sel = hit;
      ext = false;
    }
    if (ext) {
      if (key == windows::kLeft || key == windows::kUp) --Sel;
      else if (key == windows::kRight || key == windows::kDown) ++Sel;
      else HelpOnSheet();
    } else if (key == windows::kEscape) {
      return -1;
    } else if (key == windows::kBackspace) {
      --Sel;
    } else if (key == ' ' || key == windows::kReturn) {
      ++Sel;
    } else if (key == 0) {
      // a click that only moved the highlight
    } else if (key >= 33 && key <= 126) {
      // On a number cell other printable characters are ignored. A space never starts an edit,
      // even on a string cell, since it moves on above.
      const bool number_key = (key >= '0' && key <= '9') || key == '-' || key == '.';
      if (IsStringCell(Cell(Sel)) || number_key) {
        FirstKey = std::string(1, static_cast<char>(key));
        return Sel;
      }
    } else {
      HelpOnSheet();
    }
    // The highlight wraps: with 5 cells, going back from 0 reaches 4, and going on from 4 reaches
    // 0.
    if (Sel < 0) Sel = count - 1;
    if (Sel >= count) Sel = 0;
  }
}

void EditCell(const std::string& FirstKey, int I) {
  if (!Valid(I)) return;
  CellRec& c = Cell(I);
  // Places the input near the cursor but within columns 2 to 35: column 60 gives 40, cut to 35. It
  // goes two rows below, or two above near the bottom: row 22 gives 24, then 20.
  const int WX = std::clamp(windows::AbsWhereX() - 20, 2, 35);
  int WY = windows::AbsWhereY() + 2;
  if (WY > 23) WY -= 4;
  if (IsStringCell(c)) {
    std::string S = *c.TextPtr;
    windows::CursorOn();
    entry::InputString(WX, WY, "Input > ", FirstKey, kStringMaxLen, S);
    windows::CursorOff();
    // Must come before the store, because EraseCell measures the text from the bound variable; a
    // shorter new string would otherwise leave the old tail visible.
    EraseCell(I);
    *c.TextPtr = S.substr(0, std::min(S.size(), kMaxText));
  } else {
    double V = *c.ValuePtr;
    windows::CursorOn();
    entry::InputFloat(WX, WY, "Enter new value > ", FirstKey, kEntryWidth, c.Decimals, V);
    windows::CursorOff();
    EraseCell(I);
    *c.ValuePtr = V;
  }
  DrawCell(I, false);
}

void EditSheet() {
  DrawSheet();
  if (CellCount() == 0) return;
  int Sel = 0;
  std::string FirstKey;
  do {
    windows::CursorOff();
    // Passing Sel back in resumes at the cell just edited.
    Sel = SelectCell(FirstKey, Sel);
    if (Sel >= 0) EditCell(FirstKey, Sel);
  } while (Sel >= 0);
}

}  // namespace sheet
