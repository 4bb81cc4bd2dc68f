// The texts on the simulators' pictures as a person reads them in a terminal, driven in a tmux
// session of our own (its own server) and read back with capture-pane: every text whole and
// horizontal, axis numbers beside their ticks, texts that would meet moved apart, the legend
// beside the plot, no dots left beside a text. One case a model, picture and terminal size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tmux_session.h"

namespace {

const std::string kBin = std::string(VALVEGEAR_BUILD_DIR) + "/bin/";

// The pane as rows of cells (one code point each).
using Cells = std::vector<std::u32string>;

Cells CellsOf(const std::string& pane) {
  Cells rows(1);
  for (std::size_t i = 0; i < pane.size();) {
    const unsigned char b = static_cast<unsigned char>(pane[i]);
    if (b == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + std::size_t(k) < pane.size(); ++k) cp = cp << 6 | (pane[i + std::size_t(k)] & 0x3F);
    rows.back().push_back(cp);
    i += std::size_t(n);
  }
  return rows;
}

bool Braille(char32_t c) { return c > 0x2800 && c <= 0x28FF; }
bool Blank(char32_t c) { return c == U' ' || c == U'\u2800'; }

struct Found {
  int row = -1, col = -1;
};

// Where `text` stands as one run of its own (no letter or digit against either end).
Found Find(const Cells& g, const std::string& text) {
  const std::u32string want(text.begin(), text.end());
  auto word = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'.'; };
  for (std::size_t r = 0; r < g.size(); ++r)
    for (std::size_t c = g[r].find(want); c != std::u32string::npos; c = g[r].find(want, c + 1)) {
      const bool before = c > 0 && word(g[r][c - 1]), after = c + want.size() < g[r].size() && word(g[r][c + want.size()]);
      if (!before && !after) return {int(r), int(c)};
    }
  return {};
}

// Whether braille dots stand right against either end of the text found.
bool Glued(const Cells& g, Found f, const std::string& text) {
  const std::u32string& row = g[std::size_t(f.row)];
  const std::size_t end = std::size_t(f.col) + text.size();
  return (f.col > 0 && Braille(row[std::size_t(f.col) - 1])) || (end < row.size() && Braille(row[end]));
}

// Whether a short horizontal mark (a tick: one dot row across both of a cell's dot columns)
// shows on row `row` within three cells right of column `col`.
bool TickRight(const Cells& g, int row, int col) {
  for (int c = col + 1; c <= col + 3 && c < int(g[std::size_t(row)].size()); ++c) {
    const char32_t ch = g[std::size_t(row)][std::size_t(c)];
    if (!Braille(ch)) continue;
    const unsigned bits = unsigned(ch - 0x2800);
    if ((bits & 0x09) == 0x09 || (bits & 0x12) == 0x12 || (bits & 0x24) == 0x24 || (bits & 0xC0) == 0xC0) return true;
  }
  return false;
}

struct Number {
  int row, col;
  std::string text;
};

// The left-hand axis's numbers: on each row, the last text before the first dots (the axis)
// where that is a number within the first tenth of the columns, and of those the ones ending
// in the column that most of them end in.
std::vector<Number> LeftAxisNumbers(const Cells& g) {
  std::vector<Number> firsts;
  for (int r = 0; r < int(g.size()); ++r) {
    const std::u32string& row = g[std::size_t(r)];
    std::size_t dots = 0;
    while (dots < row.size() && !Braille(row[dots])) ++dots;
    std::size_t end = dots;
    while (end > 0 && Blank(row[end - 1])) --end;
    std::size_t c = end;
    while (c > 0 && !Blank(row[c - 1]) && row[c - 1] < 0x80) --c;
    std::string token;
    for (std::size_t k = c; k < end; ++k) token += char(row[k]);
    if (token.empty() || int(c) >= int(row.size()) / 10 + 4 || token.find_first_not_of("-.0123456789") != std::string::npos)
      continue;
    firsts.push_back({r, int(c), token});
  }
  std::vector<int> ends;
  for (const Number& n : firsts) ends.push_back(n.col + int(n.text.size()));
  int mode = -1, best = 0;
  for (const int e : ends)
    if (const int k = int(std::count(ends.begin(), ends.end(), e)); k > best) best = k, mode = e;
  std::vector<Number> out;
  for (const Number& n : firsts)
    if (n.col + int(n.text.size()) == mode) out.push_back(n);
  return out;
}

