// The texts of a picture on the terminal's character grid: each one legible as one run of
// characters at any grid size, texts drawn upwards beside their axis, and no two texts run
// together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/picture_text.h"
#include "platform/graphics_device.h"

namespace {

using backend::PictureText;

PictureText Across(int x, int y, std::string text) {
  PictureText t;
  t.x = x;
  t.y = y;
  t.text = std::move(text);
  return t;
}

PictureText Upwards(int x, int y, std::string text) {
  PictureText t = Across(x, y, std::move(text));
  t.upwards = true;
  return t;
}

// The grid as text rows, '.' where no text is.
std::vector<std::string> Grid(const std::vector<PictureText>& texts, int cols, int rows) {
  std::vector<std::string> g(std::size_t(rows), std::string(std::size_t(cols), '.'));
  for (const backend::TextCell& c : backend::LayOutPictureTexts(texts, cols, rows)) {
    EXPECT_EQ(g[std::size_t(c.row)][std::size_t(c.col)], '.') << "two texts in one cell at " << c.row << "," << c.col;
    g[std::size_t(c.row)][std::size_t(c.col)] = char(c.ch);
  }
  return g;
}

std::string Row(const std::vector<PictureText>& texts, int cols, int rows, int row) {
  return Grid(texts, cols, rows)[std::size_t(row)];
}

TEST(PictureText, AHorizontalTextIsOneRunFromTheCellOfItsFirstLetterAtAnySize) {
  // "CrankAngle=45.0" with its first letter's centre at (100, 340), on grids of several sizes
  const struct { int cols, rows, row, col; } cases[] = {
      {80, 25, 24, 12}, {120, 40, 38, 18}, {100, 30, 29, 15}, {200, 60, 58, 31}, {81, 24, 23, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows);
    const std::string row = Row({Across(100, 340, "CrankAngle=45.0")}, c.cols, c.rows, c.row);
    EXPECT_EQ(row.substr(std::size_t(c.col), 15), "CrankAngle=45.0") << row;
    EXPECT_EQ(row.find_first_not_of('.'), std::size_t(c.col)) << row;
  }
}

TEST(PictureText, ATextIsClippedAtTheEdge) {
  EXPECT_EQ(Row({Across(612, 4, "12345")}, 80, 25, 0).substr(76), "1234");
  EXPECT_EQ(Row({Across(-12, 4, "12345")}, 80, 25, 0).substr(0, 4), "345.");
  EXPECT_EQ(Grid({Across(20, 400, "below")}, 80, 25), Grid({}, 80, 25));
}

TEST(PictureText, UpwardNumbersAndTitlesAreWrittenHorizontallyOutsideTheirAxis) {
  // the indicator diagram's left axis: numbers drawn upwards at x = 60, its title at x = 44;
  // a right-hand axis's numbers at x = 620 reach to the right
  std::vector<PictureText> texts = {Upwards(44, 222, "Pressure")};
  for (int i = 0; i < 7; ++i) texts.push_back(Upwards(60, 283 - 35 * i, std::to_string(100 * (i + 1))));
  texts.push_back(Upwards(588, 108, "12"));
  const std::vector<std::string> g = Grid(texts, 80, 25);
  EXPECT_EQ(g[13].substr(0, 8), "Pressure");
  // 700 at row 4, then every 2.5 rows down to 100
  const int rows[] = {19, 17, 14, 12, 9, 7, 4};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g[std::size_t(rows[i])].substr(5, 3), std::to_string(100 * (i + 1))) << i;
  EXPECT_EQ(g[7].substr(73, 2), "12");
  // at 120x40 the same, the numbers ending at the column of their axis side
  const std::vector<std::string> h = Grid(texts, 120, 40);
  EXPECT_EQ(h[31].substr(9, 3), "100");
  EXPECT_EQ(h[7].substr(9, 3), "700");
  EXPECT_EQ(h[22].substr(0, 10), ".Pressure.");
}

