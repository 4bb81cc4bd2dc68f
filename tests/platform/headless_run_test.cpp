// Whole runs of a small program on the headless backend, driven by a script file the way
// outside scripts drive the simulators.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support.h"

namespace {

using testsupport::Lines;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::RunResult;
using testsupport::WriteFile;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kHello = std::string(VALVEGEAR_BUILD_DIR) + "/tests/tprog_hello";

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kHello)) GTEST_FAIL() << "not built: " << kHello;
  }
  RunResult RunScript(const std::string& script, const std::string& dump_dir = "") {
    WriteFile(tmp_.dir() + "/script.txt", script);
    std::vector<std::string> env = {"VALVEGEAR_DISPLAY=headless",
                                    "VALVEGEAR_SCRIPT=" + tmp_.dir() + "/script.txt"};
    if (!dump_dir.empty()) env.push_back("VALVEGEAR_DUMP_DIR=" + dump_dir);
    return RunProgram(kHello, env, tmp_.dir());
  }
  testsupport::TempCwd tmp_;
};

TEST_F(HeadlessRun, ScriptOfKeysAClickAndADump) {
  const RunResult r = RunScript(
      "# a tour of the event lines\n"
      "wait 500\n"
      "keys ab\n"
      "key F1\n"
      "key Return\n"
      "scan 132\n"
      "click left 83 17\n"
      "dump shot\n"
      "wait 100\n"
      "key q\n",
      tmp_.dir() + "/out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"3 button mouse", "key a", "key b", "scan 59",
                                                    "ctrl 13", "scan 132",
                                                    "click 1 at 80,16 cell 11,3", "quit",
                                                    "exit handler ran"}));
  const std::vector<std::string> rows = Lines(ReadFile(tmp_.dir() + "/out/shot.txt"));
  ASSERT_EQ(rows.size(), 25u);
  // the frame in code page 437 box characters, the window's lines after scrolling
  EXPECT_EQ(rows[4], std::string(9, ' ') + "╔═ Hello " + Repeat("═", 31) + "╗" + std::string(30, ' '));
  EXPECT_EQ(rows[5].substr(0, 18), std::string(9, ' ') + "║key b ");  // earlier lines scrolled away
  EXPECT_EQ(rows[8].substr(0, 21), std::string(9, ' ') + "║scan 132 ");
  EXPECT_EQ(rows[9], std::string(9, ' ') + "║click 1 at 80,16 cell 11,3" + std::string(13, ' ') +
                         "║" + std::string(30, ' '));
  EXPECT_EQ(rows[11].substr(0, 12), std::string(9, ' ') + "╚");
  EXPECT_FALSE(std::filesystem::exists(tmp_.dir() + "/out/shot.png"));  // text mode: no picture
}

