// Text windows, colour sets and key input on the headless screen.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/backend.h"  // to put a key and a press in at once
#include "toolkit_fixture.h"

using namespace tktest;
using windows::WindRec;

namespace {

std::vector<uint8_t> Snapshot() {
  return std::vector<uint8_t>(plat::VideoMemory(), plat::VideoMemory() + plat::kTextBytes);
}

bool SameSet(const windows::ColourSet& a, const windows::ColourSet& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Windows, NestedWindowsRestoreScreenConsoleCursorAndHeap) {
  StartToolkit("");
  FillPattern();
  plat::Window(3, 4, 50, 20);
  plat::GotoXY(7, 5);
  const auto before = Snapshot();
  const plat::HeapMark mark = plat::HeapMarkNow();
  const uint16_t wmin = plat::WindMin(), wmax = plat::WindMax();
  const windows::ColourSet colours = windows::Colours();

  WindRec outer, inner;
  windows::WindProm(outer, 10, 5, 40, 10, 2);
  windows::WindTitle(outer, "Outer");
  plat::Write("outer text");
  ASSERT_NE(plat::HeapMarkNow(), mark);
  const auto with_outer = Snapshot();
  const int outer_x = plat::WhereX(), outer_y = plat::WhereY();
  void* scratch = plat::HeapTake(100);  // taken while the inner window is open
  (void)scratch;
  windows::WindProm(inner, 20, 8, 30, 5, 5);
  windows::WindFooter(inner, "Inner");
  plat::Write("inner text");
  plat::HeapTake(500);

  windows::WindClose(inner);
  EXPECT_EQ(FirstDifference(Screen(), with_outer), "");
  EXPECT_EQ(plat::WhereX(), outer_x);
  EXPECT_EQ(plat::WhereY(), outer_y);
  EXPECT_TRUE(SameSet(windows::Colours(), windows::ColourSets[2]));
  windows::WindClose(outer);
  EXPECT_EQ(FirstDifference(Screen(), before), "");
  EXPECT_EQ(plat::HeapMarkNow(), mark);
  EXPECT_EQ(plat::WindMin(), wmin);
  EXPECT_EQ(plat::WindMax(), wmax);
  EXPECT_EQ(plat::WhereX(), 7);
  EXPECT_EQ(plat::WhereY(), 5);
  EXPECT_TRUE(SameSet(windows::Colours(), colours));
  EXPECT_EQ(plat::TextAttr(), Attr(colours.Fore, colours.Back));
}

TEST(Windows, ScopedWindowClosesOnEveryWayOutAndOnlyOnce) {
  StartToolkit("");
  FillPattern();
  plat::GotoXY(7, 5);
  const auto before = Snapshot();
  const plat::HeapMark mark = plat::HeapMarkNow();
  const windows::ColourSet colours = windows::Colours();
  // Left by an early return from inside a loop.
  auto early = [] {
    for (int pass = 0; pass < 3; ++pass) {
      windows::ScopedWindow w(10, 5, 40, 10, 2);
      windows::WindTitle(w, "Scoped");
      plat::Write("text");
      if (pass == 1) return w->X2;
    }
    return int16_t{0};
  };
  EXPECT_EQ(early(), 50);
  EXPECT_EQ(FirstDifference(Screen(), before), "");
  EXPECT_EQ(plat::HeapMarkNow(), mark);
  EXPECT_TRUE(SameSet(windows::Colours(), colours));
  EXPECT_EQ(plat::WhereX(), 7);
  EXPECT_EQ(plat::WhereY(), 5);
  {
    // Closed early: the end of the scope does not close it a second time, so the colours set
    // after the close stay.
    windows::ScopedWindow w(10, 5, 40, 10, 2);
    w.Close();
    EXPECT_EQ(FirstDifference(Screen(), before), "");
    plat::TextColor(12);
  }
  EXPECT_EQ(plat::TextAttr() & 0x0F, 12);
  EXPECT_EQ(plat::HeapMarkNow(), mark);
}

TEST(Windows, FrameShadowAndClearedInnerArea) {
  StartToolkit("");
  FillPattern();
  const auto before = Snapshot();
  WindRec w;
  windows::WindProm(w, 10, 5, 20, 3, 0);  // inner 10..30 x 5..8, frame 9..31 x 4..9
  EXPECT_EQ(w.X2, 30);
  EXPECT_EQ(w.Y2, 8);
  const uint8_t frame = Attr(14, 1);
  EXPECT_EQ(CharAt(9, 4), 0xC9);
  EXPECT_EQ(CharAt(31, 4), 0xBB);
  EXPECT_EQ(CharAt(9, 9), 0xC8);
  EXPECT_EQ(CharAt(31, 9), 0xBC);
  for (int y = 5; y <= 8; ++y) {
    EXPECT_EQ(CharAt(9, y), 0xBA);
    EXPECT_EQ(CharAt(31, y), 0xBA);
  }
  for (int x = 10; x <= 30; ++x) {
    EXPECT_EQ(CharAt(x, 4), 0xCD);
    EXPECT_EQ(CharAt(x, 9), 0xCD);
  }
  EXPECT_EQ(AttrAt(9, 4), frame);
  EXPECT_EQ(AttrAt(31, 9), frame);
  EXPECT_EQ(RowText(5, 10, 30), std::string(21, ' '));
  EXPECT_EQ(AttrAt(10, 5), frame);
  // Shadow: column 32 rows 5..10, row 10 columns 10..32; characters stay, attribute 08h.
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const bool in_frame = x >= 9 && x <= 31 && y >= 4 && y <= 9;
      const bool shadow = (x == 32 && y >= 5 && y <= 10) || (y == 10 && x >= 10 && x <= 32);
      const int off = (y - 1) * 160 + (x - 1) * 2;
      if (in_frame) continue;
      EXPECT_EQ(CharAt(x, y), before[off]) << x << "," << y;
      EXPECT_EQ(AttrAt(x, y), shadow ? 0x08 : before[off + 1]) << x << "," << y;
    }
  }
  // The console window is the inner area, cursor at its top-left cell.
  EXPECT_EQ(windows::AbsWhereX(), 10);
  EXPECT_EQ(windows::AbsWhereY(), 5);
  windows::WindClose(w);
}