// The gear family's event plot: its y axis numbers and title at the left, the legend's three
// upward lines right of the frame (whose edge is at x = 456), the curves' labels over its top.
std::vector<PictureText> EventPlotTexts() {
  std::vector<PictureText> texts;
  const char* numbers[] = {"0.2", "0.4", "0.6", "0.8", "1.0"};
  for (int i = 0; i < 5; ++i) texts.push_back(Upwards(41, 305 - 62 * i, numbers[i]));
  texts.push_back(Upwards(24, 200, "Gear"));
  const char* legend[] = {"LEGEND: t = top end,    b = bottom end", "        s = steam,      e = exhaust",
                          "        + = port opens, - = port closes"};
  for (int i = 0; i < 3; ++i) {
    texts.push_back(Upwards(476 + 18 * i, 324, legend[i]));
    texts.back().reach = 456;
  }
  const struct { int x; const char* label; } labels[] = {{393, "   ts-"}, {43, "   ts+"}, {377, "bs-"}, {43, "bs+"},
                                                         {74, "   te-"}, {438, "   te+"}, {58, "be-"}, {422, "be+"}};
  for (const auto& l : labels) texts.push_back(Upwards(l.x, 45, l.label));
  return texts;
}

// Where a text stands alone in the grid: its row and first column; (-1, -1) where it does not.
std::pair<int, int> Find(const std::vector<std::string>& g, const std::string& text) {
  for (std::size_t r = 0; r < g.size(); ++r) {
    const std::size_t c = g[r].find(text);
    if (c == std::string::npos) continue;
    const bool alone = (c == 0 || g[r][c - 1] == '.') && (c + text.size() == g[r].size() || g[r][c + text.size()] == '.');
    if (alone) return {int(r), int(c)};
  }
  return {-1, -1};
}

TEST(PictureText, ALegendOfUpwardLinesIsWrittenAcrossBesideThePlotWrappedAtItsWords) {
  const struct {
    int cols, rows;
    std::vector<std::string> lines;
  } cases[] = {
      {80, 24, {"LEGEND: t = top end,", "b = bottom end", "s = steam,", "e = exhaust", "+ = port opens,", "- = port closes"}},
      {100, 30, {"LEGEND: t = top end,", "b = bottom end", "s = steam,      e = exhaust", "+ = port opens,",
                 "- = port closes"}},
      {120, 40, {"LEGEND: t = top end,", "b = bottom end", "s = steam,      e = exhaust", "+ = port opens, - = port closes"}},
      {200, 60, {"LEGEND: t = top end,    b = bottom end", "        s = steam,      e = exhaust",
                 "        + = port opens, - = port closes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows);
    const std::vector<std::string> g = Grid(EventPlotTexts(), c.cols, c.rows);
    const int frame = 456 * c.cols / 640;  // the frame's column: nothing of the legend there or left of it
    int row = -1, col = -1;
    for (const std::string& line : c.lines) {
      const std::size_t lead = line.find_first_not_of(' ');
      const auto [r, at] = Find(g, line.substr(lead));
      ASSERT_GE(r, 0) << line;
      EXPECT_GT(at, frame) << line;
      if (row >= 0) {
        EXPECT_EQ(r, row + 1) << line;  // in order, one a row
        EXPECT_EQ(at - int(lead), col) << line;
      }
      row = r;
      col = at - int(lead);
    }
    // the curves' labels and the axis's numbers and title, each whole
    for (const char* text : {"ts-", "ts+", "bs-", "bs+", "te-", "te+", "be-", "be+", "1.0", "0.8", "0.6", "0.4", "0.2",
                             "Gear"})
      EXPECT_GE(Find(g, text).first, 0) << text;
  }
}

// The valve-position plot's left axis: numbers every 36 pixels, drawn upwards beside the axis
// at x = 64, the title 2.4 letter heights further out.
std::vector<PictureText> ValveAxisTexts() {
  std::vector<PictureText> texts;
  const char* numbers[] = {"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"};
  const int ys[] = {310, 273, 237, 196, 160, 124, 87};
  for (int i = 0; i < 7; ++i) {
    texts.push_back(Upwards(i < 3 ? 62 : 63, ys[i], numbers[i]));
    texts.back().reach = 64;
  }
  texts.push_back(Upwards(46, 240, "Valve position"));
  texts.back().reach = 64;
  return texts;
}

TEST(PictureText, AxisNumbersStandOnTheirTicksRowsAndATitleThatDoesNotFitIsWrapped) {
  const struct {
    int cols, rows;
    std::vector<std::string> title;
  } cases[] = {
      {80, 24, {"Valve", "position"}},
      {80, 25, {"Valve", "position"}},
      {120, 40, {"Valve", "position"}},
      {200, 60, {"Valve position"}},
  };
  const char* numbers[] = {"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"};
  const int ticks[] = {298, 261, 225, 188, 152, 116, 79};  // the ticks' pixel rows
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows);
    const std::vector<std::string> g = Grid(ValveAxisTexts(), c.cols, c.rows);
    const int axis = 64 * c.cols / 640;  // the axis's column
    for (int i = 0; i < 7; ++i) {
      const auto [r, at] = Find(g, numbers[i]);
      // the row whose braille shows the tick's pixel row: 4 dots a row, each dot
      // 350 / (4 x rows) pixels from the top
      const int dot = (ticks[i] + 1) * 4 * c.rows / 350 - ((ticks[i] + 1) * 4 * c.rows % 350 == 0);
      EXPECT_EQ(r, dot / 4) << numbers[i];
      EXPECT_EQ(at + int(std::string(numbers[i]).size()), axis) << numbers[i];  // ending beside the axis
    }
    int row = -1;
    for (const std::string& word : c.title) {
      const auto [r, at] = Find(g, word);
      ASSERT_GE(r, 0) << word;
      EXPECT_LE(at + int(word.size()), axis) << word;  // never over the plot
      if (row >= 0) {
        EXPECT_EQ(r, row + 1) << word;
      }
      row = r;
    }
  }
}

