// The seam between the platform core and the three ways of presenting the machine to a
// person (or a script). Only platform/ and platform/backend/ include this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;

  // The program looks for input (key test, key read, mouse read) and did or did not find any
  // in the core's queues. The backend moves whatever the user (or the script) has done into the
  // core through the Feed* functions below. `blocking` is true when the program cannot go on
  // without input (a key read with nothing waiting). `found_nothing` tells whether the last
  // look found nothing, so the backend can sleep briefly (window, terminal) or advance its
  // virtual clock (headless).
  virtual void Poll(bool blocking, bool found_nothing) = 0;

  // Show the current text screen or the visible graphics page (called on page flips and mode
  // changes as well as from Poll as the backend sees fit).
  virtual void Present() = 0;

  // A pause of the program: real sleep, or virtual time under the headless backend.
  virtual void Delay(int ms) = 0;

  // Text the program writes to its standard output (see plat::StdOut).
  virtual void StdOut(std::string_view text) = 0;

  // The bell character was written.
  virtual void Bell() {}

  // Put the user's terminal or window back; called once at the end of the exit chain.
  virtual void Shutdown() = 0;
};

// What puts the user's terminal back when the program cannot end in the ordinary way (a crash,
// or a kill signal the program does not come to a safe point for): `restore` may make only
// async-signal-safe calls. While one is set, SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL run it
// and then end the process by the signal's default action; nullptr takes it away again (the
// backend's Shutdown does, once the terminal is put back in the ordinary way).
void SetSignalRestore(void (*restore)());

// Install the backend the program runs on (replacing any earlier one, which is shut down).
void InstallBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

// Feeding input into the core (backends only).
void FeedKey(uint8_t ch);                  // one byte; an extended key is FeedKey(0), FeedKey(scan)
void FeedExtendedKey(uint8_t scan);        // the same as 0 then scan
void FeedMouse(int buttons, int x, int y); // driver coordinates: 640x200 text, pixels graphics
void SetMouseDriverPresent(bool present, int buttons);
void ClearKeyQueue();                      // a new input source starts with no key waiting

// Reading the core for presentation (backends only).
bool MouseYRange(int& min, int& max);
bool CursorVisible(int& col, int& row);  // 1-based screen position of the text cursor
bool KeyQueueEmpty();                     // no key byte waits in the core's queue
unsigned long long MouseStateReads();     // function 3 calls so far (a click was seen)
bool InGraphicsMode();                    // the graphics device is shown, not the text screen

// Code page 437 to UTF-8 (the headless text dump and the terminal); control codes 0..31 and
// 127 are shown as their code page 437 pictures, so no raw control byte ever leaves.
const char* Cp437ToUtf8(uint8_t ch);
// Text in UTF-8 as code page 437 letters, and back; bytes below 128 are kept as they are both
// ways. False when the text holds a character the code page has no letter for in its upper
// half (or is not UTF-8); `out` is then incomplete.
bool Utf8ToCp437(std::string_view utf8, std::string& out);
std::string Cp437ToUtf8Text(std::string_view cp437);

namespace detail {
// Called by the graphics device: graphics mode entered (mouse coordinates become pixels) or
// left (text screen cleared, attribute 07h, mouse vertical range back to 0..199).
void EnteredGraphics();
void LeftGraphics();
}  // namespace detail

}  // namespace plat
