// Framed, shadowed text windows on the 80x25 text screen, the colour sets, the text cursor and
// the key and mouse input routines every menu, sheet, list and message window uses.
//
// Opening a window saves the whole 4000-byte text screen on the heap (used as a stack); closing
// it puts the screen, the colours, the console window and the cursor back. Windows close in the
// reverse order of opening.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace windows {

// The colours of one window, menu or sheet.
struct ColourSet {
  int16_t Fore;       // ordinary text and the frame
  int16_t Back;       // the window background
  int16_t HotFore;    // hot letter of a menu item that is not selected
  int16_t SelFore;    // text of the selected menu item; highlighted sheet cells
  int16_t SelBack;    // background of the selected menu item and of highlighted sheet cells
  int16_t TitleBack;  // background of the window title
  int16_t TitleFore;  // text of the window title
};

// The nine sets chosen by a window's set number on colour screens.
inline constexpr std::array<ColourSet, 9> ColourSets{{
    {14, 1, 4, 15, 5, 1, 3},
    {14, 4, 15, 4, 0, 4, 0},
    {3, 14, 15, 14, 0, 14, 0},
    {14, 2, 15, 2, 0, 2, 0},
    {14, 1, 15, 14, 0, 1, 0},
    {14, 5, 15, 5, 0, 5, 0},
    {0, 15, 15, 15, 0, 15, 0},
    {14, 0, 15, 0, 4, 0, 4},
    {3, 0, 15, 0, 3, 0, 3},
}};
// The set used on screens that are not colour text screens.
inline constexpr ColourSet MonoColours{7, 0, 15, 0, 7, 0, 7};

// One open window; owned by the caller (usually a local of the routine that opens and closes it).
struct WindRec {
  int16_t X1 = 0, Y1 = 0;  // screen column and row of the inner area's top-left cell
  int16_t X2 = 0, Y2 = 0;  // screen column and row of the inner area's bottom-right cell
  int16_t CurX = 1, CurY = 1;  // cursor (relative to the console window) before the window opened
  uint16_t SavedWindMin = 0, SavedWindMax = 0;  // console window before it opened (0-based)
  plat::HeapMark ScreenMark = 0;  // heap mark; the saved 4000-byte screen is the block after it
  ColourSet SavedColours{};       // the current colour set before the window opened
  bool Opened = false;  // false when the window could not open (out of heap): nothing saved
  uint8_t* SavedScreen = nullptr;  // the saved screen block on the heap (while Opened)
};

// The window module's state, kept in windows.cpp: set by VideoInit, the colours also by
// WindProm and WindClose.
const ColourSet& Colours();  // the current colour set
uint16_t VideoSeg();         // B800h, or B000h in monochrome mode 7
bool ColourScreen();         // true in text modes 1, 3 and 4: only then do windows switch sets

// Character codes of the plain keys every menu, sheet, list and entry field reads.
inline constexpr char kEscape = 27, kReturn = 13, kBackspace = 8;

// Scan codes of the extended keys the toolkit's callers use.
inline constexpr char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                      kDown = 80, kPgDn = 81;

void VideoInit();
void TextWinInit();  // the window module's start-up: runs VideoInit

// Opens a window whose inner area starts at screen column X, row Y and is Width + 1 columns by
// Height + 1 rows, in colour set |SetNo| mod 9; a shadow when SetNo >= 0. The window is moved
// (and if need be narrowed) so that its frame stays on the 80x25 screen.
void WindProm(WindRec& W, int X, int Y, int Width, int Height, int SetNo);
void WindClose(WindRec& W);

// A window open for the life of one scope: WindProm when it is made, WindClose when the scope
// is left by whatever way, or earlier by Close (then only once). Stands wherever a WindRec is
// read (WindTitle, WindFooter, the inner area's corners).
class ScopedWindow {
 public:
  ScopedWindow(int X, int Y, int Width, int Height, int SetNo) {
    WindProm(Rec, X, Y, Width, Height, SetNo);
  }
  ~ScopedWindow() { Close(); }
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;

  void Close() {
    if (!Open) return;
    Open = false;
    WindClose(Rec);
  }
  operator const WindRec&() const { return Rec; }
  const WindRec* operator->() const { return &Rec; }

 private:
  WindRec Rec;
  bool Open = true;
};
void WindTitle(const WindRec& W, const std::string& S);   // centred on the top border
void WindFooter(const WindRec& W, const std::string& S);  // right-aligned on the bottom border
void DrawFrame(int Left, int Top, int Right, int Bottom);  // double-line frame, via the console
void DrawShadow(const WindRec& W);  // attribute 08h right of and below the frame, off-screen skipped

void NormalColours();     // Fore on Back
void HighlightColours();  // SelFore on SelBack
void CursorOff();
void CursorOn();

void FlushKeys();
// A pause of Ms that keeps looking at the input a slice of SliceMs at a time (the keys stay
// queued).
void PollingPause(int Ms, int SliceMs);
// Reads one key; an extended key puts its scan code in Ch and returns true.
bool ReadKeyExt(char& Ch);
// What GetKeyOrMouse saw. A key: IsKey true, Ext and Ch as ReadKeyExt, X = Y = 0. A click:
// IsKey false, Ext false, Ch the button bits (1 left, 2 right, 4 middle), X and Y the cell
// relative to the console window (0 when outside it).
struct KeyOrMouse {
  bool IsKey = true;
  bool Ext = false;
  char Ch = 0;
  int X = 0;
  int Y = 0;
};
// Waits for a key or a mouse click; without a mouse driver every event is a key. A key and a
// click together report the click.
KeyOrMouse GetKeyOrMouse();
// Discards waiting keys, then waits for any key or mouse button and discards it.
void WaitKeyOrClick();
int AbsWhereX();  // the cursor's column on the whole screen (1-based)
int AbsWhereY();  // the cursor's row on the whole screen (1-based)

}  // namespace windows
