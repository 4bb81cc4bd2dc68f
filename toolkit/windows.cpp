/*
 * Draws boxed windows on an 80x25 text screen and reads keys and mouse clicks. Opening a window
 * copies video memory to a heap block before anything is drawn, and closing copies it back, so the
 * heap mark, the cursor and the console window are captured first. Positions handed to the console
 * are 1-based and relative to the current console window, so drawing on a border widens that
 * window to the whole screen and then narrows it to the inner area again. The current colour set
 * is shared state that opening and closing swap and the drawing routines read.
 */
#include "toolkit/windows.h"

#include <algorithm>
#include <cstring>

#include "platform/format.h"
#include "toolkit/mouse.h"

namespace windows {

namespace {

// ---------------------------------------------------------------- module state
struct WindowsState {
  ColourSet Colours = ColourSets[0];  // the current colour set
  uint16_t VideoSeg = 0xB800;         // B800h, or B000h in monochrome mode 7
  bool ColourScreen = true;           // true in text modes 1, 3 and 4
};
WindowsState State;

constexpr int kScreenBytes = plat::kTextBytes;  // 4000
constexpr uint8_t kShadowAttr = 0x08;

// The console window's corners are packed 0-based, column in the low byte and row in the high
// byte. Adding 1 gives a 1-based screen position.
int LowByte(uint16_t v) { return v & 0xFF; }
int HighByte(uint16_t v) { return (v >> 8) & 0xFF; }

// Writes one character at (x, y) of the console window. The console window's bottom-right cell
// is written straight into video memory so that writing it never scrolls the window.
void PutChar(int x, int y, char ch) {
  const int left = LowByte(plat::WindMin()), top = HighByte(plat::WindMin());
  const int right = LowByte(plat::WindMax()), bottom = HighByte(plat::WindMax());
  if (x < 1 || y < 1 || x > right - left + 1 || y > bottom - top + 1) return;
  if (x == right - left + 1 && y == bottom - top + 1) {
    uint8_t* mem = plat::VideoMemory();
    // A row is 80 cells of 2 bytes, character then attribute. With a full-screen window, x = 80
    // and y = 25 give 24 * 160 + 79 * 2 = 3998, the last cell of the 4000 bytes.
    const int off = (top + y - 1) * 160 + (left + x - 1) * 2;
    mem[off] = static_cast<uint8_t>(ch);
    mem[off + 1] = plat::TextAttr();
    return;
  }
  plat::GotoXY(x, y);
  plat::Write(std::string_view(&ch, 1));
}

// Writes S at (x, y) of the whole-screen console window, cut so that it never runs past the
// screen's last column (and so never wraps or scrolls the screen).
void WriteClipped(int x, int y, const std::string& s) {
  if (x < 1 || x > plat::kTextCols || y < 1 || y > plat::kTextRows) return;
  // Counts the start cell itself: x = 78 leaves room for 3 characters. The range test above keeps
  // this from going negative before the cast.
  const std::size_t room = static_cast<std::size_t>(plat::kTextCols - x + 1);
  const std::string text = s.substr(0, std::min(room, s.size()));
  if (text.empty()) return;
  if (text.size() == room && y == plat::kTextRows) {
    // The last cell of the screen: written without the console.
    plat::GotoXY(x, y);
    plat::Write(std::string_view(text).substr(0, text.size() - 1));
    PutChar(plat::kTextCols, plat::kTextRows, text.back());
    return;
  }
  plat::GotoXY(x, y);
  plat::Write(text);
}

// Keeps Lo..Lo+Size on First..Last: the size first, then the position.
void KeepOnScreen(int& lo, int& size, int first, int last) {
  size = std::clamp(size, 0, last - first);
  lo = std::clamp(lo, first, last - size);
}

}  // namespace

// ---------------------------------------------------------------- start-up
void VideoInit() {
  const int mode = plat::VideoMode();
  State.VideoSeg = mode == 7 ? 0xB000 : 0xB800;
  State.ColourScreen = mode == 1 || mode == 3 || mode == 4;
  State.Colours = State.ColourScreen ? ColourSets[0] : MonoColours;
}

void TextWinInit() { VideoInit(); }

// The reference follows the live state: its values change when a window opens or closes. Copy the
// set to keep it.
const ColourSet& Colours() { return State.Colours; }
uint16_t VideoSeg() { return State.VideoSeg; }
bool ColourScreen() { return State.ColourScreen; }

// ---------------------------------------------------------------- colours and cursor
void NormalColours() {
  plat::TextColor(State.Colours.Fore);
  plat::TextBackground(State.Colours.Back);
}

void HighlightColours() {
  plat::TextColor(State.Colours.SelFore);
  plat::TextBackground(State.Colours.SelBack);
}

void CursorOff() {
  uint8_t start = 0, end = 0;
  plat::GetCursorShape(start, end);
  // Bit 5 of the start line hides the text cursor. The other bits are kept, so CursorOn can bring
  // the same shape back by clearing it.
  plat::SetCursorShape(static_cast<uint8_t>(start | 0x20), end);
}

void CursorOn() {
  uint8_t start = 0, end = 0;
  plat::GetCursorShape(start, end);
  plat::SetCursorShape(static_cast<uint8_t>(start & ~0x20), end);
}

// ---------------------------------------------------------------- frames and windows
void DrawFrame(int Left, int Top, int Right, int Bottom) {
  PutChar(Left, Top, '\xC9');
  PutChar(Right, Top, '\xBB');
  PutChar(Left, Bottom, '\xC8');
  PutChar(Right, Bottom, '\xBC');
  for (int y = Top + 1; y <= Bottom - 1; ++y) {
    PutChar(Left, y, '\xBA');
    PutChar(Right, y, '\xBA');
  }
  for (int x = Left + 1; x <= Right - 1; ++x) {
    PutChar(x, Top, '\xCD');
    PutChar(x, Bottom, '\xCD');
  }
}

void DrawShadow(const WindRec& W) {
  uint8_t* mem = plat::VideoMemory();
  auto shade = [mem](int col, int row) {
    if (col < 1 || col > plat::kTextCols || row < 1 || row > plat::kTextRows) return;
    // The + 1 picks the attribute byte, so the text under the shadow stays readable in dim
    // colours.
    mem[(row - 1) * 160 + (col - 1) * 2 + 1] = kShadowAttr;
  };
  // The frame's right edge is X2 + 1, so the shadow falls one column beyond it. Starting at Y1,
  // one row below the frame's top, gives the offset look.
  for (int row = W.Y1; row <= W.Y2 + 2; ++row) shade(W.X2 + 2, row);
  for (int col = W.X1; col <= W.X2 + 2; ++col) shade(col, W.Y2 + 2);
}

void WindProm(WindRec& W, int X, int Y, int Width, int Height, int SetNo) {
  // Saved before the switch and before the heap test, so WindClose can restore the colours even
  // when the window did not open.
  W.SavedColours = State.Colours;
  if (State.ColourScreen) {
    // Widened before negating because the lowest int has no positive counterpart. SetNo = -11
    // gives 11 % 9 = set 2, and the sign later suppresses the shadow.
    const long long set = (SetNo < 0 ? -static_cast<long long>(SetNo) : SetNo) % 9;
    State.Colours = ColourSets[static_cast<std::size_t>(set)];
  }
  // The frame lies one cell outside the inner area and must stay on the screen.
  KeepOnScreen(X, Width, 2, plat::kTextCols - 1);
  KeepOnScreen(Y, Height, 2, plat::kTextRows - 1);
  W.X1 = static_cast<int16_t>(X);
  W.Y1 = static_cast<int16_t>(Y);
  W.X2 = static_cast<int16_t>(X + Width);
  W.Y2 = static_cast<int16_t>(Y + Height);
  W.Opened = false;

  if (plat::HeapMaxAvail() < static_cast<std::size_t>(kScreenBytes)) {
    const std::size_t max_avail = plat::HeapMaxAvail(), mem_avail = plat::HeapMemAvail();
    plat::Write("\aOut of heap in WindProm");
    plat::WriteLn();
    plat::Write("MaxAvail, MemAvail=" + plat::FormatFixed(static_cast<double>(max_avail), 8, 0) +
               plat::FormatFixed(static_cast<double>(mem_avail), 8, 0));
    plat::WriteLn();
    plat::Delay(5000);
    return;
  }

  // The mark must come before the block is taken, so that releasing to it frees the block. This is
  // also why windows must close in reverse order.
  W.ScreenMark = plat::HeapMarkNow();
  void* block = plat::HeapTake(kScreenBytes);
  if (block == nullptr) {  // cannot happen after the test above; never copy through null
    plat::HeapRelease(W.ScreenMark);
    return;
  }
  W.Opened = true;
  W.SavedScreen = static_cast<uint8_t*>(block);
  W.CurX = static_cast<int16_t>(plat::WhereX());
  W.CurY = static_cast<int16_t>(plat::WhereY());
  W.SavedWindMin = plat::WindMin();
  W.SavedWindMax = plat::WindMax();
  std::memcpy(block, plat::VideoMemory(), kScreenBytes);

  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  NormalColours();
  DrawFrame(W.X1 - 1, W.Y1 - 1, W.X2 + 1, W.Y2 + 1);
  if (SetNo >= 0) DrawShadow(W);
  plat::Window(W.X1, W.Y1, W.X2, W.Y2);
  plat::ClrScr();
}

// A second call finds Opened false and only sets the saved colours again.
void WindClose(WindRec& W) {
  State.Colours = W.SavedColours;
  NormalColours();
  if (!W.Opened || W.SavedScreen == nullptr) return;  // nothing saved: only the colours go back
  std::memcpy(plat::VideoMemory(), W.SavedScreen, kScreenBytes);
  plat::HeapRelease(W.ScreenMark);
  W.Opened = false;
  W.SavedScreen = nullptr;
  // The saved corners are 0-based and Window takes 1-based ones. The cursor goes back afterwards
  // because its saved position is relative to this window.
  plat::Window(LowByte(W.SavedWindMin) + 1, HighByte(W.SavedWindMin) + 1,
               LowByte(W.SavedWindMax) + 1, HighByte(W.SavedWindMax) + 1);
  plat::GotoXY(W.CurX, W.CurY);
}

void WindTitle(const WindRec& W, const std::string& S) {
  const int L = static_cast<int>(S.size()) + 2;
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  DrawFrame(W.X1 - 1, W.Y1 - 1, W.X2 + 1, W.Y2 + 1);
  // With X1 = 10, X2 = 50 and a 5-letter title, L = 7 and x = 10 + 33 / 2 = 26. A title too long
  // to centre starts at X1. Redrawing the frame first wipes an earlier title, and a footer too, so
  // set the title before the footer.
  const int x = W.X1 + std::max(0, (W.X2 - W.X1 - L) / 2);
  plat::TextColor(State.Colours.TitleFore);
  plat::TextBackground(State.Colours.TitleBack);
  WriteClipped(x, W.Y1 - 1, " " + S + " ");
  NormalColours();
  plat::Window(W.X1, W.Y1, W.X2, W.Y2);
}

void WindFooter(const WindRec& W, const std::string& S) {
  const int L = static_cast<int>(S.size()) + 2;
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  const int x = W.X1 + std::max(0, W.X2 - W.X1 - L);
  WriteClipped(x, W.Y2 + 1, " " + S + " ");
  plat::Window(W.X1, W.Y1, W.X2, W.Y2);
}

// ---------------------------------------------------------------- keys and clicks
void FlushKeys() {
  // Every key taken shortens the queue; the limit only guards against a backend that keeps
  // reporting keys forever.
  for (int pass = 0; pass < 100000 && plat::KeyPressed(); ++pass) plat::ReadKey();
}

// SliceMs must be above zero, or the loop makes no progress. Ms = 250 with slices of 100 waits
// 100, 100 and 50.
void PollingPause(int Ms, int SliceMs) {
  for (int waited = 0; waited < Ms; waited += SliceMs) {
    plat::KeyPressed();
    plat::Delay(std::min(SliceMs, Ms - waited));
  }
}

bool ReadKeyExt(char& Ch) {
  Ch = plat::ReadKey();
  // A zero first character announces an extended key, whose scan code is the next one read.
  if (Ch == 0) {
    Ch = plat::ReadKey();
    return true;
  }
  return false;
}

KeyOrMouse GetKeyOrMouse() {
  KeyOrMouse R;
  if (!mouse::MousePresent()) {
    R.Ext = ReadKeyExt(R.Ch);
    return R;
  }
  mouse::MouseShow();
  int buttons = 0, px = 0, py = 0;
  bool key = false;
  do {
    mouse::MouseState(buttons, px, py);
    key = plat::KeyPressed();
  } while (buttons == 0 && !key);
  // Kept because the release loop below overwrites buttons with 0.
  const int seen = buttons;
  // The key is taken even when a click came with it, so it does not stay queued for the next call.
  if (key) R.Ext = ReadKeyExt(R.Ch);
  if (seen != 0) {
    R.Ch = static_cast<char>(seen);
    do {
      mouse::MouseState(buttons, px, py);
    } while (buttons != 0);
    // The position is the one at release, not at press. px = 320 and py = 100 give column 40 and
    // row 12, which in a full-screen window become X = 41 and Y = 13.
    const int col = px / 8, row = 25 * py / 200;  // 0-based cell of the 640x200 text screen
    const int left = LowByte(plat::WindMin()), top = HighByte(plat::WindMin());
    const int right = LowByte(plat::WindMax()), bottom = HighByte(plat::WindMax());
    R.X = (col >= left && col <= right) ? col - left + 1 : 0;
    R.Y = (row >= top && row <= bottom) ? row - top + 1 : 0;
    R.IsKey = false;
    R.Ext = false;
  }
  mouse::MouseHide();
  return R;
}

void WaitKeyOrClick() {
  FlushKeys();
  int buttons = 0, px = 0, py = 0;
  bool key = false;
  do {
    buttons = 0;
    if (mouse::MousePresent()) mouse::MouseState(buttons, px, py);
    key = plat::KeyPressed();
  } while (buttons == 0 && !key);
  if (key) {
    char ch = 0;
    ReadKeyExt(ch);
  }
  if (buttons != 0) {
    // Waits for release, so the same press is not taken as a new click by the next reader.
    do {
      mouse::MouseState(buttons, px, py);
    } while (buttons != 0);
  }
}

// A 1-based position plus a 0-based corner stays 1-based: column 3 in a window starting at screen
// column 10 gives 3 + 9 = 12.
int AbsWhereX() { return plat::WhereX() + LowByte(plat::WindMin()); }

int AbsWhereY() { return plat::WhereY() + HighByte(plat::WindMin()); }

}  // namespace windows
