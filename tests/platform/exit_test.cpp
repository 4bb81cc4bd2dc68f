// The exit-handler chain: on Halt and on signals, last installed first, each once, then the
// backend's shutdown. Each case runs in a child process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

int g_pipe = -1;

void Note(const char* s) {
  if (::write(g_pipe, s, std::strlen(s)) < 0) ::_exit(121);
}

// A backend that notes its shutdown.
class NotingBackend final : public plat::Backend {
 public:
  void Poll(bool, bool) override {}
  void Present() override {}
  void Delay(int) override {}
  void StdOut(std::string_view) override {}
  void Shutdown() override { Note("S"); }
};

struct Outcome {
  int status = -1;  // exit status, or 128 + signal
  bool by_signal = false;
  std::string notes;
};

// Runs `body` in a child with a noting backend and returns how the child ended and what it noted.
// With `signal_after_ready` the parent sends that signal once the child has noted "R".
Outcome InChild(const std::function<void()>& body, int signal_after_ready = 0) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    g_pipe = fds[1];
    plat::InstallBackend(std::make_unique<NotingBackend>());
    body();
    ::_exit(99);
  }
  ::close(fds[1]);
  Outcome o;
  char buf[256];
  bool signalled = false;
  for (int pass = 0; pass < 10000; ++pass) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    o.notes.append(buf, static_cast<std::size_t>(n));
    if (signal_after_ready && !signalled && o.notes.find('R') != std::string::npos) {
      ::kill(pid, signal_after_ready);
      signalled = true;
    }
  }
  ::close(fds[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  o.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  o.by_signal = WIFSIGNALED(st);
  return o;
}

TEST(ExitChain, HaltRunsTheHandlersLastFirstThenShutsTheBackendDown) {
  const Outcome o = InChild([] {
    plat::AddExitHandler([] { Note("1"); });
    plat::AddExitHandler([] { Note("2"); });
    plat::AddExitHandler([] { Note("3"); });
    plat::Halt(7);
  });
  EXPECT_EQ(o.status, 7);
  EXPECT_EQ(o.notes, "321S");
}

TEST(ExitChain, AHandlerThatHaltsAgainDoesNotRunTwice) {
  const Outcome o = InChild([] {
    plat::AddExitHandler([] { Note("1"); });
    plat::AddExitHandler([] {
      Note("2");
      plat::Halt(5);  // a fatal stop inside the chain: the rest still runs once
    });
    plat::Halt(0);
  });
  EXPECT_EQ(o.status, 5);
  EXPECT_EQ(o.notes, "21S");
}

TEST(ExitChain, SignalsRunTheChainAndEndTheProcessByTheSignal) {
  struct Case {
    int sig;
    bool polls;  // the program polls input (a safe point) or is busy without polling
  } cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGHUP, true}, {SIGTERM, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.sig << (c.polls ? " polling" : " busy"));
    const bool polls = c.polls;
    const Outcome o = InChild(
        [polls] {
          plat::AddExitHandler([] { Note("h"); });
          Note("R");
          for (int pass = 0; pass < 20000; ++pass) {
            if (polls) plat::KeyPressed();
            ::usleep(1000);
          }
          Note("timeout");
          ::_exit(98);
        },
        c.sig);
    EXPECT_EQ(o.status, 128 + c.sig);
    EXPECT_EQ(o.notes, "RhS");
  }
}

void NoteRestore() { Note("T"); }

// The backend's restore for a signal handler: a crash runs it (and no exit handler) and ends
// by the signal; a kill signal whose exit chain hangs runs it once the chain has had its time.
// Taken away again, a crash runs nothing.
TEST(ExitChain, ACrashOrAHangingChainPutsTheTerminalBackFromTheHandler) {
  struct Case {
    const char* what;
    int sig;         // sent by the parent once the child is ready; 0: the child aborts
    bool hang;       // the exit handler never returns
    bool taken_away; // the restore is set and taken away again
    const char* notes;
    int status;
  } cases[] = {
      {"segv", SIGSEGV, false, false, "RT", 128 + SIGSEGV},
      {"bus", SIGBUS, false, false, "RT", 128 + SIGBUS},
      {"fpe", SIGFPE, false, false, "RT", 128 + SIGFPE},
      {"abort", 0, false, false, "RT", 128 + SIGABRT},
      {"term, chain hangs", SIGTERM, true, false, "RhT", 128 + SIGTERM},
      {"ill, taken away", SIGILL, false, true, "R", 128 + SIGILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Case k = c;
    const Outcome o = InChild(
        [k] {
          plat::AddExitHandler([k] {
            Note("h");
            for (int pass = 0; k.hang && pass < 20000; ++pass) ::usleep(1000);
          });
          plat::SetSignalRestore(NoteRestore);
          if (k.taken_away) plat::SetSignalRestore(nullptr);
          Note("R");
          if (k.sig == 0) std::abort();
          for (int pass = 0; pass < 20000; ++pass) ::usleep(1000);  // busy: no safe point
          Note("timeout");
          ::_exit(98);
        },
        c.sig);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.status, c.status);
    EXPECT_TRUE(o.by_signal);
  }
}

}  // namespace
