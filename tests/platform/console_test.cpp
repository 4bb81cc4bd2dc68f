// The console: window, cursor, wrap and scroll, control characters, clearing, attributes.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// The characters of screen row `row` (1-based) from column x1 to x2.
std::string Cells(int row, int x1, int x2) {
  std::string s;
  for (int x = x1; x <= x2; ++x) s += static_cast<char>(plat::VideoMemory()[((row - 1) * 80 + x - 1) * 2]);
  return s;
}

uint8_t AttrAt(int col, int row) { return plat::VideoMemory()[((row - 1) * 80 + col - 1) * 2 + 1]; }

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetVideoMode(3);
    // a screen full of dots shows every cell the console must not touch
    plat::SetTextAttr(0x07);
    for (int i = 0; i < plat::kTextBytes; i += 2) plat::VideoMemory()[i] = '.';
  }
};

TEST_F(Console, WrapsAtTheRightEdgeAndScrollsOnlyTheWindow) {
  plat::Window(11, 6, 15, 8);  // 5 columns by 3 rows
  plat::SetTextAttr(0x1E);
  plat::ClrScr();
  plat::Write("abcdefghijklmnopq");
  // "o" went into the bottom-right cell and scrolled the window; "pq" start the new line
  EXPECT_EQ(Cells(6, 10, 16), ".fghij.");
  EXPECT_EQ(Cells(7, 10, 16), ".klmno.");
  EXPECT_EQ(Cells(8, 10, 16), ".pq   .");
  EXPECT_EQ(Cells(5, 10, 16), ".......");
  EXPECT_EQ(Cells(9, 10, 16), ".......");
  EXPECT_EQ(AttrAt(15, 8), 0x1E);  // the line scrolled in is blank in the current attribute
  EXPECT_EQ(AttrAt(16, 8), 0x07);
  EXPECT_EQ(plat::WhereX(), 3);
  EXPECT_EQ(plat::WhereY(), 3);
}

TEST_F(Console, WriteIntoTheBottomRightCellScrollsAtOnce) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{1, 1, 80, 25}, {20, 10, 29, 12}, {5, 25, 80, 25}, {40, 3, 40, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    SetUp();
    plat::Window(c.x1, c.y1, c.x2, c.y2);
    plat::GotoXY(c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
    plat::Write("X");
    if (c.y2 > c.y1) {
      EXPECT_EQ(Cells(c.y2 - 1, c.x2, c.x2), "X");  // moved up one line with the window
    }
    EXPECT_EQ(Cells(c.y2, c.x1, c.x2), std::string(c.x2 - c.x1 + 1, ' '));
    EXPECT_EQ(plat::WhereX(), 1);
    EXPECT_EQ(plat::WhereY(), c.y2 - c.y1 + 1);
    if (c.y1 > 1) {
      EXPECT_EQ(Cells(c.y1 - 1, c.x1, c.x2), std::string(c.x2 - c.x1 + 1, '.'));
    }
  }
}

TEST_F(Console, ControlCharactersAndTheBell) {
  plat::Window(3, 3, 12, 6);
  plat::ClrScr();
  const int bells = plat::BellCount();
  plat::Write("ab\bc\r\nd\aef\r\n\n\bg");
  EXPECT_EQ(Cells(3, 3, 12), "ac        ");
  EXPECT_EQ(Cells(4, 3, 12), "def       ");  // the bell takes no cell
  EXPECT_EQ(Cells(6, 3, 12), "g         ");  // backspace stops at the window's left edge
  EXPECT_EQ(plat::BellCount(), bells + 1);
  plat::Write("\r\n\r\n");  // line feeds at the bottom scroll
  EXPECT_EQ(Cells(4, 3, 12), "g         ");
}

