// Directory search and the file operations in a temporary current directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Gathers names in the order the search yields them and does not sort, so the tests that compare
// the result check the order too. The cap of 100 names ends the loop even if FindNext kept
// returning 0.
std::vector<std::string> Find(const std::string& mask) {
  std::vector<std::string> names;
  plat::SearchRec rec;
  for (int rc = plat::FindFirst(mask, rec); rc == 0 && names.size() < 100; rc = plat::FindNext(rec))
    names.push_back(rec.Name);
  return names;
}

// Reads the real directory rather than going through plat, so dotfiles and leftovers that a mask
// search would skip still show up. Sorted because directory_iterator promises no order.
std::vector<std::string> DirEntries() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DirectorySearch, MasksMatchRegularFilesOnlyWithoutRegardToCase) {
  testsupport::TempCwd tmp;
  for (const char* n : {"alpha.lo2", "BETA.LO2", "gamma.lo3", "noext", "x.lo2.bak", ".hidden.lo2"})
    WriteFile(n, "data");
  // The directory, the dangling link and the fifo all fit *.lo2 and must still be left out;
  // link.lo2 leads to a regular file and is listed.
  std::filesystem::create_directory("dir.lo2");
  ::symlink("alpha.lo2", "link.lo2");
  ::symlink("nowhere", "dangling.lo2");
  ::mkfifo("fifo.lo2", 0600);
  // Names are expected in byte order, capitals first: 'B' is 42h and 'a' is 61h, so BETA.LO2
  // precedes alpha.lo2. A mask ending in .* also takes a name without a dot, such as noext.
  struct Case {
    const char* mask;
    std::vector<std::string> names;
  } cases[] = {
      {"*.lo2", {"BETA.LO2", "alpha.lo2", "link.lo2"}},
      {"*.LO2", {"BETA.LO2", "alpha.lo2", "link.lo2"}},
      {"?eta.*", {"BETA.LO2"}},
      {"*.*", {"BETA.LO2", "alpha.lo2", "gamma.lo3", "link.lo2", "noext", "x.lo2.bak"}},
      {"noext.*", {"noext"}},
      {"*.lo9", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.mask), c.names) << c.mask;
  plat::SearchRec rec;
  EXPECT_EQ(plat::FindFirst("*.none", rec), 18);
  // Going on after a search that found nothing repeats the 18.
  EXPECT_EQ(plat::FindNext(rec), 18);
}

// Stored names are UTF-8; the program has them in code page 437 and gives them back so.
TEST(DirectorySearch, NamesComeInTheScreensLettersAndFindTheirFiles) {
  testsupport::TempCwd tmp;
  WriteFile("café.lo2", "e-acute");
  WriteFile("░.lo2", "light shade");             // three bytes of UTF-8, one letter (B0h)
  WriteFile("caf\xe9.lo2", "not UTF-8");          // no letter can stand for it: not listed
  WriteFile("日.lo2", "no such letter");
  WriteFile("plain.lo2", "ascii");
  // B0h sorts after the ASCII letters, as it does when bytes compare unsigned.
  EXPECT_EQ(Find("*.lo2"), (std::vector<std::string>{"caf\x82.lo2", "plain.lo2", "\xb0.lo2"}));
  std::string got(16, '\0');
  std::size_t n = 0;
  ASSERT_EQ(plat::FileReadBytes("CAF\x82.LO2", got.data(), got.size(), n), 0);
  EXPECT_EQ(got.substr(0, n), "e-acute");
  EXPECT_TRUE(plat::FileIsRegularReadable("\xb0.lo2"));
  EXPECT_EQ(plat::FileCreateNew("caf\x82.lo2", "x", 1), 80);  // that is café.lo2, there already
  // The literal is split because b and e are hex digits: unsplit, the escape would run on as
  // \x81be.
  EXPECT_EQ(plat::FileCreateNew("\x81" "ber.lo2", "new", 3), 0);
  EXPECT_EQ(ReadFile("über.lo2"), "new");
  EXPECT_EQ(plat::FileDelete("\xb0.lo2"), 0);
  EXPECT_FALSE(std::filesystem::exists("░.lo2"));
}