TEST(PictureText, AnUpwardTextGoesDownItsColumnOnlyWhereNothingElseFits) {
  // a title whose middle row a later text has taken: on another row of its height, and where
  // all of those are taken, on the nearest free row beyond them
  std::vector<PictureText> texts = {Upwards(28, 159, "Gear"), Across(4, 147, "ab")};
  std::vector<std::string> g = Grid(texts, 80, 25);
  EXPECT_EQ(g[9].substr(0, 5), "Gear.");
  EXPECT_EQ(g[10].substr(0, 5), "ab...");
  texts.push_back(Across(4, 133, "ab"));
  texts.push_back(Across(4, 161, "ab"));
  g = Grid(texts, 80, 25);
  EXPECT_EQ(Find(g, "Gear"), std::make_pair(8, 0));
  for (const int r : {9, 10, 11}) EXPECT_EQ(g[std::size_t(r)].substr(0, 3), "ab.") << r;
  // a word too wide for the columns beside the plot, with no rows under it: down its column
  PictureText title = Upwards(44, 340, "Pressure");
  title.reach = 48;
  g = Grid({title}, 80, 24);
  std::string column;
  for (const std::string& row : g) column += row[5];
  EXPECT_NE(column.find("Pressure"), std::string::npos) << column;
  // with rows under it: across on the lowest of them
  title.y = 200;
  g = Grid({title}, 80, 24);
  EXPECT_EQ(Find(g, "Pressure"), std::make_pair(23, 0));
}

