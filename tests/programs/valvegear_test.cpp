// The valvegear command with stand-ins: a copy of the built script in a folder of small
// shell scripts that play gearmenu (answering with exit codes from a list) and the
// simulators (noting where and how they ran). Last, the real gearmenu choosing through its
// headless script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using programtest::ProgramPath;
using testsupport::Lines;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::RunResult;
using testsupport::WriteFile;


void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
}

class Valvegear : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ProgramPath("valvegear"))) GTEST_FAIL() << "not built: " << ProgramPath("valvegear");
    fs::create_directories(suite_);
    fs::create_directories(models_);
    fs::copy_file(ProgramPath("valvegear"), suite_ + "/valvegear");
  }
  // gearmenu answers with these exit codes, one a run; when they are used up it ends with 99.
  void MenuAnswers(const std::string& codes) {
    WriteFile(tmp_.dir() + "/answers", codes);
    WriteScript(suite_ + "/gearmenu",
                "echo \"gearmenu in $(pwd) with $# arguments\" >> " + log_ + "\n"
                "set -- $(cat " + tmp_.dir() + "/answers)\n"
                "[ $# -eq 0 ] && exit 99\n"
                "code=$1; shift; echo \"$*\" > " + tmp_.dir() + "/answers\n"
                "exit $code\n");
  }
  // A simulator that notes its run and ends with `ending` (a shell command).
  void Simulator(const std::string& folder, const std::string& name, const std::string& ending = "exit 0") {
    WriteScript(folder + "/" + name,
                "echo \"" + name + " in $(pwd) with $# arguments\" >> " + log_ + "\n" + ending + "\n");
  }
  RunResult Run(const std::string& command, std::vector<std::string> env = {}) {
    env.push_back("PATH=" + tmp_.dir() + "/path:/usr/bin:/bin");
    return RunProgram(command, env, models_);
  }
  std::vector<std::string> Log() { return Lines(ReadFile(log_)); }
  std::string Ran(const std::string& name) { return name + " in " + models_ + " with 0 arguments"; }

  testsupport::TempCwd tmp_;
  const std::string suite_ = tmp_.dir() + "/suite";
  const std::string models_ = tmp_.dir() + "/models";
  const std::string log_ = tmp_.dir() + "/log";
};

TEST_F(Valvegear, TheChoiceRunsInTheCurrentDirectoryThenTheMenuAgainUntilQuit) {
  MenuAnswers("2 2 0");
  Simulator(suite_, "rux2");
  const RunResult r = Run(suite_ + "/valvegear");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Log(), (std::vector<std::string>{Ran("gearmenu"), Ran("rux2"), Ran("gearmenu"),
                                             Ran("rux2"), Ran("gearmenu")}));
}

TEST_F(Valvegear, EachCodeRunsItsSimulator) {
  const std::vector<std::string> names = {"rux1", "rux2", "dun1", "dun2", "fom1", "pib1",
                                          "tuv1", "gox1", "nuc1", "yat1", "zor1"};
  MenuAnswers("1 2 3 4 5 6 7 8 9 10 11 0");
  std::vector<std::string> expected;
  for (const std::string& n : names) {
    Simulator(suite_, n);
    expected.push_back(Ran("gearmenu"));
    expected.push_back(Ran(n));
  }
  expected.push_back(Ran("gearmenu"));
  const RunResult r = Run(suite_ + "/valvegear");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Log(), expected);
}

TEST_F(Valvegear, AMissingOrFailingSimulatorIsNamedAndTheMenuComesBack) {
  MenuAnswers("3 2 1 4 0");
  Simulator(suite_, "rux2", "kill -s SEGV $$");
  Simulator(suite_, "dun2", "exit 1");
  WriteFile(suite_ + "/rux1", "not a program\n");  // there, but not executable
  const RunResult r = Run(suite_ + "/valvegear");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.err), (std::vector<std::string>{"dun1 is not part of the suite.",
                                                    "rux2 ended with status 139.",
                                                    "rux1 cannot be started.",
                                                    "dun2 ended with status 1."}));
  EXPECT_EQ(Log(), (std::vector<std::string>{Ran("gearmenu"), Ran("gearmenu"), Ran("rux2"),
                                             Ran("gearmenu"), Ran("gearmenu"), Ran("dun2"),
                                             Ran("gearmenu")}));
}

