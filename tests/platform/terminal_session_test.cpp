// The terminal display as a person meets it, in a tmux session of our own (its own server
// socket, ended at the end): the programs in an 80x24 terminal, and a program that crashes or
// is killed leaving the terminal as the shell had it. Skipped where tmux is not installed.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/support.h"
#include "tests/support/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kBin = std::string(VALVEGEAR_BUILD_DIR) + "/bin/";

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A session running `script` (a shell script) in a pane of the size given.
class Session {
 public:
  Session(const std::string& tmux, const std::string& script, int cols, int rows) : tmux_(tmux) {
    started_ = tmux_.Start("sh " + script, cols, rows);
  }
  bool Started() const { return started_; }
  std::string Pane(bool joined = false) const { return tmux_.Pane(joined); }
  // The pane's lines once `seen` shows in them, or after `ms`.
  std::vector<std::string> WaitFor(const std::string& seen, int ms = 15000) const {
    return testsupport::Lines(tmux_.WaitFor(seen, ms));
  }
  void Keys(const std::string& keys) const { tmux_.Keys(keys); }
  void Bytes(const std::string& bytes) const { tmux_.Bytes(bytes); }
  void Resize(int cols, int rows) const {
    tmux_.Run("resize-window -t s: -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }
  // The terminal's own state: the alternate screen, the cursor, the mouse and keypad modes.
  std::string Modes() const {
    return tmux_.Run("display -p -t s 'alternate=#{alternate_on} cursor=#{cursor_flag} "
                     "mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag} "
                     "keypad=#{keypad_cursor_flag}#{keypad_flag}'");
  }
  int PanePid() const { return std::atoi(tmux_.Run("display -p -t s '#{pane_pid}'").c_str()); }

 private:
  testsupport::Tmux tmux_;
  bool started_ = false;
};

int ParentOf(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(stat.substr(close + 2));
  char state = 0;
  int ppid = 0;
  rest >> state >> ppid;
  return ppid;
}

// The process running `program` below `root` (other tests may run the same program at once).
int DescendantRunning(int root, const std::string& program) {
  const fs::path want = fs::canonical(program);
  for (int pass = 0; pass < 100; ++pass, SleepMs(100)) {
    for (const auto& e : fs::directory_iterator("/proc")) {
      const std::string name = e.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::error_code ec;
      if (fs::read_symlink(e.path() / "exe", ec) != want || ec) continue;
      const int pid = std::stoi(name);
      for (int p = ParentOf(pid), hops = 0; p > 1 && hops < 20; p = ParentOf(p), ++hops)
        if (p == root) return pid;
    }
  }
  return 0;
}

class TerminalSession : public ::testing::Test {
 protected:
  void SetUp() override {
    tmux_ = testsupport::FindTmux();
    if (tmux_.empty()) GTEST_SKIP() << "no tmux";
  }
  // A script that runs `command` on the terminal display and then notes how it ended, the
  // terminal modes it left (stty -g, to compare with those before), and writes two lines.
  std::string Script(const std::string& command, const std::string& term = "tmux-256color") {
    const std::string path = tmp_.dir() + "/run.sh";
    testsupport::WriteFile(
        path, "cd " + tmp_.dir() + "\nstty -g > before\n"
              "export TERM=" + term + " VALVEGEAR_DISPLAY=terminal LC_ALL=C.UTF-8 "
              "ASAN_OPTIONS=detect_leaks=0\nunset DISPLAY WAYLAND_DISPLAY\n" +
              command + "\necho ended=$?\nstty -g > after\nprintf 'one\\ntwo\\n'\nsleep 60\n");
    return path;
  }
  std::string tmux_;
  testsupport::TempCwd tmp_;
};

bool Has(const std::vector<std::string>& lines, std::size_t i, const std::string& text) {
  return i < lines.size() && lines[i].find(text) != std::string::npos;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// In 24 lines the screen shows rows 1 to 24, and rows 2 to 25 while row 25 holds something
// (zor1's Edit Geometry sheet reaches it), then rows 1 to 24 again once it is empty.
TEST_F(TerminalSession, An80x24TerminalShowsTheRowsThatHoldSomething) {
  if (access((kBin + "zor1").c_str(), X_OK) != 0) GTEST_SKIP() << "zor1 is not built";
  Session s(tmux_, Script(kBin + "zor1"), 80, 24);
  ASSERT_TRUE(s.Started());
  std::vector<std::string> pane = s.WaitFor("Main menu");
  ASSERT_TRUE(Has(pane, 0, "Main menu")) << Joined(pane);
  EXPECT_TRUE(Has(pane, 1, "Edit    Valve events")) << Joined(pane);
  EXPECT_TRUE(Has(pane, 23, "\xE2\x95\x9A")) << Joined(pane);  // the main window's bottom corner
  SleepMs(1000);  // a menu drops the keys typed while it opens
  s.Keys("e");
  s.WaitFor("Edit menu");
  SleepMs(1000);
  s.Keys("g");
  pane = s.WaitFor("Hit ESC or RtMouse to exit");
  EXPECT_TRUE(Has(pane, 0, "Edit    Valve events")) << Joined(pane);
  EXPECT_TRUE(Has(pane, 3, "Edit Geometry")) << Joined(pane);
  EXPECT_TRUE(Has(pane, 23, "Hit ESC or RtMouse to exit...")) << Joined(pane);
  SleepMs(1000);
  s.Keys("Escape");
  const auto end = Clock::now() + std::chrono::seconds(10);
  do {
    SleepMs(200);
    pane = testsupport::Lines(s.Pane());
  } while (!Has(pane, 0, "Main menu") && Clock::now() < end);
  EXPECT_TRUE(Has(pane, 0, "Main menu")) << Joined(pane);
  EXPECT_TRUE(Has(pane, 2, "Edit menu")) << Joined(pane);
}

// Smaller than 80x24 the terminal cannot be used, and the message names the program started.
TEST_F(TerminalSession, ASmallerTerminalIsRefusedInTheProgramsName) {
  if (access((kBin + "rux2").c_str(), X_OK) != 0) GTEST_SKIP() << "rux2 is not built";
  Session s(tmux_, Script("unset VALVEGEAR_DISPLAY; " + kBin + "rux2"), 80, 23);
  ASSERT_TRUE(s.Started());
  s.WaitFor("ended=");
  const std::vector<std::string> pane = testsupport::Lines(s.Pane(true));
  EXPECT_NE(Joined(pane).find("rux2: cannot use the terminal: the terminal is 80x23 characters; "
                              "at least 80x24 are needed"),
            std::string::npos)
      << Joined(pane);
  EXPECT_NE(Joined(pane).find("ended=1"), std::string::npos) << Joined(pane);
}

// A crash or a kill signal: the terminal is put back (the shell's screen, the cursor shown,
// the mouse and keypad modes off, the shell's terminal modes, so lines start at the left) and
// the process ends by the signal. On a terminal whose descriptions carry delays (vt100) those
// are not written out as text.
TEST_F(TerminalSession, ACrashOrKillSignalPutsTheTerminalBack) {
  if (access((kBin + "rux2").c_str(), X_OK) != 0) GTEST_SKIP() << "rux2 is not built";
  const struct { int sig; const char* term; } cases[] = {
      {SIGSEGV, "tmux-256color"}, {SIGABRT, "tmux-256color"}, {SIGBUS, "tmux-256color"},
      {SIGFPE, "tmux-256color"},  {SIGILL, "tmux-256color"},  {SIGTERM, "tmux-256color"},
      {SIGHUP, "tmux-256color"},  {SIGSEGV, "vt100"},
  };
  for (const auto& [sig, term] : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << sig << " on " << term);
    Session s(tmux_, Script(kBin + "rux2", term), 80, 25);
    ASSERT_TRUE(s.Started());
    const std::vector<std::string> menu = s.WaitFor("Main menu");
    ASSERT_TRUE(Has(menu, 0, "Main menu")) << Joined(menu);
    if (std::string(term) != "vt100") {  // which has no alternate screen
      EXPECT_NE(s.Modes().find("alternate=1"), std::string::npos) << s.Modes();
    }
    const int pid = DescendantRunning(s.PanePid(), kBin + "rux2");
    ASSERT_GT(pid, 0);
    kill(pid, sig);
    const std::vector<std::string> after = s.WaitFor("two");
    const std::string text = Joined(after);
    EXPECT_NE(text.find("ended=" + std::to_string(128 + sig)), std::string::npos) << text;
    EXPECT_NE(text.find("\none\ntwo\n"), std::string::npos) << text;  // no staircase
    EXPECT_EQ(text.find("Main menu"), std::string::npos) << text;
    EXPECT_EQ(s.Pane(true).find("$<"), std::string::npos) << s.Pane(true);
    EXPECT_EQ(s.Modes(), "alternate=0 cursor=1 mouse=0000 keypad=00\n");
    EXPECT_EQ(testsupport::ReadFile(tmp_.dir() + "/after"), testsupport::ReadFile(tmp_.dir() + "/before"));
    fs::remove(tmp_.dir() + "/after");
  }
}

// Under the valvegear command: the line naming the crashed simulator stays readable in the
// terminal once the menu has given it back.
TEST_F(TerminalSession, TheCommandsLineAboutACrashIsLeftReadable) {
  for (const char* p : {"valvegear", "gearmenu", "rux2"})
    if (access((kBin + p).c_str(), X_OK) != 0) GTEST_SKIP() << p << " is not built";
  Session s(tmux_, Script(kBin + "valvegear"), 80, 24);
  ASSERT_TRUE(s.Started());
  EXPECT_FALSE(s.WaitFor("Select A..K or Q").empty());
  SleepMs(1000);
  s.Keys("b");
  s.WaitFor("Main menu");
  const int pid = DescendantRunning(s.PanePid(), kBin + "rux2");
  ASSERT_GT(pid, 0);
  kill(pid, SIGSEGV);
  s.WaitFor("Select A..K or Q");
  SleepMs(1000);
  s.Keys("q");
  const std::string text = Joined(s.WaitFor("two"));
  EXPECT_NE(text.find("rux2 ended with status 139.\nended=0\n"), std::string::npos) << text;
}

// The keys in the forms terminals send them (xterm, VT220, rxvt, the Linux console, screen,
// tmux), whatever TERM says: in the motion display each moves the crank or the gear as the PC's
// key does, a key the display has no use for opens its help as one key, a sequence no key
// sends is dropped whole (no Escape leaving the display, no letters opening the menus' help),
// and Escape alone still leaves at once. xterm-256color lists other forms of most of these,
// vt100 none of Home, End, PgUp, PgDn, Insert, Delete or F5 to F12.
TEST_F(TerminalSession, KeysInTheFormsTerminalsSendWhateverTermSays) {
  if (access((kBin + "rux2").c_str(), X_OK) != 0) GTEST_SKIP() << "rux2 is not built";
  struct Step { const char* what; const char* bytes; const char* seen; };
  // the display starts at crank angle 0, gear 1.00, steps of 45 degrees and 0.25
  const Step steps[] = {
      {"Right, CSI", "\x1b[C", "CrankAngle=45.0  Gear=1.00"},
      {"Home, VT220", "\x1b[1~", "CrankAngle=0.0  Gear=1.00"},
      {"Right, SS3", "\x1bOC", "CrankAngle=45.0  Gear=1.00"},
      {"Home, CSI H", "\x1b[H", "CrankAngle=0.0  Gear=1.00"},
      {"Shift+Right: Right", "\x1b[1;2C", "CrankAngle=45.0  Gear=1.00"},
      {"Home, SS3 H", "\x1bOH", "CrankAngle=0.0  Gear=1.00"},
      {"Left, SS3", "\x1bOD", "CrankAngle=315.0  Gear=1.00"},
      {"Home, rxvt", "\x1b[7~", "CrankAngle=0.0  Gear=1.00"},
      {"Ctrl+Left", "\x1b[1;5D", "CrankAngle=0.0  Gear=0.75"},
      {"Ctrl+Home", "\x1b[1;5H", "CrankAngle=0.0  Gear=0.00"},
      {"Ctrl+PgUp", "\x1b[5;5~", "Gear step 0.35"},
      {"Ctrl+Right, rxvt", "\x1bOc", "CrankAngle=0.0  Gear=0.35"},
      {"PgUp", "\x1b[5~", "Angular Step (Degrees) 90.00"},
      {"Ctrl+PgDn", "\x1b[6;5~", "Gear step 0.25"},
      {"Right, a step of 90", "\x1b[C", "CrankAngle=90.0  Gear=0.35"},
      {"PgDn", "\x1b[6~", "Angular Step (Degrees) 45.00"},
      {"Right, a step of 45", "\x1b[C", "CrankAngle=135.0  Gear=0.35"},
      {"End", "\x1b[4~", "Help on DrawMotion"},
      {"F1, Linux console", "\x1b[[A", "Help on DrawMotion"},
      {"F1, SS3", "\x1bOP", "Help on DrawMotion"},
      {"F12", "\x1b[24~", "Help on DrawMotion"},
      {"Delete", "\x1b[3~", "Help on DrawMotion"},
  };
  for (const char* term : {"xterm-256color", "vt100"}) {
    SCOPED_TRACE(term);
    Session s(tmux_, Script(kBin + "rux2", term), 80, 25);
    ASSERT_TRUE(s.Started());
    ASSERT_TRUE(Has(s.WaitFor("Main menu"), 0, "Main menu"));
    SleepMs(1000);
    s.Keys("d");
    ASSERT_TRUE(Has(s.WaitFor("Program Example (CoffeePot)"), 0, "Program Example (CoffeePot)"));
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      s.Bytes(step.bytes);
      const std::string pane = Joined(s.WaitFor(step.seen, 5000));
      EXPECT_NE(pane.find(step.seen), std::string::npos) << pane;
      SleepMs(700);  // a flashed value's pause drops the keys typed meanwhile
      if (pane.find("Help on DrawMotion") != std::string::npos) {
        s.Keys("x");
        s.WaitFor("CrankAngle=", 5000);
        SleepMs(300);
      }
    }
    // a sequence no key sends, then one more step: the display is still there, and the
    // letters of the sequence have not reached it
    s.Bytes("\x1b[99~");
    SleepMs(1000);
    s.Bytes("\x1b[C");
    std::string pane = Joined(s.WaitFor("CrankAngle=180.0", 5000));
    EXPECT_NE(pane.find("CrankAngle=180.0  Gear=0.35"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("Help on DrawMotion"), std::string::npos) << pane;
    SleepMs(300);
    const auto sent = Clock::now();
    s.Keys("Escape");
    pane = Joined(s.WaitFor("Main menu", 5000));
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2));
    EXPECT_NE(pane.find("Main menu"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("How to drive the menus"), std::string::npos) << pane;
  }
}

// A picture in a terminal shrunk below 80x24 gives way to the text screen's one-line notice,
// and comes back once the terminal is large enough.
TEST_F(TerminalSession, APictureInATerminalShrunkBelow80x24GivesWayToTheNotice) {
  if (access((kBin + "rux2").c_str(), X_OK) != 0) GTEST_SKIP() << "rux2 is not built";
  Session s(tmux_, Script(kBin + "rux2"), 80, 25);
  ASSERT_TRUE(s.Started());
  ASSERT_TRUE(Has(s.WaitFor("Main menu"), 0, "Main menu"));
  SleepMs(1000);
  s.Keys("d");
  ASSERT_TRUE(Has(s.WaitFor("Program Example (CoffeePot)"), 0, "Program Example (CoffeePot)"));
  const struct { int cols, rows; } sizes[] = {{80, 20}, {70, 30}, {79, 24}};
  for (const auto& [cols, rows] : sizes) {
    SCOPED_TRACE(testing::Message() << cols << "x" << rows);
    s.Resize(cols, rows);
    const std::string notice = "The terminal is " + std::to_string(cols) + "x" + std::to_string(rows) +
                               ": make it at least 80x24 to see the screen.";
    std::vector<std::string> pane = s.WaitFor(notice, 5000);
    EXPECT_TRUE(Has(pane, 0, notice)) << Joined(pane);
    EXPECT_EQ(Joined(pane).find("\xE2\xA0"), std::string::npos) << Joined(pane);  // no braille
    s.Resize(80, 24);
    pane = s.WaitFor("Program Example (CoffeePot)", 5000);
    EXPECT_TRUE(Has(pane, 0, "Program Example (CoffeePot)")) << Joined(pane);
    EXPECT_NE(Joined(pane).find("\xE2\xA0"), std::string::npos) << Joined(pane);
  }
  // and the keys still reach the picture
  s.Keys("Right");
  const std::string pane = Joined(s.WaitFor("CrankAngle=45.0", 5000));
  EXPECT_NE(pane.find("CrankAngle=45.0  Gear=1.00"), std::string::npos) << pane;
}

}  // namespace