TEST_F(Console, WindowAndCursorPositionsAreRelativeAndCheckedAgainstTheScreen) {
  plat::Window(5, 4, 20, 10);
  EXPECT_EQ(plat::WindMin(), (3 << 8) | 4);
  EXPECT_EQ(plat::WindMax(), (9 << 8) | 19);
  EXPECT_EQ(plat::WhereX(), 1);
  EXPECT_EQ(plat::WhereY(), 1);
  plat::GotoXY(16, 7);
  EXPECT_EQ(plat::WhereX(), 16);
  EXPECT_EQ(plat::WhereY(), 7);
  plat::GotoXY(17, 1);  // outside the window: ignored
  plat::GotoXY(0, 2);
  plat::GotoXY(3, 8);
  EXPECT_EQ(plat::WhereX(), 16);
  EXPECT_EQ(plat::WhereY(), 7);
  // reversed or off-screen rectangles are ignored, the cursor stays
  plat::Window(10, 4, 9, 10);
  plat::Window(1, 1, 81, 25);
  plat::Window(1, 0, 80, 25);
  plat::Window(1, 1, 80, 26);
  EXPECT_EQ(plat::WindMin(), (3 << 8) | 4);
  EXPECT_EQ(plat::WindMax(), (9 << 8) | 19);
  EXPECT_EQ(plat::WhereX(), 16);
}

TEST_F(Console, ClearingStaysInsideTheWindow) {
  plat::Window(5, 2, 9, 3);
  plat::SetTextAttr(0x4F);
  plat::ClrScr();
  EXPECT_EQ(Cells(2, 4, 10), ".     .");
  EXPECT_EQ(Cells(3, 4, 10), ".     .");
  EXPECT_EQ(AttrAt(5, 2), 0x4F);
  plat::Write("abcde");  // wraps to row 2 of the window
  plat::Write("xyz");
  plat::GotoXY(2, 1);
  plat::SetTextAttr(0x07);
  plat::ClrEol();
  EXPECT_EQ(Cells(2, 4, 10), ".a    .");
  EXPECT_EQ(AttrAt(9, 2), 0x07);
  EXPECT_EQ(AttrAt(5, 2), 0x4F);
  EXPECT_EQ(plat::WhereX(), 2);  // ClrEol does not move the cursor
}

TEST_F(Console, TextColourAndBackground) {
  plat::SetTextAttr(0x00);
  plat::TextColor(14);
  plat::TextBackground(1);
  EXPECT_EQ(plat::TextAttr(), 0x1E);
  plat::TextBackground(14);  // only the three low bits count: brown
  EXPECT_EQ(plat::TextAttr(), 0x6E);
  plat::TextBackground(15);
  EXPECT_EQ(plat::TextAttr(), 0x7E);
  plat::TextColor(4 + 128);  // blink
  EXPECT_EQ(plat::TextAttr(), 0xF4);
}

TEST_F(Console, ModeChangesClearWithAttribute07) {
  plat::Window(2, 2, 10, 10);
  plat::SetTextAttr(0x1F);
  plat::Write("hello");
  plat::detail::EnteredGraphics();
  plat::detail::LeftGraphics();
  EXPECT_EQ(Cells(2, 1, 10), std::string(10, ' '));
  EXPECT_EQ(AttrAt(2, 2), 0x07);
  EXPECT_FALSE(plat::InGraphicsMode());
  plat::SetVideoMode(7);
  EXPECT_EQ(plat::VideoMode(), 7);
  uint8_t start = 0, end = 0;
  plat::GetCursorShape(start, end);
  EXPECT_EQ(start, 11);
  EXPECT_EQ(end, 12);
  plat::SetVideoMode(3);
}

TEST(Cp437, ControlCodesAndHighCharactersBecomeTheirPictures) {
  struct Case {
    uint8_t ch;
    const char* utf8;
  } cases[] = {{0, " "},          {1, "\u263A"}, {7, "\u2022"}, {13, "\u266A"}, {'A', "A"},
               {127, "\u2302"},   {0xB3, "\u2502"}, {0xC9, "\u2554"}, {0xCD, "\u2550"},
               {0xDB, "\u2588"},  {0xE1, "\u00DF"}, {0xF8, "\u00B0"}, {0xFF, "\u00A0"}};
  for (const Case& c : cases) EXPECT_STREQ(plat::Cp437ToUtf8(c.ch), c.utf8) << int(c.ch);
}

}  // namespace
