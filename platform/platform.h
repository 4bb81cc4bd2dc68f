// The platform layer: our stand-in for the PC the simulators were designed for.
//
// Everything above this layer (graphics/, toolkit/, shell/, gears/) talks to the machine only
// through the functions declared here and in graphics_device.h. The backends (headless, terminal,
// window) sit behind plat::Backend (backend.h) and are never seen by the modules above.
//
// Coordinates are 1-based columns and rows for the console, as on the PC text screen; the
// console window bounds WindMin/WindMax are 0-based, column in the low byte, row in the high byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---------------------------------------------------------------- text video memory
constexpr int kTextCols = 80;
constexpr int kTextRows = 25;
constexpr int kTextBytes = kTextCols * kTextRows * 2;  // 4000: character byte, attribute byte

// The text screen memory, 4000 bytes, row by row; the cell of row r, column c (1-based) is at
// offset (r-1)*160 + (c-1)*2 (character, code page 437) and +1 (attribute). Directly writable.
uint8_t* VideoMemory();

// Current video mode as the video BIOS reports it: 3 (colour text) by default, 7 (mono) when set
// so for tests. In graphics mode the graphics device is shown instead of the text screen.
int VideoMode();
void SetVideoMode(int mode);  // 3 or 7; the text screen is cleared, attribute 07h

// Cursor shape as the video BIOS holds it: start line (bit 5 set hides the cursor) and end line.
void GetCursorShape(uint8_t& start_line, uint8_t& end_line);
void SetCursorShape(uint8_t start_line, uint8_t end_line);

// ---------------------------------------------------------------- console
// The console window: writing, clearing and cursor positions are relative to it. Window()
// takes 1-based screen columns/rows; a rectangle that is reversed or leaves the screen is
// ignored; setting it moves the cursor to its top-left cell.
void Window(int x1, int y1, int x2, int y2);
uint16_t WindMin();  // 0-based: column in the low byte, row in the high byte
uint16_t WindMax();
void GotoXY(int x, int y);  // relative to the console window; ignored when outside it
int WhereX();               // cursor column relative to the console window (1-based)
int WhereY();
uint8_t TextAttr();
void SetTextAttr(uint8_t attr);
void TextColor(int colour);       // foreground 0..15 (bit 7 blink kept as given above 15)
void TextBackground(int colour);  // background: only the three low bits count
// Write text at the cursor in the current attribute: wraps at the window's right edge and
// scrolls the window at its bottom; CR returns to column 1, LF moves down (scrolling),
// BS moves left, character 7 sounds the bell and is not written.
void Write(std::string_view text);
void WriteLn(std::string_view text = {});
void ClrScr();  // clear the console window in the current attribute, cursor to its top-left
void ClrEol();  // clear from the cursor to the window's right edge
int BellCount();  // bells sounded since start (tests)

// Standard output of the program (start-up report, fatal messages). It appears on the console
// as on the PC: on the program's own screen in the window and the terminal. Headless, where
// no person sees a screen, it also reaches the process's real standard output (the script's
// log beside the dumps).
void StdOut(std::string_view text);
void StdOutLn(std::string_view text = {});

// ---------------------------------------------------------------- keyboard
// A key is a byte; an extended key arrives as 0 followed by its scan code.
bool KeyPressed();  // polls the backend; true when a key waits
char ReadKey();     // blocks (polling) until a key waits, then takes one byte
// Upper-case a character as the PC did (ASCII letters only).
char UpCase(char c);

// ---------------------------------------------------------------- mouse driver
// Presence of the driver (the interrupt vector set) and its reset (function 0).
bool MouseVectorSet();
// Reset: returns the driver's status (non-zero when a mouse is there) and the button count.
int MouseDriverReset(int& buttons);
void MouseDriverShow();  // function 1: the pointer is an overlay, never in video memory
void MouseDriverHide();  // function 2
// Function 3: buttons (bit 0 left, bit 1 right, bit 2 middle) and position in driver
// coordinates: 640x200 virtual in text mode (8x8 per cell), pixels in graphics mode.
void MouseDriverState(int& buttons, int& x, int& y);
// Function 8: vertical range; reset to 0..199 when text mode returns.
void MouseDriverSetYRange(int min, int max);
bool MousePointerShown();

