// Choosing the backend from the environment (see select.h).
#include "platform/backend/select.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#if VALVEGEAR_HAVE_WINDOW
#include "platform/backend/window.h"
#endif
#if VALVEGEAR_HAVE_TERMINAL
#include "platform/backend/terminal.h"
#endif

namespace backend {

namespace {

// The message names the program that was started (rux2, gearmenu, ...).
[[noreturn]] void Fail(const std::string& what) {
  // Standard output is flushed first so that whatever the program has already printed comes out
  // ahead of the error when both streams share a destination.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
  std::exit(plat::CurrentFailureStatuses().no_display);
}

// A variable set to nothing counts as unset, so `DISPLAY=` alone does not lead to a window
// attempt.
bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

std::unique_ptr<plat::Backend> TryWindow(std::string& error, const char* title) {
#if VALVEGEAR_HAVE_WINDOW
  return MakeWindow(error, title);
#else
  // Null with `error` filled in is also how Open's failure reaches the caller, so
  // StartFromEnvironment needs no #if of its own.
  error = "this build has no window display";
  return nullptr;
#endif
}

std::unique_ptr<plat::Backend> TryTerminal(std::string& error) {
#if VALVEGEAR_HAVE_TERMINAL
  return MakeTerminal(error);
#else
  error = "this build has no terminal display";
  return nullptr;
#endif
}

}  // namespace

void StartFromEnvironment(const char* title) {
  const char* d = std::getenv("VALVEGEAR_DISPLAY");
  // Unset and empty both become "", which passes every named case below and reaches the automatic
  // choice.
  const std::string want = d ? d : "";
  std::string error;
  if (want == "headless") {
    plat::InstallBackend(MakeHeadlessFromEnvironment());
    return;
  }
  if (want == "window") {
    if (auto b = TryWindow(error, title)) {
      plat::InstallBackend(std::move(b));
      return;
    }
    // A backend asked for by name has no fallback: the process ends here even if the terminal
    // would have worked.
    Fail("VALVEGEAR_DISPLAY=window: cannot open a window: " + error);
  }
  if (want == "terminal") {
    if (auto b = TryTerminal(error)) {
      plat::InstallBackend(std::move(b));
      return;
    }
    Fail("VALVEGEAR_DISPLAY=terminal: cannot use the terminal: " + error);
  }
  // The names match exactly, so "Window" ends up here too.
  if (!want.empty()) {
    Fail("VALVEGEAR_DISPLAY must be window, terminal or headless, not \"" + want + "\"");
  }
  // Kept apart from `error` so the last message can tell a window that failed to open from one
  // never tried, which leaves this empty.
  std::string window_error;
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) {
    if (auto b = TryWindow(window_error, title)) {
      plat::InstallBackend(std::move(b));
      return;
    }
  }
  // Both must be terminals: with output piped to a file, control goes on to the final error.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (auto b = TryTerminal(error)) {
      plat::InstallBackend(std::move(b));
      return;
    }
    Fail("cannot use the terminal: " + error);
  }
  Fail(std::string("no display to run on: ") +
       (window_error.empty() ? "no window display is reachable"
                             : "cannot open a window (" + window_error + ")") +
       " and standard input and output are not a terminal; set VALVEGEAR_DISPLAY=headless "
       "to run from a script");
}

}  // namespace backend