// Started by a relative name through symbolic links (a link to a folder, a link to a link,
// relative targets), it takes its programs from the folder the script really is in. Programs
// of the same names in the current directory, on PATH or where CDPATH would lead are never run.
TEST_F(Valvegear, ProgramsComeFromTheScriptsOwnFolderOnly) {
  MenuAnswers("3 2 0");
  Simulator(suite_, "rux2");
  const std::string cdpath = tmp_.dir() + "/path";
  for (const std::string& elsewhere : {models_, cdpath, cdpath + "/suite-dir"}) {
    fs::create_directories(elsewhere);
    for (const char* name : {"gearmenu", "rux2", "dun1"})
      WriteScript(elsewhere + "/" + name, "echo \"decoy $0\" >> " + log_ + "\n");
  }
  fs::create_directories(cdpath + "/lnk");
  fs::create_directories(tmp_.dir() + "/links");
  fs::create_directory_symlink("suite", tmp_.dir() + "/suite-dir");
  fs::create_symlink("../suite-dir/valvegear", tmp_.dir() + "/links/first");
  fs::create_symlink("first", tmp_.dir() + "/links/vg");
  fs::create_directory_symlink("../links", models_ + "/lnk");
  const RunResult r = Run("lnk/vg", {"CDPATH=" + cdpath});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"dun1 is not part of the suite."});
  EXPECT_EQ(Log(), (std::vector<std::string>{Ran("gearmenu"), Ran("gearmenu"), Ran("rux2"),
                                             Ran("gearmenu")}));
}

// The menu ends with 12 when it cannot start its display and 13 when its script fails, and
// says why on standard error; a code with something said is taken as a failure too. Each ends
// the command with the menu's status, and no simulator runs.
TEST_F(Valvegear, AMenuThatFailsEndsIt) {
  for (const char* name : {"rux1", "rux2"}) Simulator(suite_, name);
  struct Case {
    const char* menu;  // what the stand-in menu does
    int status;
    std::vector<std::string> err;
  } cases[] = {
      {"echo 'gearmenu: no display to run on' >&2; exit 12", 12, {"gearmenu: no display to run on"}},
      {"echo 'input script exhausted' >&2; exit 13", 13, {"input script exhausted"}},
      {"exit 13", 13, {}},
      {"echo 'something went wrong' >&2; exit 1", 1, {"something went wrong"}},
      {"exit 14", 14, {"gearmenu ended with status 14."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    fs::remove(log_);
    fs::remove(suite_ + "/gearmenu");
    WriteScript(suite_ + "/gearmenu",
                "echo \"gearmenu in $(pwd) with $# arguments\" >> " + log_ + "\n" + c.menu + "\n");
    const RunResult r = Run(suite_ + "/valvegear");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(Lines(r.err), c.err);
    EXPECT_EQ(Log(), std::vector<std::string>{Ran("gearmenu")});
  }

  fs::remove(suite_ + "/gearmenu");
  const RunResult r = Run(suite_ + "/valvegear");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"valvegear: the menu gearmenu is not in " + suite_});
}

// The real menu, headless: B runs rux2, whose stand-in gives the menu a Q for its next run
// (every stand-in does, so a wrong choice cannot run the same script for ever); a menu whose
// script is used up ends the command with the menu's status.
TEST_F(Valvegear, WithTheRealMenu) {
  fs::copy_file(ProgramPath("gearmenu"), suite_ + "/gearmenu");
  const std::string script = tmp_.dir() + "/script.txt";
  for (const char* name : {"rux1", "rux2", "dun1", "dun2", "fom1", "pib1", "tuv1", "gox1", "nuc1",
                           "yat1", "zor1"})
    Simulator(suite_, name, "printf 'wait 500\\nkeys q\\n' > " + script);
  const std::vector<std::string> env = {"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=" + script,
                                        "ASAN_OPTIONS=detect_leaks=0"};
  WriteFile(script, "wait 500\nkeys x\nkey Up\nkeys b\n");
  RunResult r = Run(suite_ + "/valvegear", env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Log(), std::vector<std::string>{Ran("rux2")});

  WriteFile(script, "wait 500\nkeys z\n");
  r = Run(suite_ + "/valvegear", env);
  EXPECT_EQ(r.status, 13);
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"input script exhausted"});
  EXPECT_EQ(Log(), std::vector<std::string>{Ran("rux2")});  // no simulator ran this time
}

}  // namespace
