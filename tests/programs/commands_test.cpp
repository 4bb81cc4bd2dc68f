// The commands the README gives, run as written: its example script with rux2, and run.sh
// naming the valvegear command (in a copy of run.sh whose build and package check are stand-ins).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

// Prefix for each path into the source tree; the macro must expand to a string. The tests run
// programs in a temporary directory, so files of the tree are named through this prefix.
const std::string kSource = VALVEGEAR_SOURCE_DIR;

// The value of NAME=VALUE on the README's one line that runs rux2 from a script.
std::string ReadmeSetting(const std::string& name) {
  std::istringstream readme(ReadFile(kSource + "/README.md"));
  for (std::string line; std::getline(readme, line);) {
    // Both texts must stand on the same line, and the first such line decides: a setting absent
    // from it gives an empty string, even if a later line has it.
    if (line.find("VALVEGEAR_SCRIPT=") == std::string::npos || line.find("bin/rux2") == std::string::npos)
      continue;
    const std::size_t at = line.find(name + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + name.size() + 1;
    // In "VALVEGEAR_DUMP_DIR=out bin/rux2" the value starts at 19 and the space is at 22, so 3
    // characters are taken. With no space after it, the count is huge and substr stops at the
    // line's end.
    return line.substr(from, line.find(' ', from) - from);
  }
  return {};
}

void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  // The script is executed by its path or found through PATH, so it needs the execute bit.
  fs::permissions(path, fs::perms::owner_all);
}

TEST(ReadmeExample, TheTourScriptRunsAsWritten) {
  const std::string script = ReadmeSetting("VALVEGEAR_SCRIPT");
  ASSERT_FALSE(script.empty()) << "the README names no script for rux2";
  ASSERT_TRUE(fs::is_regular_file(kSource + "/" + script)) << script;
  const std::string dump_dir = ReadmeSetting("VALVEGEAR_DUMP_DIR");
  ASSERT_FALSE(dump_dir.empty());
  testsupport::TempCwd tmp;
  // The script gets its full path because the run's directory is the temporary one; the dump
  // directory stays as the README has it, and the dumps are looked for below that directory.
  const RunResult r = RunProgram(ProgramPath("rux2"),
                                 {"VALVEGEAR_DISPLAY=headless", "VALVEGEAR_SCRIPT=" + kSource + "/" + script,
                                  "VALVEGEAR_DUMP_DIR=" + dump_dir, "ASAN_OPTIONS=detect_leaks=0"},
                                 tmp.dir());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Every dump of the script is there, and the screens are the menus the tour visits.
  std::vector<std::string> dumps;
  // "dump start" gives "start", whose screen is then read from start.txt.
  for (const std::string& line : Lines(ReadFile(kSource + "/" + script)))
    if (line.rfind("dump ", 0) == 0) dumps.push_back(line.substr(5));
  EXPECT_GE(dumps.size(), 4u);
  std::string all;
  for (const std::string& d : dumps) {
    const std::vector<std::string> rows = Lines(ReadFile(tmp.dir() + "/" + dump_dir + "/" + d + ".txt"));
    EXPECT_EQ(rows.size(), 25u) << d;
    for (const std::string& row : rows) all += row + "\n";
  }
  // The rows of all dumps are searched together, so a title may be on any of the screens.
  for (const char* title : {" Main menu ", " Edit menu ", " File transfer ", " User Manual "})
    EXPECT_NE(all.find(title), std::string::npos) << title;
}

class RunSh : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tree_ + "/tools");
    fs::create_directories(tree_ + "/programs");
    fs::create_directories(tree_ + "/build/bin");
    fs::create_directories(tmp_.dir() + "/path");
    fs::copy_file(kSource + "/run.sh", tree_ + "/run.sh");
    fs::copy_file(kSource + "/programs/list.txt", tree_ + "/programs/list.txt");
    WriteFile(tree_ + "/tools/ensure-packages.sh", "vg_ensure_packages() { return 0; }\n");
    WriteScript(tmp_.dir() + "/path/cmake", "exit 0\n");
    // Each program prints its own name and its arguments, so the output shows which one run.sh
    // chose. Without arguments the line ends in a space, as the expected "valvegear ran with "
    // does.
    for (const char* name : {"valvegear", "gearmenu", "rux1"})
      WriteScript(tree_ + "/build/bin/" + name, std::string("echo \"") + name + " ran with $*\"\n");
  }
  RunResult Run(const std::string& arguments) {
    // The arguments go in unquoted for the shell to split: "rux1 a b" reaches run.sh as three
    // words.
    WriteScript(tmp_.dir() + "/command", "exec bash " + tree_ + "/run.sh " + arguments + "\n");
    // The temporary directory comes first in PATH, so its cmake is found before an installed one.
    return RunProgram(tmp_.dir() + "/command", {"PATH=" + tmp_.dir() + "/path:/usr/bin:/bin"},
                      tmp_.dir());
  }
  testsupport::TempCwd tmp_;
  // Must stay declared after tmp_: members are initialised in declaration order, and this one
  // calls tmp_.dir().
  const std::string tree_ = tmp_.dir() + "/tree";
};

TEST_F(RunSh, NamesTheValvegearCommandAndTheProgramsOfTheList) {
  struct Case {
    const char* arguments;
    const char* runs;
  } cases[] = {
      {"valvegear", "valvegear ran with "},
      {"gearmenu", "valvegear ran with "},
      {"rux1 a b", "rux1 ran with a b"},
  };
  // The gearmenu case expects valvegear's line although a gearmenu program exists in the tree, so
  // starting that one would fail the comparison.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult r = Run(c.arguments);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), std::vector<std::string>{c.runs});
  }
  const RunResult r = Run("menu");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Lines(r.err).front(), "run.sh: unknown program \"menu\"");
}

}  // namespace
