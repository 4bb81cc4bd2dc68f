// Number and string entry.
#include <clocale>
#include <cmath>
#include <fstream>
#include <sstream>

#include "toolkit/entry.h"
#include "toolkit_fixture.h"

using namespace tktest;

namespace {

TEST(Entry, NumberGrammar) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  const Case cases[] = {
      {"123", true, 123},     {"123.", true, 123},     {".123", true, 0.123},
      {"-123", true, -123},   {"-123.", true, -123},   {"-.123", true, -0.123},
      {".", true, 0},         {"-.", true, 0},         {"0", true, 0},
      {"007.50", true, 7.5},  {"1.5", true, 1.5},      {"-", false, 0},
      {"--1", false, 0},      {"1-", false, 0},        {"1-2", false, 0},
      {"1..2", false, 0},     {"1.2.", false, 0},      {"", false, 0},
      {"nan", false, 0},      {"inf", false, 0},       {"-inf", false, 0},
      {"1e5", false, 0},      {"+1", false, 0},        {"1,5", false, 0},
      {" 1", false, 0},       {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    double v = 99;
    EXPECT_EQ(entry::ParseReal(c.text, v), c.valid) << '"' << c.text << '"';
    EXPECT_EQ(v, c.valid ? c.value : 99) << '"' << c.text << '"';
  }
}

TEST(Entry, NumberGrammarIgnoresTheLocale) {
  // Only a locale whose decimal point is a comma can show the fault.
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* set = nullptr;
  for (const char* n : names) {
    set = std::setlocale(LC_ALL, n);
    if (set != nullptr && std::string(std::localeconv()->decimal_point) == ",") break;
    set = nullptr;
  }
  double v = 0;
  EXPECT_TRUE(entry::ParseReal("2.25", v));
  EXPECT_EQ(v, 2.25);
  EXPECT_FALSE(entry::ParseReal("2,25", v));
  std::setlocale(LC_ALL, "C");
  if (set == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
}

// The rows of a screen dump the headless backend wrote (UTF-8).
std::vector<std::string> DumpRows(const std::string& name) {
  std::ifstream in(DumpDir() + "/" + name + ".txt");
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

// The script with a dump of the screen just before its last event.
std::string DumpBeforeLast(const std::string& script, const std::string& name) {
  const std::size_t last = script.rfind('\n', script.size() - 2);
  const std::size_t at = last == std::string::npos ? 0 : last + 1;
  return script.substr(0, at) + "dump " + name + "\n" + script.substr(at);
}

const std::string kBar = "\u2551";  // the frame's vertical line as the dump shows it

// The first window's inner area on a dumped row: the text between its two vertical lines.
std::string Inner(const std::string& row) {
  const std::size_t a = row.find(kBar);
  if (a == std::string::npos) return "<no frame>";
  const std::size_t b = row.find(kBar, a + kBar.size());
  if (b == std::string::npos) return "<no frame>";
  return row.substr(a + kBar.size(), b - a - kBar.size());
}

struct FloatCase {
  const char* name;
  const char* first;
  std::string script;
  double expect;
  std::string field;  // the field when the last key comes ("" when the field is not looked at)
  int bells;
};

TEST(Entry, InputFloat) {
  const FloatCase cases[] = {
      {"a digit starts the field", "5", "key Return\n", 5, "5", 0},
      {"a point starts with a zero", ".", "key Return\n", 0, "0.", 0},
      {"a point, then digits", ".", "keys 25\nkey Return\n", 0.25, "0.25", 0},
      {"a minus sign starts with a zero", "-", "keys 7\nkey Return\n", -7, "-07", 0},
      {"digits and a point are the whole number", "1", "keys 2.\nkey Return\n", 12, "12.", 0},
      {"Escape keeps the value", "3", "keys 3\nkey Esc\n", 1.5, "33", 0},
      {"an empty field keeps the value", "3", "key Backspace\nkey Return\n", 1.5, "", 0},
      {"Backspace removes", "3", "keys 45\nkey Backspace\nkey Return\n", 34, "34", 0},
      {"an eleventh character replaces the tenth", "1", "keys 2345678906\nkey Return\n",
       1234567896, "1234567896", 0},
      {"extended keys are ignored", "4", "key Left\nkey Home\nkey Return\n", 4, "4", 0},
      {"a lone minus sign is refused, then the start text again", "9",
       "key Backspace\nkeys -\nkey Return\nkey Return\n", 9, "9", 1},
      {"two points are refused", "1", "keys ..\nkey Return\nkeys 2\nkey Return\n", 12,
       "12", 1},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartToolkit(DumpBeforeLast(c.script, "float"));
    FillPattern();
    const std::vector<uint8_t> before = Screen();
    const int bells = plat::BellCount();
    const long long clock = backend::HeadlessClockMs();
    double v = 1.5;
    entry::InputFloat(10, 6, "Enter new value > ", c.first, 10, 3, v);
    EXPECT_EQ(v, c.expect);
    EXPECT_EQ(plat::BellCount(), bells + c.bells);
    // "error!" stays 300 ms before the field starts again.
    const long long waited = backend::HeadlessClockMs() - clock;
    if (c.bells > 0) {
      EXPECT_GE(waited, 300);
    } else {
      EXPECT_LT(waited, 300);
    }
    EXPECT_EQ(FirstDifference(Screen(), before), "");
    const auto rows = DumpRows("float");
    ASSERT_EQ(rows.size(), 25u);
    // Inner area: columns 10..48 (the line, the 10-column field and one more), row 6.
    const std::string line = "Enter new value >  [1.500] >";
    EXPECT_EQ(Inner(rows[5]), line + c.field + std::string(11 - c.field.size(), ' '));
    EXPECT_NE(rows[4].find(" Enter Data "), std::string::npos);
    EXPECT_NE(rows[6].find(" Any letter for help \u2550\u255D"), std::string::npos);
  }
}

TEST(Entry, InputFloatLetterOpensHelpThenStartsAgain) {
  // The key that closes the help comes later: the help window discards keys already waiting.
  StartToolkit("keys 2\nkeys x\ndump help\nwait 50\nkey Return\ndump again\nkey Return\n");
  double v = 1.5;
  entry::InputFloat(10, 6, "Value", "7", 8, 1, v);
  EXPECT_EQ(v, 7);
  const auto help = DumpRows("help");
  ASSERT_EQ(help.size(), 25u);
  EXPECT_NE(help[11].find(" Help on Float Input "), std::string::npos);
  EXPECT_EQ(Inner(help[12]), "The following formats are valid:    ");
  EXPECT_EQ(Inner(help[13]), " 123  123.  .123  -123  -123. -.123 ");
  EXPECT_NE(help[19].find(" Hit a key... \u2550\u255D"), std::string::npos);
  const auto again = DumpRows("again");
  ASSERT_EQ(again.size(), 25u);
  EXPECT_NE(again[5].find("Value [1.5] >7 "), std::string::npos);
}

TEST(Entry, InputFloatNearTheScreenEdgeStaysOnTheScreen) {
  StartToolkit("keys 1\ndump edge\nkey Return\n");
  FillPattern();
  double v = 0;
  entry::InputFloat(70, 25, "Enter new value > ", "4", 10, 2, v);
  EXPECT_EQ(v, 41);
  const auto rows = DumpRows("edge");
  ASSERT_EQ(rows.size(), 25u);
  // 27 + 10 + 1 columns inside: moved left to end in column 79 and up to row 24, the frame on
  // rows 23 and 25.
  EXPECT_NE(rows[22].find("\u2554"), std::string::npos);
  EXPECT_EQ(Inner(rows[23]), "Enter new value >  [0.00] >41" + std::string(9, ' '));
  EXPECT_NE(rows[24].find(" Any letter for help \u2550\u255D"), std::string::npos);
}

struct StringCase {
  const char* name;
  int max_len;
  std::string script;
  std::string expect;
};

TEST(Entry, InputStringLimits) {
  const StringCase cases[] = {
      {"starts with the typed key", 10, "keys bc\nkey Return\n", "abc"},
      {"stops at MaxLen", 5, "keys bcdefgh\nkey Return\n", "abcde"},
      {"MaxLen 1", 1, "keys b\nkey Return\n", "a"},
      {"control characters ignored, then done", 8, "keys b\nkey Tab\nscan 59\nkeys c\nkey Return\n",
       "abc"},
      {"Escape keeps the old value", 8, "keys bc\nkey Esc\n", "old"},
      {"an empty entry keeps the old value", 8, "key Backspace\nkey Return\n", "old"},
      {"Backspace then more", 4, "keys bcd\nkey Backspace\nkey Backspace\nkeys xyz\nkey Return\n",
       "abxy"},
      {"Backspace on an empty field", 4, "key Backspace\nkey Backspace\nkeys q\nkey Return\n", "q"},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartToolkit(c.script);
    std::string s = "old";
    entry::InputString(10, 5, "Name ", "a", c.max_len, s);
    EXPECT_EQ(s, c.expect);
  }
}

TEST(Entry, InputStringWrapsGrowsAndStaysOnTheScreen) {
  // X 50: the window is 25 columns wide and grows in height; at row 23 it must move up.
  // "w" and 25 more end on the first cell of the third row; two Backspaces go back over the
  // row boundary.
  const std::string tail = "yz" + std::string(14, 'q');
  StartToolkit("keys " + std::string(25, 'x') + "\nkey Backspace\nkey Backspace\nkeys " + tail +
               "\ndump grown\nkey Return\n");
  FillPattern();
  const std::vector<uint8_t> before = Screen();
  std::string s = "old value";
  entry::InputString(50, 23, "A long prompt: ", "w", 40, s);
  const std::string typed = std::string("w").append(23, 'x') + tail;
  EXPECT_EQ(s, typed);
  EXPECT_EQ(FirstDifference(Screen(), before), "");
  const auto rows = DumpRows("grown");
  ASSERT_EQ(rows.size(), 25u);
  // Width 15 + 40 + 9 + 3 = 67 > 75 - 50: 25 columns (26 inside), height (50 + 67) / 25 = 4.
  // The text: "A long prompt: [old value] " (27), then the 40 characters: 67 over three rows.
  // Moved up to rows 20..24, the frame on rows 19 and 25.
  std::string all;
  for (int r = 20; r <= 24; ++r) all += Inner(rows[static_cast<std::size_t>(r - 1)]);
  EXPECT_EQ(all.size(), 26u * 5);
  EXPECT_EQ(all.substr(0, 67), "A long prompt: [old value] " + typed);
  EXPECT_EQ(all.substr(67), std::string(26 * 5 - 67, ' '));
  EXPECT_NE(rows[24].find("\u255A"), std::string::npos);  // the frame's bottom on row 25 at most
}

}  // namespace