TEST(Windows, SetNumbersAndTheMonoScreen) {
  struct Case {
    int mode, set_no;
    windows::ColourSet expect;
    bool shadow;
  };
  const Case cases[] = {
      {3, 9, windows::ColourSets[0], true},  {3, 10, windows::ColourSets[1], true},
      {3, -3, windows::ColourSets[3], false}, {3, 8, windows::ColourSets[8], true},
      {7, 4, windows::MonoColours, true},    {7, -6, windows::MonoColours, false},
      {3, std::numeric_limits<int>::min(), windows::ColourSets[2], false},  // 2^31 mod 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " set " << c.set_no);
    StartToolkit("", true, c.mode);
    EXPECT_EQ(windows::ColourScreen(), c.mode == 3);
    EXPECT_EQ(windows::VideoSeg(), c.mode == 7 ? 0xB000 : 0xB800);
    FillPattern();
    const uint8_t under_shadow = AttrAt(32, 10);
    WindRec w;
    windows::WindProm(w, 10, 5, 20, 3, c.set_no);
    EXPECT_TRUE(SameSet(windows::Colours(), c.expect));
    EXPECT_EQ(AttrAt(9, 4), Attr(c.expect.Fore, c.expect.Back));
    EXPECT_EQ(AttrAt(32, 10), c.shadow ? 0x08 : under_shadow);
    windows::WindClose(w);
  }
}