TEST(PictureText, TwoTextsThatWouldMeetMoveApartToTheNearestFreeRow) {
  struct Case {
    const char* what;
    std::vector<PictureText> texts;
    int cols, rows;
    std::vector<std::pair<int, std::string>> shown;  // rows, and their first cells
  };
  const Case cases[] = {
      {"two labels 12 pixels apart at 40 columns", {Across(100, 4, "-2"), Across(112, 4, "-2")}, 40, 25,
       {{0, ".......-2."}, {1, "......-2.."}}},
      {"a text over the end of another", {Across(0, 4, "Top 125"), Across(48, 4, "XY")}, 80, 25,
       {{0, "Top 125..."}, {1, "......XY.."}}},
      {"the motion display's description and crank line", {Across(4, 4, "Program"), Across(27, 12, "Crank")}, 80, 24,
       {{0, "Program..."}, {1, "...Crank.."}}},
      {"a joint's letter beside an axis number", {Across(116, 321, "0"), Across(106, 327, "R")}, 80, 24,
       {{22, "..............0"}, {23, ".............R"}}},
      {"a joint's letter on the cross-hair's line", {Across(206, 346, "L"), Across(4, 346, "Cursor at    5.270   2.806")},
       80, 24, {{23, "Cursor at    5.270   2.806."}, {22, std::string(25, '.') + "L."}}},
      // written piece by piece at the current point, one text: nothing moves
      {"piece by piece", {Across(0, 4, "Gear "), Across(40, 4, "1.00")}, 80, 25, {{0, "Gear 1.00."}}},
      {"three pieces", {Across(0, 4, "port "), Across(40, 4, "83"), Across(56, 4, "%.")}, 80, 25, {{0, "port 83%.."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> g = Grid(c.texts, c.cols, c.rows);
    for (const auto& [row, text] : c.shown) EXPECT_EQ(g[std::size_t(row)].substr(0, text.size()), text) << row;
  }
}

TEST(PictureText, AWordSomethingHasDrawnOverIsLeftOutWhole) {
  PictureText t = Across(4, 4, "Gear 1.25 set");
  t.standing = std::vector<bool>(t.text.size(), true);
  t.standing[7] = false;  // the '2' has a line over it
  EXPECT_EQ(Row({t}, 80, 25, 0).substr(0, 14), "Gear .... set.");
}

TEST(PictureText, TheDevicesTextsAreLaidOutWhereTheyStand) {
  int driver = gfx::kDetect, mode = 0;
  gfx::InitGraph(driver, mode, "");
  ASSERT_EQ(gfx::GraphResult(), gfx::grOk);
  gfx::SetColor(14);
  gfx::OutTextXY(80, 336, "CrankAngle=");
  gfx::MoveTo(168, 336);
  gfx::OutText("45.0");
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  gfx::OutTextXY(40, 200, "Pressure");
  gfx::SetTextStyle(0, gfx::HorizDir, 1);
  gfx::SetColor(0);
  gfx::OutTextXY(300, 100, "erased");
  const std::vector<PictureText> texts = backend::PictureTextsOf(gfx::ActivePage());
  const std::vector<std::string> g = Grid(texts, 120, 40);
  EXPECT_EQ(g[38].substr(15, 15), "CrankAngle=45.0");
  EXPECT_EQ(g[19].substr(0, 10), ".Pressure.");
  for (const std::string& row : g) EXPECT_EQ(row.find("erased"), std::string::npos);
  gfx::CloseGraph();
}

// What the device's page tells the layout: a letter another text was written over stands (the
// texts are laid out apart), one a line crossed does not and leaves no dots; a label written
// in another's leading spaces at the same point is a text of its own; an upward text reaches
// as far as the first thing drawn towards the middle.
TEST(PictureText, TheDevicesPageSaysWhichLettersStandAndHowFarATextReaches) {
  int driver = gfx::kDetect, mode = 0;
  gfx::InitGraph(driver, mode, "");
  ASSERT_EQ(gfx::GraphResult(), gfx::grOk);
  gfx::SetColor(1);
  gfx::Line(64, 20, 64, 330);  // an axis
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  gfx::OutTextXY(37, 69, "1.0");
  gfx::OutTextXY(37, 200, "0.5");
  gfx::OutTextXY(20, 300, "Gear");
  gfx::SetColor(2);
  gfx::OutTextXY(39, 57, "   ts+");
  gfx::SetColor(3);
  gfx::OutTextXY(39, 57, "bs+");  // over the '0' of "1.0", at the start of "   ts+"
  gfx::SetColor(4);
  gfx::Line(30, 180, 50, 180);  // across the "0.5"
  gfx::SetTextStyle(0, gfx::HorizDir, 1);
  const int page = gfx::ActivePage();
  const std::vector<PictureText> texts = backend::PictureTextsOf(page);
  std::vector<std::string> seen;
  for (const PictureText& t : texts) seen.push_back(t.text);
  EXPECT_EQ(seen, (std::vector<std::string>{"1.0", "0.5", "Gear", "   ts+", "bs+"}));
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].standing, std::vector<bool>(3, true));
  EXPECT_EQ(texts[1].standing, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(texts[2].reach, 64);
  const std::vector<backend::TextCell> cells = backend::LayOutPictureTexts(texts, 80, 24);
  const std::vector<std::string> g = Grid(texts, 80, 24);
  for (const char* text : {"1.0", "Gear", "ts+", "bs+"}) EXPECT_GE(Find(g, text).first, 0) << text;
  EXPECT_EQ(Find(g, "0.5").first, -1);
  // the left-out "0.5" leaves none of its dots, the line across it stays
  const std::vector<uint8_t> lettered = backend::LetteredPixels(page, texts, cells);
  const uint8_t* pixels = gfx::PagePixels(page);
  int dots = 0, line = 0;
  for (int y = 176; y < 201; ++y)
    for (int x = 37; x < 45; ++x) {
      const std::size_t p = std::size_t(y) * gfx::kWidth + std::size_t(x);
      if (pixels[p] == 0 || lettered[p]) continue;
      ++dots;
      line += y == 180;
    }
  EXPECT_EQ(dots, line);
  EXPECT_GT(line, 0);
  gfx::CloseGraph();
}

}  // namespace
