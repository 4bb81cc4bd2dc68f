// The file picker: which names are listed and in what order, the layout of columns and pages,
// the keys and clicks, "No files found", the heap, and FileExists.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/picker.h"
#include "transfer_tempdir.h"

using namespace tk2test;

namespace {

class Picker : public InTempDir {
 protected:
  // Runs PickFile(8, 3, ...) with "*.lo2" in a window whose inner area is columns 10 to 70 and
  // rows 5 to 15 (entries on rows 5 to 12, the header on 13, the status line on 14).
  std::string Pick(const std::string& script) {
    StartToolkit(script);
    windows::WindRec W;
    windows::WindProm(W, 10, 5, 60, 10, 3);
    const std::size_t free_before = plat::HeapMemAvail();
    const uint8_t attr_before = plat::TextAttr();
    std::string name = "junk";
    picker::PickFile(8, 3, 2, 1, 15, "*.lo2", name);
    EXPECT_EQ(plat::HeapMemAvail(), free_before);  // the name table is given back
    EXPECT_EQ(plat::TextAttr(), attr_before);
    for (int row = 5; row <= 15; ++row) EXPECT_EQ(RowText(row, 10, 70), std::string(61, ' ')) << row;
    windows::WindClose(W);
    return name;
  }
  void MakeNumbered(int n) {
    for (int i = 0; i < n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "f%02d.lo2", i);
      WriteFile(name, "x");
    }
  }
};

TEST_F(Picker, ListsFittingNamesInByteOrder) {
  for (const char* n : {"b.lo2", "a.lo2", "B.lo2", "ab.lo2", "a.lo2.lo2", "abcdefgh.lo2",
                        "abcdefghi.lo2", "c.txt", ".hidden.lo2"})
    WriteFile(n, "x");
  ::mkdir("d.lo2", 0777);
  RemoveDump("tk2_pick");
  EXPECT_EQ(Pick(Steps({"dump tk2_pick", "key Return"})), "B.lo2");  // the first name is highlighted first
  const auto rows = DumpRows("tk2_pick");
  ASSERT_EQ(rows.size(), 25u);
  // "abcdefghi.lo2" (13 characters) would be cut: it is not listed; nor are the directory,
  // the hidden file and the other extension.
  const char* want[] = {"-Cancel-", "B.lo2", "a.lo2", "a.lo2.lo2", "ab.lo2", "abcdefgh.lo2", "b.lo2", ""};
  for (int i = 0; i < 8; ++i) {
    const std::string& row = rows[static_cast<std::size_t>(4 + i)];
    if (*want[i] == 0) {
      EXPECT_EQ(row.find_first_not_of(" ", std::string("  ║").size() + 8), row.rfind("║")) << row;
    } else {
      EXPECT_EQ(ColumnOf(row, std::string(want[i]) + " "), 11) << row;
    }
  }
  EXPECT_EQ(ColumnOf(rows[12], "Files available from path = *.lo2 "), 10);
  EXPECT_EQ(ColumnOf(rows[13], "Arrows/LftMouse select, [Ret]/RtMouse to exit "), 10);
}

TEST_F(Picker, KeysAndClicks) {
  MakeNumbered(30);  // entries: 1 "-Cancel-", 2 to 31 "f00.lo2" to "f29.lo2"; 24 a page
  struct Case {
    std::vector<std::string> steps;
    const char* name;
  };
  const Case cases[] = {
      {{"key Return"}, "f00.lo2"},
      {{"key Home", "key Return"}, ""},  // "-Cancel-" picks nothing
      {{"key End", "key Return"}, "f29.lo2"},
      {{"key Down", "key Down", "key Return"}, "f02.lo2"},
      {{"key Up", "key Up", "key Return"}, ""},
      {{"key Right", "key Return"}, "f08.lo2"},  // entry 10
      {{"key Right", "key Left", "key Return"}, "f00.lo2"},
      {{"key Left", "key Return"}, ""},
      {{"key PgDn", "key Return"}, "f24.lo2"},               // entry 26
      {{"key PgDn", "key PgDn", "key Return"}, "f29.lo2"},  // past the last page: the last entry
      {{"key PgUp", "key Return"}, ""},                      // before the first: "-Cancel-"
      {{"key a", "key Q", "key Space", "key F1", "key Return"}, "f00.lo2"},  // only Return ends
      // Escape is "-Cancel-" wherever the highlight stands (the Return after it is not read)
      {{"key Esc", "key Return"}, ""},
      {{"key Down", "key End", "key Esc", "key Return"}, ""},
      {{"key Down", ClickAt("right", 40, 9)}, "f01.lo2"},  // the right button ends the pick
      {{ClickAt("left", 12, 7), "key Return"}, "f01.lo2"},  // entry 3
      {{ClickAt("left", 30, 5), "key Return"}, "f07.lo2"},  // second column: entry 9
      {{ClickAt("left", 68, 5), "key Return"}, "f23.lo2"},  // right of the columns: next page, 25
      {{ClickAt("left", 12, 13), "key Return"}, "f06.lo2"}, // the header row counts as row 8
      {{ClickAt("left", 5, 8), "key Return"}, "f02.lo2"},   // left of the window: column 0, row 4
      {{ClickAt("left", 12, 20), "key Return"}, ""},        // below it: row 0, entry 0 -> 1
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& s : c.steps) trace += s + "; ";
    SCOPED_TRACE(trace);
    std::vector<std::string> steps = c.steps;
    std::string script = "wait 100\n";
    for (const auto& s : steps) script += s + "\nwait 100\n";
    EXPECT_EQ(Pick(script), c.name);
  }
}