TEST(Windows, FrameOnTheLastRowAndColumnStaysOnTheScreen) {
  struct Case {
    int x, y, width, height;
    int x1, y1, x2, y2;  // where the inner area ends up
  };
  const Case cases[] = {
      {10, 20, 20, 4, 10, 20, 30, 24},  // frame on row 25: right shadow to row 25, no bottom row
      {60, 5, 19, 3, 60, 5, 79, 8},     // frame in column 80: no right shadow column
      {60, 20, 19, 4, 60, 20, 79, 24},  // both: the corner at (80,25)
      {70, 22, 20, 5, 59, 19, 79, 24},  // would run off: moved back onto the screen
      {1, 1, 5, 2, 2, 2, 7, 4},         // frame would be in column 0 and row 0
      {5, 3, 100, 40, 2, 2, 79, 24},    // larger than the screen: cut to it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window at " << c.x << "," << c.y);
    StartToolkit("");
    FillPattern();
    const auto before = Snapshot();
    WindRec w;
    windows::WindProm(w, c.x, c.y, c.width, c.height, 0);
    // All four corners, before the title and the long footer write over the frame; the corner
    // at (80,25) is written without scrolling the screen.
    EXPECT_EQ(CharAt(w.X1 - 1, w.Y1 - 1), 0xC9);
    EXPECT_EQ(CharAt(w.X2 + 1, w.Y1 - 1), 0xBB);
    EXPECT_EQ(CharAt(w.X1 - 1, w.Y2 + 1), 0xC8);
    EXPECT_EQ(CharAt(w.X2 + 1, w.Y2 + 1), 0xBC);
    EXPECT_EQ(AttrAt(w.X2 + 1, w.Y2 + 1), Attr(14, 1));
    if (c.y2 == 24 && w.X2 + 2 <= 80) {
      // The right shadow runs to row 25; there is no bottom shadow row.
      EXPECT_EQ(AttrAt(w.X2 + 2, 25), 0x08);
    }
    windows::WindTitle(w, "T");
    windows::WindFooter(w, std::string(90, 'a'));  // longer than any window
    EXPECT_EQ(w.X1, c.x1);
    EXPECT_EQ(w.Y1, c.y1);
    EXPECT_EQ(w.X2, c.x2);
    EXPECT_EQ(w.Y2, c.y2);
    EXPECT_EQ(CharAt(w.X1 - 1, w.Y1 - 1), 0xC9);  // the title redrew the frame
    EXPECT_EQ(CharAt(w.X2 + 1, w.Y1 - 1), 0xBB);
    // The long footer starts at X1 and is cut at the screen's edge, never wrapping.
    EXPECT_EQ(CharAt(w.X1, w.Y2 + 1), ' ');
    EXPECT_EQ(CharAt(w.X1 + 1, w.Y2 + 1), 'a');
    if (w.Y2 + 2 <= 25) {
      EXPECT_EQ(CharAt(1, w.Y2 + 2), before[(w.Y2 + 1) * 160]);
    }
    // Nothing scrolled: rows above the frame are untouched.
    if (w.Y1 >= 3) {
      EXPECT_EQ(std::vector<uint8_t>(before.begin(), before.begin() + 160),
                std::vector<uint8_t>(plat::VideoMemory(), plat::VideoMemory() + 160));
    }
    if (c.x2 == 79) {
      EXPECT_EQ(AttrAt(80, w.Y1), Attr(14, 1));  // column 80 is the frame
      // No shadow column beyond it, and none wrapped into column 1 of the next rows.
      for (int y = w.Y1 + 1; y <= std::min(25, w.Y2 + 3) && w.X1 > 2; ++y) {
        EXPECT_EQ(AttrAt(1, y), before[(y - 1) * 160 + 1]) << "row " << y;
      }
    }
    windows::WindClose(w);
    EXPECT_EQ(FirstDifference(Screen(), before), "");
  }
}

