#include "platform/backend/terminal_reset.h"

// before term.h, whose capability macros would clash with the names in it
#include "platform/backend.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace backend {
namespace {

// Filled before the handler is set and only read by it.
char g_bytes[512];
std::size_t g_length = 0;
int g_fd = -1;
termios g_modes;
bool g_have_modes = false;

// A capability's string as the terminal takes it: its delays ("$<2>", for curses to pad
// with) left out.
void Append(std::string& out, const char* capability) {
  const char* s = tigetstr(capability);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
  for (; *s; ++s) {
    if (s[0] == '$' && s[1] == '<') {
      const char* end = std::strchr(s, '>');
      if (end) {
        s = end;
        continue;
      }
    }
    out += *s;
  }
}

// Async-signal-safe: write(2) and tcsetattr(3) only.
void ResetFromSignal() {
  for (std::size_t done = 0; done < g_length;) {
    const ssize_t n = write(g_fd, g_bytes + done, g_length - done);
    if (n <= 0) break;  // a terminal that has gone (a hang-up) takes nothing
    done += std::size_t(n);
  }
  if (g_have_modes) tcsetattr(g_fd, TCSANOW, &g_modes);
}

std::string TerminalResetBytes() {
  std::string out;
  Append(out, "sgr0");
  Append(out, "op");
  Append(out, "oc");
  // curses turns on the xterm mouse reports when the terminal has a mouse key; every mode it
  // may have used is turned off (a mode that was not on stays off)
  const char* mouse = tigetstr("kmous");
  if (mouse != nullptr && mouse != reinterpret_cast<const char*>(-1) && *mouse)
    out += "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
  Append(out, "rmkx");
  Append(out, "cnorm");
  Append(out, "rmcup");
  return out;
}

}  // namespace

void ArmSignalReset(int fd, const termios* modes) {
  plat::SetSignalRestore(nullptr);
  const std::string bytes = TerminalResetBytes();
  g_length = std::min(bytes.size(), sizeof g_bytes);
  std::memcpy(g_bytes, bytes.data(), g_length);
  g_fd = fd;
  g_have_modes = modes != nullptr;
  if (modes) g_modes = *modes;
  plat::SetSignalRestore(ResetFromSignal);
}

void DisarmSignalReset() { plat::SetSignalRestore(nullptr); }

}  // namespace backend