// With 8 rows and 3 columns entry 25 is the first of page 1: the window is cleared and page 1
// is drawn without the header and the status line.
TEST_F(Picker, SecondPage) {
  MakeNumbered(30);
  RemoveDump("tk2_page1");
  RemoveDump("tk2_page0");
  EXPECT_EQ(Pick(Steps({"key PgDn", "dump tk2_page1", "key Home", "dump tk2_page0", "key Return"})), "");
  auto rows = DumpRows("tk2_page1");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(ColumnOf(rows[4], "f23.lo2"), 11);  // entry 25
  EXPECT_EQ(ColumnOf(rows[5], "f24.lo2"), 11);
  EXPECT_EQ(ColumnOf(rows[10], "f29.lo2"), 11);  // entry 31, the last
  const std::string page1 = DumpText("tk2_page1");
  EXPECT_EQ(page1.find("f22.lo2"), std::string::npos);
  EXPECT_EQ(page1.find("Files available"), std::string::npos);
  EXPECT_EQ(page1.find("Arrows/LftMouse"), std::string::npos);
  // back on page 0: three columns, 19 apart
  rows = DumpRows("tk2_page0");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(ColumnOf(rows[4], "-Cancel-"), 11);
  EXPECT_EQ(ColumnOf(rows[4], "f07.lo2"), 30);   // entry 9
  EXPECT_EQ(ColumnOf(rows[4], "f15.lo2"), 49);   // entry 17
  EXPECT_EQ(ColumnOf(rows[11], "f22.lo2"), 49);  // entry 24
  EXPECT_EQ(DumpText("tk2_page0").find("Files available"), std::string::npos);
}

// The table holds 5000 entries, "-Cancel-" among them: of 5000 files 4999 are listed, so the
// last page (entries 4993 to 5000 with 24 a page) holds eight.
TEST_F(Picker, TableOf5000EntriesListsAtMost4999Names) {
  for (int i = 0; i < 5000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%04d.lo2", i);
    WriteFile(name, "x");
  }
  RemoveDump("tk2_last");
  Pick(Steps({"key End", "dump tk2_last", "key Return"}));
  const std::string text = DumpText("tk2_last");
  int names = 0;
  for (std::size_t at = text.find(".lo2"); at != std::string::npos; at = text.find(".lo2", at + 1))
    ++names;
  EXPECT_EQ(names, 8) << text;  // a later page shows no header with the mask
}

TEST_F(Picker, NoFilesFound) {
  WriteFile("other.txt", "x");
  const int bells = plat::BellCount();
  EXPECT_EQ(Pick(""), "");  // no input is read
  EXPECT_EQ(plat::BellCount(), bells + 1);
}

TEST_F(Picker, TooLittleHeapForTheTable) {
  MakeNumbered(2);
  StartToolkit("");
  plat::HeapSetSize(60000);
  std::string name = "junk";
  const int bells = plat::BellCount();
  picker::PickFile(8, 3, 2, 1, 15, "*.lo2", name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(plat::BellCount(), bells + 1);
  EXPECT_EQ(plat::HeapMemAvail(), 60000u);
}

TEST_F(Picker, FileExistsMeansARegularReadableFile) {
  WriteFile("here.lo2", "x");
  ::mkdir("dir.lo2", 0777);
  StartToolkit("");
  EXPECT_TRUE(picker::FileExists("here.lo2"));
  EXPECT_FALSE(picker::FileExists("dir.lo2"));
  EXPECT_FALSE(picker::FileExists("gone.lo2"));
  EXPECT_FALSE(picker::FileExists(""));
}

TEST(PickerNames, ListableName) {
  EXPECT_TRUE(picker::ListableName("abcdefgh.lo2"));
  EXPECT_TRUE(picker::ListableName("a.lo2.lo2"));
  EXPECT_FALSE(picker::ListableName("abcdefghi.lo2"));
  EXPECT_FALSE(picker::ListableName(""));
  EXPECT_FALSE(picker::ListableName(".lo2"));
  EXPECT_FALSE(picker::ListableName("a\tb.lo2"));
  EXPECT_FALSE(picker::ListableName("a\x7f.lo2"));
}

}  // namespace