TEST(Windows, TitleCentredAndFooterRightAligned) {
  struct Case {
    int x, width;
    std::string text;
    int title_col, footer_col;  // first column of the blank before the text
  };
  const Case cases[] = {
      {10, 20, "Help", 10 + (20 - 6) / 2, 10 + 20 - 6},
      {10, 21, "Help", 10 + (21 - 6) / 2, 10 + 21 - 6},
      {10, 5, "Much too long", 10, 10},
      {10, 0, "", 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in width " + std::to_string(c.width));
    StartToolkit("");
    WindRec w;
    windows::WindProm(w, c.x, 5, c.width, 3, 0);
    windows::WindTitle(w, c.text);
    EXPECT_EQ(windows::AbsWhereX(), w.X1);
    EXPECT_EQ(windows::AbsWhereY(), w.Y1);
    windows::WindFooter(w, c.text);
    EXPECT_EQ(windows::AbsWhereX(), w.X1);
    EXPECT_EQ(windows::AbsWhereY(), w.Y1);
    const std::string shown = " " + c.text + " ";
    EXPECT_EQ(RowText(4, c.title_col, c.title_col + static_cast<int>(shown.size()) - 1), shown);
    EXPECT_EQ(RowText(9, c.footer_col, c.footer_col + static_cast<int>(shown.size()) - 1), shown);
    EXPECT_EQ(AttrAt(c.title_col + 1, 4), Attr(3, 1));  // TitleFore on TitleBack of set 0
    EXPECT_EQ(AttrAt(c.footer_col + 1, 9), Attr(14, 1));
    if (c.width >= static_cast<int>(shown.size())) {
      EXPECT_EQ(c.footer_col + static_cast<int>(shown.size()) - 1, w.X2 - 1);
    }
    windows::WindClose(w);
  }
}

TEST(Windows, OutOfHeapLeavesEverythingButTheColourSet) {
  StartToolkit("");
  plat::HeapSetSize(6000);  // room for one saved screen, not two
  FillPattern();
  plat::Window(1, 1, 80, 25);
  WindRec outer, inner;
  windows::WindProm(outer, 10, 5, 50, 10, 0);
  ASSERT_TRUE(outer.Opened);
  plat::GotoXY(3, 2);
  const plat::HeapMark mark = plat::HeapMarkNow();
  const std::size_t max_avail = plat::HeapMaxAvail(), mem_avail = plat::HeapMemAvail();
  const uint16_t wmin = plat::WindMin(), wmax = plat::WindMax();
  const int bells = plat::BellCount();
  const uint8_t attr = plat::TextAttr();

  const long long clock = backend::HeadlessClockMs();
  windows::WindProm(inner, 20, 8, 20, 3, 1);
  EXPECT_FALSE(inner.Opened);
  EXPECT_GE(backend::HeadlessClockMs() - clock, 5000);  // the pause to read the message
  EXPECT_EQ(plat::BellCount(), bells + 1);
  // At the cursor (3,2) of the outer window's inner area, screen column 12, row 6.
  EXPECT_EQ(RowText(6, 12, 34), "Out of heap in WindProm");
  char line[64];
  std::snprintf(line, sizeof line, "MaxAvail, MemAvail=%8zu%8zu", max_avail, mem_avail);
  EXPECT_EQ(RowText(7, 10, 9 + static_cast<int>(std::strlen(line))), line);
  EXPECT_EQ(plat::HeapMarkNow(), mark);
  EXPECT_EQ(plat::TextAttr(), attr);
  EXPECT_TRUE(SameSet(windows::Colours(), windows::ColourSets[1]));  // switched all the same
  EXPECT_EQ(inner.X2, 40);
  const auto after_message = Snapshot();

  windows::WindClose(inner);  // only the colour set goes back
  EXPECT_TRUE(SameSet(windows::Colours(), windows::ColourSets[0]));
  EXPECT_EQ(FirstDifference(Screen(), after_message), "");
  EXPECT_EQ(plat::HeapMarkNow(), mark);  // the outer window's saved screen is still held
  EXPECT_EQ(plat::WindMin(), wmin);
  EXPECT_EQ(plat::WindMax(), wmax);
  windows::WindClose(outer);
  EXPECT_EQ(CharAt(9, 4), '!' + (3 * 80 + 8) % 90);  // the outer frame is gone again
}

TEST(Windows, CursorOffAndOnToggleBitFive) {
  StartToolkit("");
  plat::SetCursorShape(6, 7);
  windows::CursorOff();
  uint8_t s = 0, e = 0;
  plat::GetCursorShape(s, e);
  EXPECT_EQ(s, 0x26);
  EXPECT_EQ(e, 7);
  windows::CursorOn();
  plat::GetCursorShape(s, e);
  EXPECT_EQ(s, 6);
}

TEST(Mouse, ResetFindsTheDriverOrLeavesTheButtonCount) {
  for (const bool with_mouse : {false, true}) {
    SCOPED_TRACE(with_mouse ? "driver" : "no driver");
    StartToolkit("", with_mouse);
    mouse::MouseInit();
    EXPECT_FALSE(mouse::MousePresent());
    bool found = !with_mouse;
    int buttons = 7;
    mouse::MouseReset(found, buttons);
    EXPECT_EQ(found, with_mouse);
    EXPECT_EQ(mouse::MousePresent(), with_mouse);
    EXPECT_EQ(buttons, with_mouse ? 3 : 7);  // no driver: not called, the count left alone
  }
}

// ---------------------------------------------------------------- keys and clicks
struct KeyCase {
  const char* name;
  bool with_mouse;
  std::string script;
  bool is_key, ext;
  char ch;
  int x, y;
};

TEST(Windows, GetKeyOrMouse) {
  // Console window columns 5..40, rows 3..10 of the screen.
  const KeyCase cases[] = {
      {"no driver: key", false, "keys a\n", true, false, 'a', 0, 0},
      {"no driver: extended", false, "key Up\n", true, true, 72, 0, 0},
      {"driver: key", true, "keys q\n", true, false, 'q', 0, 0},
      {"driver: extended", true, "key PgDn\n", true, true, 81, 0, 0},
      {"left click inside", true, ClickAt("left", 10, 5), false, false, 1, 6, 3},
      {"right click", true, ClickAt("right", 5, 3), false, false, 2, 1, 1},
      {"middle click", true, ClickAt("middle", 40, 10), false, false, 4, 36, 8},
      {"click left of and below", true, ClickAt("left", 4, 11), false, false, 1, 0, 0},
      {"click right of, in a row", true, ClickAt("left", 41, 4), false, false, 1, 0, 2},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartToolkit(c.script, c.with_mouse);
    plat::Window(5, 3, 40, 10);
    const windows::KeyOrMouse k = windows::GetKeyOrMouse();
    EXPECT_EQ(k.IsKey, c.is_key);
    EXPECT_EQ(k.Ext, c.ext);
    EXPECT_EQ(k.Ch, c.ch);
    EXPECT_EQ(k.X, c.x);
    EXPECT_EQ(k.Y, c.y);
    EXPECT_FALSE(plat::KeyPressed());  // the key of a key-and-click is used up
    EXPECT_FALSE(plat::MousePointerShown());
  }
}

TEST(Windows, GetKeyOrMouseKeyAndClickTogetherReportTheClick) {
  // The script delivers one event at a time, so the key and the press are put in together here.
  StartToolkit(ClickAt("left", 6, 4));
  plat::Window(5, 3, 40, 10);
  plat::FeedKey('z');
  plat::FeedMouse(1, (6 - 1) * 8 + 3, (4 - 1) * 8 + 4);
  const windows::KeyOrMouse k = windows::GetKeyOrMouse();
  EXPECT_FALSE(k.IsKey);
  EXPECT_FALSE(k.Ext);
  EXPECT_EQ(k.Ch, 1);
  EXPECT_EQ(k.X, 2);
  EXPECT_EQ(k.Y, 2);
  EXPECT_FALSE(plat::KeyPressed());  // the key was read and is lost
}

TEST(Windows, WaitKeyOrClickDiscardsWaitingKeysThenTheNextEvent) {
  const std::string after_flush = "wait 50\n";
  const std::string cases[] = {
      "keys abc\n" + after_flush + "key F3\nwait 50\nkeys k\n",
      "keys abc\n" + after_flush + ClickAt("right", 1, 1) + "wait 50\nkeys k\n",
  };
  for (const std::string& script : cases) {
    SCOPED_TRACE(script);
    StartToolkit(script);
    windows::WaitKeyOrClick();
    char ch = 0;
    EXPECT_FALSE(windows::ReadKeyExt(ch));
    EXPECT_EQ(ch, 'k');
  }
}

}  // namespace