TEST_F(HeadlessRun, AScriptUsedUpEndsTheRunWithStatus2ThroughTheExitChain) {
  struct Case {
    const char* script;
    const char* last_line;
  } cases[] = {
      {"wait 500\nkeys x\n", "key x"},
      {"", "3 button mouse"},  // no input at all
      {"mouse none\nwait 500\nkey y\n", "key y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const RunResult r = RunScript(c.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "input script exhausted\n");
    const std::vector<std::string> out = Lines(r.out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[out.size() - 2], c.last_line);
    EXPECT_EQ(out.back(), "exit handler ran");
  }
}

TEST_F(HeadlessRun, WithoutAScriptTheRunEndsAtOnceSayingSo) {
  const RunResult r = RunProgram(kHello, {"VALVEGEAR_DISPLAY=headless"}, tmp_.dir());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no VALVEGEAR_SCRIPT given"), std::string::npos) << r.err;
  EXPECT_EQ(Lines(r.err).size(), 1u);
  EXPECT_EQ(r.out, "");  // the program did not start
}

// A dump whose time comes while the program pauses shows the screen of the pause; one due
// after the pause shows what came next.
TEST_F(HeadlessRun, ADumpFallingDueDuringAPauseIsTakenThen) {
  const RunResult r = RunScript(
      "wait 500\n"
      "key p\n"
      "wait 400\n"
      "dump during\n"
      "wait 1000\n"
      "dump after\n"
      "key q\n",
      tmp_.dir() + "/out");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string during = ReadFile(tmp_.dir() + "/out/during.txt");
  const std::string after = ReadFile(tmp_.dir() + "/out/after.txt");
  EXPECT_NE(during.find("pause begins"), std::string::npos) << during;
  EXPECT_EQ(during.find("pause over"), std::string::npos) << during;
  EXPECT_NE(after.find("pause over"), std::string::npos) << after;
}

TEST_F(HeadlessRun, AMalformedLineIsNamedAndEndsTheRunWithStatus2) {
  struct Case {
    const char* bad;
    const char* says;
  } cases[] = {
      {"wait soon", "wait needs a number of milliseconds"},
      {"key Enter", "unknown key name \"Enter\""},
      {"key", "key needs one key name"},
      {"scan 256", "scan needs a scan code from 0 to 255"},
      {"click left 640 10", "click needs X from 0 to 639 and Y from 0 to 349"},
      {"click up 1 1", "click needs left, right or middle"},
      {"mouse none", "\"mouse none\" must be the first line"},
      {"dump", "dump needs one name"},
      {"press a", "unknown command \"press\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    const RunResult r = RunScript(std::string("wait 500\n# comment\n") + c.bad + "\nkey q\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");  // the program did not start
  }
}

// However the dump and the script are spelled, a dump that would be the script file is
// refused before the program starts, and the script is left as it was.
TEST_F(HeadlessRun, ADumpNeverWritesOverTheScript) {
  struct Case {
    const char* script;    // the script's file in the test's folder
    const char* dump_dir;  // "" for none (the current directory), else under the test's folder
    const char* dump;
  } cases[] = {
      {"tour.txt", "", "tour"},
      {"tour.txt", ".", "./tour"},
      {"tour.txt", "out", "../tour"},
      {"shot.png", "", "shot"},  // the picture's name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " " + c.dump_dir + " " + c.dump);
    std::filesystem::create_directories(tmp_.dir() + "/out");
    const std::string script = std::string("wait 500\n# a tour\ndump ") + c.dump + "\nkey q\n";
    WriteFile(tmp_.dir() + "/" + c.script, script);
    std::vector<std::string> env = {"VALVEGEAR_DISPLAY=headless", std::string("VALVEGEAR_SCRIPT=") + c.script};
    if (*c.dump_dir) env.push_back(std::string("VALVEGEAR_DUMP_DIR=") + c.dump_dir);
    const RunResult r = RunProgram(kHello, env, tmp_.dir());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{std::string("VALVEGEAR_SCRIPT ") + c.script +
                                                     " line 3: the dump would write over the script: dump " +
                                                     c.dump});
    EXPECT_EQ(r.out, "");  // the program did not start
    EXPECT_EQ(ReadFile(tmp_.dir() + "/" + c.script), script);
  }
  // The same name in another folder is no script.
  const RunResult r = RunScript("wait 500\ndump script\nkey q\n", tmp_.dir() + "/out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(tmp_.dir() + "/out/script.txt"));
}

TEST_F(HeadlessRun, ADumpFolderThatIsNotThereIsMade) {
  const std::string dir = tmp_.dir() + "/new/dumps";
  const RunResult r = RunScript("wait 500\ndump shot\nkey q\n", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(ReadFile(dir + "/shot.txt")).size(), 25u);
}

TEST_F(HeadlessRun, AnUnknownDisplayIsAClearErrorWithStatus1) {
  const RunResult r = RunProgram(kHello, {"VALVEGEAR_DISPLAY=paper"}, tmp_.dir());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("VALVEGEAR_DISPLAY must be window, terminal or headless"), std::string::npos);
  const RunResult none = RunProgram(kHello, {"VALVEGEAR_DISPLAY=", "DISPLAY=", "WAYLAND_DISPLAY="}, tmp_.dir());
  EXPECT_EQ(none.status, 1);  // not a terminal and no display: a one-line error
  EXPECT_EQ(Lines(none.err).size(), 1u);
  EXPECT_NE(none.err.find("VALVEGEAR_DISPLAY=headless"), std::string::npos);
  // an X display that cannot be reached: no invisible window, the same one line at once
  const RunResult stale = RunProgram(kHello, {"VALVEGEAR_DISPLAY=", "DISPLAY=:9876", "WAYLAND_DISPLAY="}, tmp_.dir());
  EXPECT_EQ(stale.status, 1);
  EXPECT_EQ(Lines(stale.err).size(), 1u) << stale.err;
  EXPECT_NE(stale.err.find("the X display \":9876\" cannot be reached"), std::string::npos) << stale.err;
  const RunResult window = RunProgram(kHello, {"VALVEGEAR_DISPLAY=window", "DISPLAY=:9876", "WAYLAND_DISPLAY="}, tmp_.dir());
  EXPECT_EQ(window.status, 1);
  EXPECT_NE(window.err.find("VALVEGEAR_DISPLAY=window: cannot open a window"), std::string::npos) << window.err;
}

}  // namespace