// The numbers written on the pane, each a run of its own.
std::vector<std::string> Numbers(const Cells& g) {
  std::vector<std::string> out;
  for (const std::u32string& row : g) {
    std::string token;
    for (std::size_t c = 0; c <= row.size(); ++c) {
      const char32_t ch = c < row.size() ? row[c] : U' ';
      if (!Blank(ch) && !Braille(ch) && ch < 0x80) {
        token += char(ch);
        continue;
      }
      if (!token.empty() && token.find_first_not_of("-.0123456789") == std::string::npos &&
          token.find_first_of("0123456789") != std::string::npos)
        out.push_back(token);
      token.clear();
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string Text(const Cells& g) {
  std::string s;
  for (const std::u32string& row : g) {
    for (const char32_t c : row) {
      if (c < 0x80) {
        s += char(c);
      } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
      }
    }
    s += '\n';
  }
  return s;
}

enum class Picture { Events, ValvePosition, Motion };

struct Case {
  const char* model;
  Picture picture;
  int cols, rows;
  const char* description = "";  // the example gear's, on the motion display
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.model << " " << c.cols << "x" << c.rows; }

std::string Name(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  const char* what = c.picture == Picture::Events ? "FamilyEvents" : c.picture == Picture::ValvePosition ? "ValvePosition" : "Motion";
  return std::string(c.model) + what + std::to_string(c.cols) + "x" + std::to_string(c.rows);
}

class PictureTextsUnderTmux : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    tmux_ = testsupport::FindTmux();
    if (tmux_.empty()) GTEST_SKIP() << "no tmux";
    if (access((kBin + GetParam().model).c_str(), X_OK) != 0) GTEST_SKIP() << GetParam().model << " is not built";
  }

  // Starts the model in a session of the case's size at its main menu.
  void Start(testsupport::Tmux& t) const {
    const Case& c = GetParam();
    ASSERT_TRUE(t.Start("env TERM=tmux-256color VALVEGEAR_DISPLAY=terminal ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 " +
                            kBin + c.model + "; sleep 60",
                        c.cols, c.rows));
    ASSERT_NE(t.WaitFor("Main menu", 15000).find("Main menu"), std::string::npos);
  }

  // Types `key` once `seen` shows, and returns the pane once `then` shows in it and it has
  // stayed the same for a moment.
  static Cells Step(const testsupport::Tmux& t, const std::string& key, const std::string& then) {
    t.Keys(key);
    std::string pane = t.WaitFor(then, 10000);
    for (int pass = 0; pass < 20; ++pass) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const std::string again = t.Pane();
      if (again == pane) break;
      pane = again;
    }
    return CellsOf(pane);
  }

  std::string tmux_;
};

