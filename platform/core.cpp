// The core's state, the backend seam, the graphics mode hooks, the exit-handler chain and
// the signal handling.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>

#include "platform/private/core.h"

namespace plat {
namespace detail {

CoreState::CoreState() {
  for (int i = 0; i < kTextBytes; i += 2) {
    video[i] = ' ';
    video[i + 1] = 0x07;
  }
}

CoreState& Core() {
  // Never destroyed: exit handlers and backends may still use it while statics go away.
  static CoreState* state = new CoreState;
  return *state;
}

namespace {

// Set by the signal handler; acted on at the next safe point.
volatile sig_atomic_t g_pending_signal = 0;
// 0 nothing yet, 1 a signal is waiting for a safe point, 2 the chain runs from the handler.
volatile sig_atomic_t g_signal_phase = 0;

// The backend's way of putting the terminal back from a signal handler (SetSignalRestore),
// and whether it has run.
std::atomic<void (*)()> g_restore{nullptr};
volatile sig_atomic_t g_restored = 0;

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_crash_before[std::size(kCrashSignals)];
bool g_crash_handlers = false;

void RestoreFromHandler() {
  if (g_restored) return;
  g_restored = 1;
  if (void (*restore)() = g_restore.load()) restore();
}

// Ends the process by the signal's default action, so the caller sees which one it was
// (async-signal-safe).
[[noreturn]] void DieBySignal(int sig) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// A crash: nothing of the program's state can be trusted, so no exit handler runs; only the
// terminal is put back.
void OnCrash(int sig) {
  RestoreFromHandler();
  DieBySignal(sig);
}

[[noreturn]] void EndBySignal(int sig) {
  RunExitChain();
  std::fflush(stdout);
  std::fflush(stderr);
  DieBySignal(sig);
}

// A signal first only marks itself: the program polls input and pauses all the time, and
// those are the safe points where the chain runs in the ordinary way. Should the program not
// reach one within a second (or the signal come again), the chain runs from the handler
// itself; should even that not finish within two seconds (or the signal come a third time),
// the terminal is put back from the handler and the process ends by the signal at once.
void OnSignal(int sig) {
  if (sig == SIGALRM) {
    if (g_signal_phase == 1) {
      g_signal_phase = 2;
      alarm(2);
      EndBySignal(g_pending_signal);
    }
    if (g_signal_phase == 2) {
      RestoreFromHandler();
      DieBySignal(g_pending_signal);
    }
    return;
  }
  if (g_signal_phase == 0) {
    g_pending_signal = sig;
    g_signal_phase = 1;
    alarm(1);
    return;
  }
  if (g_signal_phase == 1) {
    g_signal_phase = 2;
    alarm(2);
    EndBySignal(g_pending_signal);
  }
  RestoreFromHandler();
  DieBySignal(g_pending_signal);
}

void OnTerminate() {
  std::fputs("fatal: unhandled C++ exception\n", stderr);
  RunExitChain();
  std::fflush(stdout);
  std::abort();
}

// Used when no backend is installed (unit tests of the core): no input ever comes, pauses
// take no time, and a read that would wait for ever ends the program.
void PollWithoutBackend(bool blocking) {
  if (blocking) {
    std::fputs("input script exhausted\n", stderr);
    Halt(detail::Core().failure_statuses.script);
  }
}

}  // namespace

void InstallSignalHandlers() {
  CoreState& s = Core();
  if (s.signals_installed) return;
  s.signals_installed = true;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_NODEFER;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGALRM, &sa, nullptr);
  std::set_terminate(OnTerminate);
}

void CheckSignal() {
  if (g_signal_phase == 1) {
    g_signal_phase = 2;
    alarm(2);
    EndBySignal(g_pending_signal);
  }
}

void PollBackend(bool blocking, bool found_nothing) {
  CheckSignal();
  CoreState& s = Core();
  if (s.backend && !s.backend_shut_down) {
    s.backend->Poll(blocking, found_nothing);
  } else {
    PollWithoutBackend(blocking);
  }
  CheckSignal();
}

void RunExitChain() {
  CoreState& s = Core();
  // Each handler is taken off the chain before it runs, so it runs once even when it ends the
  // program itself (a nested Halt carries on with the rest of the chain).
  for (std::size_t pass = 0; pass < 100000 && !s.exit_handlers.empty(); ++pass) {
    std::function<void()> handler = std::move(s.exit_handlers.back());
    s.exit_handlers.pop_back();
    if (handler) handler();
  }
  if (s.backend && !s.backend_shut_down) {
    s.backend_shut_down = true;
    s.backend->Shutdown();
  }
}

void EnteredGraphics() {
  CoreState& s = Core();
  s.in_graphics = true;
  if (s.backend && !s.backend_shut_down) s.backend->Present();
}

void LeftGraphics() {
  CoreState& s = Core();
  s.in_graphics = false;
  ClearTextScreen();
  s.mouse_ymin = 0;
  s.mouse_ymax = 199;
  if (s.mouse_y > 199) s.mouse_y = 199;
  s.mouse_x &= ~7;
  s.mouse_y &= ~7;
  if (s.backend && !s.backend_shut_down) s.backend->Present();
}

}  // namespace detail

void SetSignalRestore(void (*restore)()) {
  detail::g_restore.store(restore);
  detail::g_restored = 0;
  const bool want = restore != nullptr;
  if (want == detail::g_crash_handlers) return;
  detail::g_crash_handlers = want;
  for (std::size_t i = 0; i < std::size(detail::kCrashSignals); ++i) {
    if (want) {
      struct sigaction sa;
      std::memset(&sa, 0, sizeof sa);
      sa.sa_handler = detail::OnCrash;
      sigfillset(&sa.sa_mask);  // nothing else runs while the terminal is put back
      sigaction(detail::kCrashSignals[i], &sa, &detail::g_crash_before[i]);
    } else {
      sigaction(detail::kCrashSignals[i], &detail::g_crash_before[i], nullptr);
    }
  }
}

void InstallBackend(std::unique_ptr<Backend> backend) {
  detail::CoreState& s = detail::Core();
  if (s.backend && !s.backend_shut_down) s.backend->Shutdown();
  s.backend = std::move(backend);
  s.backend_shut_down = false;
  detail::InstallSignalHandlers();
}

Backend* CurrentBackend() { return detail::Core().backend.get(); }

bool Started() {
  const detail::CoreState& s = detail::Core();
  return s.backend != nullptr && !s.backend_shut_down;
}

bool InGraphicsMode() { return detail::Core().in_graphics; }

void AddExitHandler(std::function<void()> handler) {
  detail::Core().exit_handlers.push_back(std::move(handler));
}

void SetFailureStatuses(const FailureStatuses& statuses) {
  detail::Core().failure_statuses = statuses;
}

const FailureStatuses& CurrentFailureStatuses() { return detail::Core().failure_statuses; }

void Halt(int code) {
  detail::RunExitChain();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace plat