// ---------------------------------------------------------------- heap used as a stack
using HeapMark = std::size_t;
constexpr std::size_t kDefaultHeapBytes = 400 * 1024;
HeapMark HeapMarkNow();                 // the heap's current top
void HeapRelease(HeapMark mark);        // give back every block taken since the mark
void* HeapTake(std::size_t bytes);      // nullptr when it does not fit (callers test MaxAvail)
std::size_t HeapMaxAvail();             // largest free block
std::size_t HeapMemAvail();             // all free memory
void HeapSetSize(std::size_t bytes);    // tests: a fresh, empty heap of this size

// A heap mark held for the life of one scope: the heap's top when it is made, released to
// that mark when the scope is left by whatever way.
class ScopedHeapMark {
 public:
  ScopedHeapMark() : Mark(HeapMarkNow()) {}
  ~ScopedHeapMark() { HeapRelease(Mark); }
  ScopedHeapMark(const ScopedHeapMark&) = delete;
  ScopedHeapMark& operator=(const ScopedHeapMark&) = delete;

 private:
  HeapMark Mark;
};

// ---------------------------------------------------------------- time
// Time of day from the real clock.
void GetTime(int& hour, int& minute, int& second, int& hundredths);
// A pause; virtual under the headless backend.
void Delay(int ms);

// ---------------------------------------------------------------- files (current directory)
// Names are in the screen's letters (code page 437); stored, they are UTF-8.
// Error codes are those the system reports: 0 ok, 2 file not found, 3 path not found,
// 5 access denied, 80 file exists, 100 read error, 101 write error.
struct SearchRec {
  std::string Name;                       // the name found, in the screen's letters
  std::vector<std::string> pending_;      // platform's own: names still to report
};
// DOS-style mask ("*.lo2", "?", "*"), matched without regard to case, regular files only.
// Returns 0 and fills Name, or 18 (no more files).
int FindFirst(const std::string& mask, SearchRec& rec);
int FindNext(SearchRec& rec);

bool FileIsRegularReadable(const std::string& name);
// Reads up to `want` bytes from the start of the file into buf; `got` is what was read.
int FileReadBytes(const std::string& name, void* buf, std::size_t want, std::size_t& got);
// Creates the file exclusively (80 when it exists) and writes all bytes; on any failure no
// file is left behind (written to a temporary file in the same folder, then linked in place).
int FileCreateNew(const std::string& name, const void* buf, std::size_t bytes);
int FileDelete(const std::string& name);
// Tests: make the next writes fail (after `bytes_ok` bytes) or not.
void InjectWriteFailure(bool on, std::size_t bytes_ok = 0);

// Reads a whole text file; the manuals are looked up in the current directory first, then in
// the installed manuals folder, both without regard to case. Returns false when not found.
bool FindManual(const std::string& name, std::string& path_found);

// ---------------------------------------------------------------- exit
// Handlers run last-installed first, once, on Halt, on a normal return from main (through
// Halt), on SIGINT/SIGTERM/SIGHUP and on a fatal stop. The backend is shut down after them.
void AddExitHandler(std::function<void()> handler);
[[noreturn]] void Halt(int code);

// The statuses the display layer ends the program with on its own failures: `no_display` when
// no display can be started (the terminal cannot be used, say), `script` when the input script
// is missing, malformed or used up or a dump cannot be written. A program whose exit codes
// mean something else sets its own before it starts the display.
struct FailureStatuses {
  int no_display = 1;
  int script = 2;
};
void SetFailureStatuses(const FailureStatuses& statuses);
const FailureStatuses& CurrentFailureStatuses();

// ---------------------------------------------------------------- start-up
// Selects and starts the backend as the environment says (VALVEGEAR_DISPLAY, ...). Programs
// call backend::StartFromEnvironment() (backend/select.h); tests install a headless backend.
bool Started();

}  // namespace plat