TEST_P(PictureTextsUnderTmux, EveryTextIsWholeAndHorizontal) {
  const Case& c = GetParam();
  testsupport::Tmux t(tmux_);
  Start(t);
  if (HasFatalFailure()) return;
  auto expect_whole = [](const Cells& g, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_GE(Find(g, text).row, 0) << text << "\n" << Text(g);
  };
  if (c.picture == Picture::Events) {
    Step(t, "v", "Family");
    Step(t, "f", "Number of curves");
    Step(t, "Escape", "to proceed");
    Step(t, "x", "Events");
    const Cells g = Step(t, "e", "Piston Displ %");
    expect_whole(g, {"1.0", "0.8", "0.6", "0.4", "0.2", "Gear", "Piston Displ %", "ts+", "ts-", "bs+", "bs-", "te+", "te-",
                     "be+", "be-"});
    // the legend, its words across in order right of the frame (x = 456), never over the plot
    const std::vector<std::string> phrases = {"LEGEND: t = top end,", "b = bottom end", "s = steam,", "e = exhaust",
                                              "+ = port opens,", "- = port closes"};
    Found last;
    for (const std::string& p : phrases) {
      const Found f = Find(g, p);
      ASSERT_GE(f.row, 0) << p << "\n" << Text(g);
      EXPECT_GT(f.col, 456 * c.cols / 640) << p << "\n" << Text(g);
      EXPECT_TRUE(f.row > last.row || (f.row == last.row && f.col > last.col)) << p << "\n" << Text(g);
      last = f;
    }
  } else if (c.picture == Picture::ValvePosition) {
    Step(t, "v", "Family");
    Step(t, "s", "VMotion");
    const Cells g = Step(t, "m", "% Piston Displacement");
    expect_whole(g, {"Valve", "position", "% Piston Displacement"});
    const Found valve = Find(g, "Valve"), position = Find(g, "position");
    if (valve.row >= 0 && position.row >= 0) {
      EXPECT_TRUE(position.row == valve.row + 1 || (position.row == valve.row && position.col > valve.col)) << Text(g);
      EXPECT_LE(position.col + 8, 64 * c.cols / 640) << "the title over the plot\n" << Text(g);
    }
    const std::vector<Number> left = LeftAxisNumbers(g);
    EXPECT_GE(left.size(), 5u) << Text(g);
    for (const Number& n : left)
      EXPECT_TRUE(TickRight(g, n.row, n.col + int(n.text.size()) - 1)) << n.text << " on row " << n.row << "\n" << Text(g);
  } else {
    // the description on the top row, the crank line on a row of its own under it, neither
    // with dots against it, and the same after lettering and in cursor mode
    Step(t, "d", c.description);
    const Cells moved = Step(t, "Right", "CrankAngle=45.0");
    const std::string crank = std::string("CrankAngle=45.0  Gear=") + (std::string(c.model) == "fom1" ? "0.00" : "1.00");
    const Found description = Find(moved, c.description), status = Find(moved, crank);
    EXPECT_EQ(description.row, 0) << Text(moved);
    EXPECT_GT(status.row, description.row) << Text(moved);
    if (description.row >= 0) {
      EXPECT_FALSE(Glued(moved, description, c.description)) << Text(moved);
    }
    if (status.row >= 0) {
      EXPECT_FALSE(Glued(moved, status, crank)) << Text(moved);
    }
    // the left-hand axis's numbers stand on their ticks' rows
    const std::vector<Number> left = LeftAxisNumbers(moved);
    EXPECT_GE(left.size(), 3u) << Text(moved);
    for (const Number& n : left)
      EXPECT_TRUE(TickRight(moved, n.row, n.col + int(n.text.size()) - 1)) << n.text << " on row " << n.row << "\n"
                                                                           << Text(moved);
    const std::vector<std::string> numbers = Numbers(moved);
    // lettering takes no number away, nor does the cross-hair's position line
    const Cells lettered = Step(t, "a", crank);
    std::vector<std::string> after = Numbers(lettered);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), numbers.begin(), numbers.end())) << Text(lettered);
    EXPECT_GE(Find(lettered, c.description).row, 0) << Text(lettered);
    const Cells cursor = Step(t, "c", "Cursor at");
    after = Numbers(cursor);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), numbers.begin(), numbers.end())) << Text(cursor);
    for (std::size_t r = 0; r < cursor.size(); ++r) {
      const std::string row = Text(Cells{cursor[r]});
      const std::size_t at = row.find("Cursor at ");
      if (at == std::string::npos) continue;
      // its text up to the second number's last digit, nothing but blanks after it
      std::size_t end = at;
      for (std::size_t k = at; k < row.size() && row[k] != '\n'; ++k)
        if (row[k] >= '0' && row[k] <= '9') end = k + 1;
      const Found f{int(r), int(at)};
      EXPECT_FALSE(Glued(cursor, f, row.substr(at, end - at))) << row;
    }
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const std::pair<int, int> sizes[] = {{80, 24}, {80, 25}, {120, 40}};
  for (const auto& [cols, rows] : sizes) {
    for (const char* model : {"rux1", "rux2", "gox1", "dun2", "yat1"}) cases.push_back({model, Picture::Events, cols, rows});
    for (const char* model : {"rux2", "zor1"}) cases.push_back({model, Picture::ValvePosition, cols, rows});
    const std::pair<const char*, const char*> motion[] = {
        {"rux2", "Program Example (CoffeePot)"}, {"rux1", "Speedy, as per P D Vossel"}, {"zor1", "Program Example"},
        {"fom1", "Example - Slide Valve"}, {"dun1", "Juliet 3.5\"gauge"}};
    for (const auto& [model, description] : motion) cases.push_back({model, Picture::Motion, cols, rows, description});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTextsUnderTmux, testing::ValuesIn(Cases()), Name);

}  // namespace