TEST(Files, CreateNewIsExclusiveAndReadsBack) {
  testsupport::TempCwd tmp;
  const std::string data(556, 'x');
  EXPECT_EQ(plat::FileCreateNew("model.lo2", data.data(), data.size()), 0);
  EXPECT_EQ(ReadFile("model.lo2"), data);
  EXPECT_EQ(plat::FileCreateNew("model.lo2", "y", 1), 80);
  EXPECT_EQ(plat::FileCreateNew("MODEL.LO2", "y", 1), 80);  // DOS knew no case
  EXPECT_EQ(ReadFile("model.lo2"), data);
  char buf[600];
  std::size_t got = 0;
  EXPECT_EQ(plat::FileReadBytes("Model.Lo2", buf, sizeof buf, got), 0);
  EXPECT_EQ(got, 556u);
  EXPECT_EQ(plat::FileReadBytes("missing.lo2", buf, sizeof buf, got), 2);
  // got still held 556 from the read before, so this shows that a failed read resets the count.
  EXPECT_EQ(got, 0u);
  std::filesystem::create_directory("adir");
  EXPECT_EQ(plat::FileReadBytes("adir", buf, sizeof buf, got), 5);
  EXPECT_TRUE(plat::FileIsRegularReadable("MODEL.lo2"));
  EXPECT_FALSE(plat::FileIsRegularReadable("adir"));
  EXPECT_EQ(DirEntries(), (std::vector<std::string>{"adir", "model.lo2"}));  // no temporary left
  EXPECT_EQ(plat::FileDelete("MODEL.LO2"), 0);
  EXPECT_FALSE(std::filesystem::exists("model.lo2"));
  EXPECT_EQ(plat::FileDelete("model.lo2"), 2);
  EXPECT_EQ(plat::FileDelete("adir"), 5);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  testsupport::TempCwd tmp;
  const std::string data(556, 'z');
  // Against 556 bytes of data these are a failure at the very start, one midway and one a single
  // byte short of the end.
  for (std::size_t ok : {std::size_t{0}, std::size_t{300}, std::size_t{555}}) {
    SCOPED_TRACE(ok);
    plat::InjectWriteFailure(true, ok);
    EXPECT_EQ(plat::FileCreateNew("model.lo2", data.data(), data.size()), 101);
    // Switched off within each pass, so the injected failure cannot reach the plain create after
    // the loop.
    plat::InjectWriteFailure(false);
    EXPECT_TRUE(DirEntries().empty());
  }
  // Success here also shows the name is free again; a leftover file would give 80.
  EXPECT_EQ(plat::FileCreateNew("model.lo2", data.data(), data.size()), 0);
  EXPECT_EQ(ReadFile("model.lo2"), data);
}

TEST(Manuals, CurrentFolderFirstThenTheSuitesFolderWithoutRegardToCase) {
  testsupport::TempCwd tmp;
  std::string found;
  EXPECT_FALSE(plat::FindManual("zz-no-such-manual.txt", found));
  WriteFile("nuc1.TXT", "here");
  ASSERT_TRUE(plat::FindManual("Nuc1.txt", found));
  EXPECT_EQ(ReadFile(found), "here");
  std::filesystem::create_directory("valve.txt");  // a folder of the name is no manual
  // Either result is accepted, since the suite's folder may or may not hold this manual; only a
  // hit on the folder just made is wrong.
  if (plat::FindManual("VALVE.TXT", found)) {
    EXPECT_NE(found, "valve.txt");
    EXPECT_TRUE(std::filesystem::is_regular_file(found));
  }
  // nuc1.TXT is in the current folder, so the lookup must not drop the leading ../ and match the
  // last part there.
  EXPECT_FALSE(plat::FindManual("../nuc1.txt", found));
}

}  // namespace
