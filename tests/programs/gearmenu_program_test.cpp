// Whole runs of gearmenu on the headless backend: its first screen, the keys it takes and
// the exit code of each, and the keys it leaves alone (extended keys read whole).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using testsupport::Lines;
using testsupport::RunResult;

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

TEST_F(GearMenuRun, ScriptUsedUpWhileWaitingForAKey) {
  const RunResult r = Run("wait 500\nkeys 1x\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"input script exhausted"});
}

}  // namespace
