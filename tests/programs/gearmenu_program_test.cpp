// Whole runs of gearmenu on the headless backend: its first screen, the keys it takes and
// the exit code of each, the keys it leaves alone (extended keys read whole), and the codes
// of its own failures (one of them in a terminal under tmux).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using testsupport::Lines;
using testsupport::RunResult;
using testsupport::WriteFile;

std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The menu as it stands until a key is taken: 25 rows of 80 columns.
std::vector<std::string> FirstScreen() {
  std::vector<std::string> rows(25, Padded(""));
  rows[0] = Padded("                   LOCOMOTIVE VALVE GEAR SIMULATIONS");
  rows[2] = Padded("         A     Walschaert type 1       F     Baker");
  rows[4] = Padded("         B     Walschaert type 2       G     Allan");
  rows[6] = Padded("         C     Stephenson type 1       H     Hackworth");
  rows[8] = Padded("         D     Stephenson type 2       I     Marshall");
  rows[10] = Padded("         E     Simple Eccentric        J     Joy");
  rows[12] = Padded("                                       K     Baguley");
  rows[16] = Padded("                   Q     Quit to DOS");
  rows[19] = Padded("                   ***  Select A..K or Q  ***");
  return rows;
}

class GearMenuRun : public programtest::ProgramRun {
 protected:
  GearMenuRun() : ProgramRun("gearmenu") {}
};

TEST_F(GearMenuRun, FirstScreen) {
  const RunResult r = Run("wait 500\ndump menu\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Dump("menu"), FirstScreen());
}

TEST_F(GearMenuRun, EveryLetterInEitherCaseEndsWithItsCode) {
  const std::string letters = "ABCDEFGHIJK";
  for (int code = 0; code <= 11; ++code) {
    const char upper = code == 0 ? 'Q' : letters[static_cast<std::size_t>(code - 1)];
    for (const char key : {upper, static_cast<char>(upper - 'A' + 'a')}) {
      SCOPED_TRACE(std::string("key ") + key);
      const RunResult r = Run(std::string("wait 500\nkeys ") + key + "\n");
      EXPECT_EQ(r.status, code) << r.err;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "");
    }
  }
}

// Each of these keys leaves the menu as it is and the next key is read. The extended ones
// are those whose scan code, taken as a typed character, would be a letter of the menu.
TEST_F(GearMenuRun, OtherKeysLeaveTheMenuAsItIs) {
  const char* keys[] = {
      "keys L",    "keys l",     "keys 1",     "keys @",      "keys [",     "key Esc",
      "key Return", "key Space", "key Backspace",
      "key F7",    "key F8",     "key F9",     "key F10",     "key Home",   "key Up",
      "key PgUp",  "key Left",   "key PgDn",   "key Down",    "key End",
      "scan 97",   /* Ctrl+F4 */ "scan 103",   /* Ctrl+F10 */ "scan 104",   /* Alt+F1 */
      "scan 107",  /* Alt+F4 */  "scan 113",   /* Alt+F10 */
  };
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    const RunResult r = Run(std::string("wait 500\n") + key + "\nwait 200\ndump after\nwait 200\nkeys e\n");
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_EQ(Dump("after"), FirstScreen());
  }
}

// The menu's own failures end with 12 (no display) or 13 (its script), codes no choice has,
// and say why on standard error.
TEST_F(GearMenuRun, ItsOwnFailuresEndWithCodesNoChoiceHas) {
  WriteFile(tmp_.dir() + "/used-up.txt", "wait 500\nkeys 1x\n");
  WriteFile(tmp_.dir() + "/malformed.txt", "wait 500\npress a\n");
  struct Case {
    std::vector<std::string> env;
    int status;
    const char* says;
  } cases[] = {
      {{"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=used-up.txt"}, 13, "input script exhausted"},
      {{"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=malformed.txt"}, 13, "line 2: unknown command"},
      {{"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=missing.txt"}, 13, "cannot read missing.txt"},
      {{"VALVEGEAR_DISPLAY=headless"}, 13, "no VALVEGEAR_SCRIPT given"},
      {{"VALVEGEAR_DISPLAY=paper"}, 12, "VALVEGEAR_DISPLAY must be window, terminal or headless"},
      {{"VALVEGEAR_DISPLAY=", "DISPLAY=", "WAYLAND_DISPLAY="}, 12, "no display to run on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const RunResult r = testsupport::RunProgram(path_, c.env, tmp_.dir());
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// A terminal too small to use, in a tmux session of its own (its own server socket, ended by
// name): the menu says so and ends with 12, not with a choice's code.
TEST_F(GearMenuRun, ATerminalItCannotUseEndsWith12UnderTmux) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
  const std::string tmux = "tmux -L vgmenu" + std::to_string(::getpid());
  const std::string log = tmp_.dir() + "/ended";
  const std::string command = "env TERM=tmux-256color LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 VALVEGEAR_DISPLAY=terminal " + path_ +
                              " 2>" + tmp_.dir() + "/said; echo $? > " + log + "; sleep 60";
  ASSERT_EQ(std::system((tmux + " new-session -d -s s -x 60 -y 20 '" + command + "'").c_str()), 0);
  std::string ended;
  for (int i = 0; i < 100 && ended.empty(); ++i) {
    ::usleep(100000);
    ended = testsupport::ReadFile(log);
  }
  std::system((tmux + " kill-server 2>/dev/null").c_str());
  EXPECT_EQ(ended, "12\n");
  EXPECT_NE(testsupport::ReadFile(tmp_.dir() + "/said").find("terminal"), std::string::npos);
}

}  // namespace
