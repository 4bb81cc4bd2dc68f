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

TEST(PictureText, AnUpwardTextWithSpacesOrWithoutRoomGoesDownItsColumn) {
  // a legend drawn upwards at the right, beside another: each down its own column, upright
  const std::vector<std::string> g =
      Grid({Upwards(472, 300, "LEGEND: t = top"), Upwards(496, 300, "s = steam")}, 80, 25);
  std::string first, second;
  for (const std::string& row : g) {
    first += row[59];
    second += row[62];
  }
  EXPECT_NE(first.find("LEGEND: t = top"), std::string::npos) << first;
  EXPECT_NE(second.find("s = steam"), std::string::npos) << second;
  // a title whose middle row a later text has taken: on another row of its height, and where
  // all of those are taken, down its column beside them
  std::vector<PictureText> texts = {Upwards(28, 159, "Gear"), Across(4, 147, "ab")};
  std::vector<std::string> title = Grid(texts, 80, 25);
  EXPECT_EQ(title[9].substr(0, 5), "Gear.");
  EXPECT_EQ(title[10].substr(0, 5), "ab...");
  texts.push_back(Across(4, 133, "ab"));
  texts.push_back(Across(4, 161, "ab"));
  title = Grid(texts, 80, 25);
  std::string column;
  for (const std::string& row : title) column += row[3];
  EXPECT_EQ(column.substr(7, 6), ".Gear.") << column;
  EXPECT_EQ(title[10].substr(0, 5), "ab.a.");
}

TEST(PictureText, TwoTextsNeverRunTogetherAndTheLaterIsWhole) {
  struct Case {
    std::vector<PictureText> texts;
    int cols;
    std::string row;
  };
  const Case cases[] = {
      // two "-2" labels 12 pixels apart meet at 40 columns: the later one alone
      {{Across(100, 4, "-2"), Across(112, 4, "-2")}, 40, ".......-2."},
      // a later text over the end of an earlier one: the earlier's words it touches go
      {{Across(0, 4, "Top 125"), Across(48, 4, "XY")}, 80, "Top...XY.."},
      {{Across(0, 4, "Top 125"), Across(64, 4, "XY")}, 80, "Top 125.XY"},
      // written piece by piece at the current point, one text: nothing is lost
      {{Across(0, 4, "Gear "), Across(40, 4, "1.00")}, 80, "Gear 1.00."},
      {{Across(0, 4, "port "), Across(40, 4, "83"), Across(56, 4, "%.")}, 80, "port 83%.."},
  };
  for (const Case& c : cases) EXPECT_EQ(Row(c.texts, c.cols, 25, 0).substr(0, 10), c.row);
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

}  // namespace
