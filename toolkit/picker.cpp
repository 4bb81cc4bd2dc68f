/*
 * Runs one modal pick over a fixed table of names on the heap. PickFile takes the table, ListFiles
 * fills it from entry 2 on, SortNames orders it, and SelectEntry handles keys and clicks until an
 * entry is chosen. Entry 1 is held back for the cancel line, so listing and sorting leave it
 * alone. An entry's page, row and column are computed from its number and not stored. The table is
 * released at the end, so the chosen name is copied out first.
 */
#include "toolkit/picker.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "toolkit/windows.h"

namespace picker {

namespace {

constexpr std::size_t kTableBytes = static_cast<std::size_t>(kTableEntries) * kEntryBytes;  // 65000
// Bounds the directory scan by itself, because refused names do not advance Count.
constexpr int kMaxDirectoryPasses = 1000000;

// State of one PickFile call. Entries are numbered from 1; each is a zero-terminated name of at
// most 12 characters in the heap block.
struct Picker {
  char* Table = nullptr;
  int Count = 0;  // last entry in use (names + 1), 0 when no file matched
  int Rows = 8, Cols = 3;
  int Fore = 1, HiFore = 15;
  int Page = 0;

  char* Entry(int I) { return Table + static_cast<std::size_t>(I - 1) * kEntryBytes; }
  // Cuts s at 12 characters, which leaves the 13th byte for the terminator.
  void SetEntry(int I, std::string_view s) {
    const std::size_t n = std::min(s.size(), kNameChars);
    std::memcpy(Entry(I), s.data(), n);
    Entry(I)[n] = '\0';
  }
  int PerPage() const { return Rows * Cols; }
};

// Entries run down a column first, then across. With 8 rows and 3 columns, entry 10 gives 9 / 8 =
// 1, so column 1 * 19 + 2 = 21, row 2, page 0; entry 25 starts page 1.
int EntryColumn(const Picker& p, int I) { return (((I - 1) / p.Rows) % p.Cols) * kColumnWidth + 2; }
int EntryRow(const Picker& p, int I) { return ((I - 1) % p.Rows) + 1; }
int EntryPage(const Picker& p, int I) { return (I - 1) / p.PerPage(); }

void AddName(Picker& p, const std::string& name) {
  if (!ListableName(name) || p.Count >= kTableEntries) return;
  ++p.Count;
  p.SetEntry(p.Count, name);
}

// Fills entries 2 to Count from the directory; Count stays 0 when nothing fits.
void ListFiles(Picker& p, const std::string& Mask) {
  // Reserves entry 1, which PickFile writes only after the sort.
  p.Count = 1;
  plat::SearchRec rec;
  int rc = plat::FindFirst(Mask, rec);
  for (int pass = 0; rc == 0 && p.Count < kTableEntries && pass < kMaxDirectoryPasses; ++pass) {
    AddName(p, rec.Name);
    rc = plat::FindNext(rec);
  }
  if (p.Count == 1) p.Count = 0;
}

// Byte order: a name that is the start of a longer one comes first.
bool Greater(const char* a, const char* b) {
  return std::strcmp(a, b) > 0;  // strcmp compares as unsigned char
}

// One bubble pass over entries 2 to Count; false means they were already in order.
bool SortPass(Picker& p) {
  bool swapped = false;
  for (int i = 2; i < p.Count; ++i) {
    if (Greater(p.Entry(i), p.Entry(i + 1))) {
      char tmp[kEntryBytes];
      std::memcpy(tmp, p.Entry(i), kEntryBytes);
      std::memcpy(p.Entry(i), p.Entry(i + 1), kEntryBytes);
      std::memcpy(p.Entry(i + 1), tmp, kEntryBytes);
      swapped = true;
    }
  }
  return swapped;
}

void SortNames(Picker& p) {
  if (p.Count < 3) return;
  // A pass puts at least one more name in its final place: Count passes always suffice.
  for (int pass = 0; pass <= p.Count && SortPass(p); ++pass) {
  }
}

// Expects Fore to be the current colour when Highlight is false, and leaves it so.
void DrawEntry(Picker& p, int I, bool Highlight) {
  if (Highlight) plat::TextColor(p.HiFore);
  plat::GotoXY(EntryColumn(p, I), EntryRow(p, I));
  plat::Write(p.Entry(I));
  plat::TextColor(p.Fore);
}

void DrawPage(Picker& p) {
  plat::ClrScr();
  const int first = p.Page * p.PerPage() + 1;
  const int last = std::min(p.Count, first + p.PerPage() - 1);
  for (int i = first; i <= last; ++i) DrawEntry(p, i, false);
}

void ShowEntry(Picker& p, int I, bool Highlight) {
  if (EntryPage(p, I) != p.Page) {
    p.Page = EntryPage(p, I);
    DrawPage(p);
  }
  DrawEntry(p, I, Highlight);
}

// Inverts the layout: on page 1 of an 8 x 3 list, X = 25 and Y = 3 give column 1 and entry 24 + 8
// + 3 = 35. Clicks below the last row count as that row, and the result stops at Count.
int EntryAtMouse(const Picker& p, int X, int Y) {
  const int row = std::min(Y, p.Rows);
  const int col = (X - 2) / kColumnWidth;  // truncated toward zero
  const long entry = static_cast<long>(p.Page) * p.PerPage() + static_cast<long>(col) * p.Rows + row;
  return static_cast<int>(std::min<long>(entry, p.Count));
}

void ShowPickerStatus(const Picker& p, const std::string& S) {
  plat::GotoXY(1, p.Rows + 2);
  plat::Write(std::string(58, ' '));
  plat::GotoXY(1, p.Rows + 2);
  plat::Write(S);
}

int SelectEntry(Picker& p) {
  plat::TextColor(p.HiFore);
  ShowPickerStatus(p, "Arrows/LftMouse select, [Ret]/RtMouse to exit");
  plat::TextColor(p.Fore);
  // The first file; ListFiles leaves Count at 0 or at least 2, so it exists here.
  int Sel = 2;
  for (;;) {  // every pass waits for a key or a click
    ShowEntry(p, Sel, true);
    auto [is_key, ext, ch, mx, my] = windows::GetKeyOrMouse();
    ShowEntry(p, Sel, false);
    const unsigned char key = static_cast<unsigned char>(ch);
    bool done = false;
    long next = Sel;
    if (!is_key) {
      // The right button keeps the highlighted entry, wherever the pointer is.
      if (key == 2) done = true;
      else next = EntryAtMouse(p, mx, my);
    } else if (ext) {
      switch (key) {
        case windows::kDown: next = Sel + 1; break;
        case windows::kUp: next = Sel - 1; break;
        case windows::kRight: next = Sel + p.Rows; break;
        case windows::kLeft: next = Sel - p.Rows; break;
        case windows::kPgDn: next = static_cast<long>(Sel) + p.PerPage(); break;
        case windows::kPgUp: next = static_cast<long>(Sel) - p.PerPage(); break;
        case windows::kHome: next = 1; break;
        case windows::kEnd: next = p.Count; break;
        default: break;
      }
    } else if (key == windows::kReturn) {
      done = true;
    } else if (key == windows::kEscape) {
      next = 1;  // "-Cancel-": Escape leaves every pick list without picking
      done = true;
    }
    // Moves stop at the ends instead of wrapping: with 30 entries, Right from 28 asks for 36 and
    // lands on 30.
    Sel = static_cast<int>(std::clamp<long>(next, 1, p.Count));
    if (done) return Sel;
  }
}

}  // namespace

bool ListableName(std::string_view Name) {
  if (Name.empty() || Name.size() > kNameChars || Name.front() == '.') return false;
  return std::none_of(Name.begin(), Name.end(), [](char c) {
    // Without the cast, bytes above 127 would be negative where char is signed and be refused as
    // control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

void PickFile(int Rows, int Cols, int Back, int Fore, int HiFore, const std::string& Mask,
              std::string& Name) {
  Picker p;
  // At least one row and column, since the layout functions divide by both.
  p.Rows = std::clamp(Rows, 1, 25);
  p.Cols = std::clamp(Cols, 1, 25);
  p.Fore = Fore;
  p.HiFore = HiFore;
  Name.clear();

  const plat::HeapMark mark = plat::HeapMarkNow();
  const uint8_t attr = plat::TextAttr();
  plat::TextColor(Fore);
  plat::TextBackground(Back);
  if (plat::HeapMaxAvail() >= kTableBytes) p.Table = static_cast<char*>(plat::HeapTake(kTableBytes));
  plat::ClrScr();
  if (p.Table == nullptr) {
    plat::Write("Out of heap in PickFile\x07");
    plat::WriteLn();
    plat::Delay(1000);
  } else {
    ListFiles(p, Mask);
    SortNames(p);
    plat::ClrScr();
    if (p.Count > 0) {
      p.SetEntry(1, "-Cancel-");
      p.Page = 0;
      DrawPage(p);
      plat::GotoXY(1, p.Rows + 1);
      plat::TextColor(HiFore);
      plat::Write("Files available from path = " + Mask);
      plat::TextColor(Fore);
      const int Sel = SelectEntry(p);
      // Blanking the cancel line makes picking entry 1 return an empty Name without a special
      // case.
      p.SetEntry(1, "");
      Name = p.Entry(Sel);
    } else {
      plat::Write("No files found\x07");
      plat::WriteLn();
      plat::Delay(1000);
    }
  }
  // Restored before the clear, so that the clear runs with the caller's attribute.
  plat::SetTextAttr(attr);
  plat::ClrScr();
  plat::HeapRelease(mark);
}

bool FileExists(const std::string& Name) { return plat::FileIsRegularReadable(Name); }

}  // namespace picker
