// The real backends' input tables: SDL keys and curses keys to PC keys, pointer positions to
// mouse driver coordinates, and the aspect-keeping fit of the picture into a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/keymap_curses.h"
#include "platform/backend/keymap_sdl.h"
#include "platform/backend/idle_wait.h"
#include "platform/backend/mouse_map.h"
#include "platform/backend/terminal_colours.h"
#include "platform/backend/text_rows.h"

namespace {

using backend::PcKey;

// One row pairs a key and its modifier mask with the expected PC key. The code is a scan code when
// extended is true and a character code otherwise. Rows with mapped false carry zeros only as
// filler, since the loop never compares them.
struct SdlCase {
  SDL_Keycode sym;
  uint16_t mod;
  bool mapped, extended;
  int code;
};

// The rows cover each modifier's effect on one key: Left is 75 plain or with Shift but 115 with
// Ctrl, and F1 runs 59, 84, 94, 104 for plain, Shift, Ctrl and Alt. Letters are mapped only with
// Ctrl (a gives character 1, z gives 26) or Alt (an extended scan code). Plain and shifted letters
// must be refused, as must the space bar.
TEST(BackendKeys, SdlKeysGiveTheirPcScanCodesAndCharacters) {
  // Num Lock matters for the keypad: SDLK_KP_8 is cursor up (72) without it and unmapped with it,
  // while keypad Enter gives 13 even when it is on.
  const uint16_t C = KMOD_LCTRL, S = KMOD_LSHIFT, A = KMOD_LALT, N = KMOD_NUM;
  const SdlCase cases[] = {
      {SDLK_HOME, 0, true, true, 71},       {SDLK_UP, 0, true, true, 72},        {SDLK_PAGEUP, 0, true, true, 73},
      {SDLK_LEFT, 0, true, true, 75},       {SDLK_RIGHT, 0, true, true, 77},     {SDLK_END, 0, true, true, 79},
      {SDLK_DOWN, 0, true, true, 80},       {SDLK_PAGEDOWN, 0, true, true, 81},  {SDLK_INSERT, 0, true, true, 82},
      {SDLK_DELETE, 0, true, true, 83},     {SDLK_LEFT, C, true, true, 115},     {SDLK_RIGHT, C, true, true, 116},
      {SDLK_END, C, true, true, 117},       {SDLK_PAGEDOWN, C, true, true, 118}, {SDLK_HOME, C, true, true, 119},
      {SDLK_PAGEUP, C, true, true, 132},    {SDLK_LEFT, S, true, true, 75},      {SDLK_UP, A, true, true, 152},
      {SDLK_F1, 0, true, true, 59},         {SDLK_F10, 0, true, true, 68},       {SDLK_F1, S, true, true, 84},
      {SDLK_F10, S, true, true, 93},        {SDLK_F1, C, true, true, 94},        {SDLK_F10, C, true, true, 103},
      {SDLK_F1, A, true, true, 104},        {SDLK_F10, A, true, true, 113},      {SDLK_F11, 0, true, true, 133},
      {SDLK_F12, C, true, true, 138},       {SDLK_RETURN, 0, true, false, 13},   {SDLK_KP_ENTER, N, true, false, 13},
      {SDLK_ESCAPE, 0, true, false, 27},    {SDLK_BACKSPACE, 0, true, false, 8}, {SDLK_TAB, 0, true, false, 9},
      {SDLK_TAB, S, true, true, 15},        {SDLK_KP_8, 0, true, true, 72},      {SDLK_KP_4, C, true, true, 115},
      {SDLK_KP_3, 0, true, true, 81},       {SDLK_KP_8, N, false, false, 0},     {SDLK_a, 0, false, false, 0},
      {SDLK_a, S, false, false, 0},         {SDLK_a, C, true, false, 1},         {SDLK_z, C, true, false, 26},
      {SDLK_x, A, true, true, 45},          {SDLK_q, A, true, true, 16},         {SDLK_1, A, true, true, 120},
      {SDLK_0, A, true, true, 129},         {SDLK_SPACE, 0, false, false, 0},    {SDLK_LSHIFT, S, false, false, 0},
  };
  for (const SdlCase& c : cases) {
    PcKey k;
    SCOPED_TRACE(testing::Message() << "key " << c.sym << " mod " << c.mod);
    // A wrong verdict ends the test here, because k would then hold nothing worth comparing. The
    // checks below only record a failure and let the remaining rows run.
    ASSERT_EQ(backend::SdlKeyToPc(c.sym, c.mod, k), c.mapped);
    if (!c.mapped) continue;
    EXPECT_EQ(k.extended, c.extended);
    EXPECT_EQ(k.code, c.code);
  }
}

struct NameCase {
  const char* name;
  bool mapped, extended;
  int code;
};

// Several names may share one code, so the table cannot be inverted. A digit after a name like
// kLFT selects the modifier: 5 gives 115, the same as Ctrl+Left from SDL, and 2 gives the plain
// code. Function keys run in blocks of twelve: KEY_F(13) is Shift+F1 (84), both 25 and 37 are
// Ctrl+F1 (94), and 49 is Alt+F1 (104). Numbers outside 1 to 60, malformed numbers and a missing
// or unknown digit must be refused.
TEST(BackendKeys, CursesKeyNamesGiveTheirPcScanCodes) {
  const NameCase cases[] = {
      {"KEY_HOME", true, true, 71},  {"KEY_UP", true, true, 72},     {"KEY_PPAGE", true, true, 73},
      {"KEY_LEFT", true, true, 75},  {"KEY_RIGHT", true, true, 77},  {"KEY_END", true, true, 79},
      {"KEY_DOWN", true, true, 80},  {"KEY_NPAGE", true, true, 81},  {"KEY_IC", true, true, 82},
      {"KEY_DC", true, true, 83},    {"KEY_SLEFT", true, true, 75},  {"KEY_B2", true, true, 76},
      {"kLFT5", true, true, 115},    {"kRIT5", true, true, 116},     {"kEND5", true, true, 117},
      {"kNXT5", true, true, 118},    {"kHOM5", true, true, 119},     {"kPRV5", true, true, 132},
      {"kUP5", true, true, 141},     {"kDN5", true, true, 145},      {"kLFT6", true, true, 115},
      {"kLFT3", true, true, 155},    {"kRIT2", true, true, 77},      {"kDC5", true, true, 147},
      {"KEY_F(1)", true, true, 59},  {"KEY_F(10)", true, true, 68},  {"KEY_F(11)", true, true, 133},
      {"KEY_F(13)", true, true, 84}, {"KEY_F(22)", true, true, 93},  {"KEY_F(24)", true, true, 136},
      {"KEY_F(25)", true, true, 94}, {"KEY_F(34)", true, true, 103}, {"KEY_F(37)", true, true, 94},
      {"KEY_F(49)", true, true, 104}, {"KEY_F(58)", true, true, 113}, {"KEY_F(60)", true, true, 140},
      {"KEY_BACKSPACE", true, false, 8}, {"KEY_ENTER", true, false, 13}, {"KEY_BTAB", true, true, 15},
      {"KEY_F(0)", false, false, 0}, {"KEY_F(61)", false, false, 0}, {"KEY_F(1x)", false, false, 0},
      {"KEY_F(", false, false, 0},   {"KEY_MOUSE", false, false, 0}, {"kLFT", false, false, 0},
      {"kLFT9", false, false, 0},    {"", false, false, 0},
  };
  for (const NameCase& c : cases) {
    PcKey k;
    SCOPED_TRACE(c.name);
    ASSERT_EQ(backend::CursesKeyNameToPc(c.name, k), c.mapped);
    if (!c.mapped) continue;
    EXPECT_EQ(k.extended, c.extended);
    EXPECT_EQ(k.code, c.code);
  }
}

// The bytes after an Escape as terminals send them for keys: each key's forms, the modifiers
// taken where the PC has the key (Shift alone has none of its own), every proper start of a
// sequence read as one that goes on, and sequences no key sends known as such once whole.
TEST(BackendKeys, EscapeSequencesGiveTheirPcScanCodes) {
  using backend::SequenceRead;
  const SequenceRead K = SequenceRead::Key, U = SequenceRead::Unknown, P = SequenceRead::Partial;
  struct Case { const char* body; SequenceRead read; int code; };
  const Case cases[] = {
      // VT220 and its followers, rxvt's Home and End
      {"[1~", K, 71}, {"[2~", K, 82}, {"[3~", K, 83}, {"[4~", K, 79}, {"[5~", K, 73}, {"[6~", K, 81},
      {"[7~", K, 71}, {"[8~", K, 79},
      // cursor keys in both modes, the keypad's centre
      {"[A", K, 72}, {"[B", K, 80}, {"[C", K, 77}, {"[D", K, 75}, {"[H", K, 71}, {"[F", K, 79},
      {"OA", K, 72}, {"OD", K, 75}, {"OH", K, 71}, {"OF", K, 79}, {"[E", K, 76}, {"OE", K, 76},
      // function keys: VT220 numbers, SS3, the Linux console
      {"[11~", K, 59}, {"[15~", K, 63}, {"[17~", K, 64}, {"[21~", K, 68}, {"[23~", K, 133}, {"[24~", K, 134},
      {"OP", K, 59}, {"OS", K, 62}, {"[[A", K, 59}, {"[[E", K, 63},
      // xterm's modifiers: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, 9 Meta
      {"[1;5H", K, 119}, {"[1;5F", K, 117}, {"[5;5~", K, 132}, {"[6;5~", K, 118}, {"[1;5C", K, 116},
      {"[1;5D", K, 115}, {"[1;5A", K, 141}, {"[2;5~", K, 146}, {"[3;3~", K, 163}, {"[1;3A", K, 152},
      {"[1;9A", K, 152}, {"[1;7D", K, 115}, {"[1;6D", K, 115}, {"[1;2C", K, 77}, {"[5;2~", K, 73},
      {"[1;5P", K, 94}, {"[1;2S", K, 87}, {"[15;2~", K, 88}, {"[24;5~", K, 138}, {"[23;3~", K, 139},
      {"O5P", K, 94}, {"O2R", K, 86}, {"[1;1H", K, 71}, {"[;5H", K, 119},
      // rxvt: $ Shift, ^ Ctrl, @ both; Shift+arrows and Ctrl+arrows by letter case
      {"[5^", K, 132}, {"[7^", K, 119}, {"[8$", K, 79}, {"[11^", K, 94}, {"[11$", K, 84}, {"[11@", K, 94},
      {"[a", K, 72}, {"[d", K, 75}, {"Oc", K, 116}, {"Od", K, 115}, {"[Z", K, 15},
      // starts that go on
      {"[", P, 0}, {"O", P, 0}, {"[[", P, 0}, {"[1", P, 0}, {"[1;", P, 0}, {"[1;5", P, 0}, {"[99", P, 0},
      {"[?1;2", P, 0}, {"[1 ", P, 0},
      // whole, but no key's
      {"[99~", U, 0}, {"[9~", U, 0}, {"[16~", U, 0}, {"[22~", U, 0}, {"[25~", U, 0}, {"[1234~", U, 0},
      {"[1;17C", U, 0}, {"[1;2;3C", U, 0}, {"[?1;2c", U, 0}, {"[<0;1;2M", U, 0}, {"[200~", U, 0},
      {"[I", U, 0}, {"[[F", U, 0}, {"[1 q", U, 0}, {"[5a", U, 0}, {"OM", U, 0}, {"Ox", U, 0},
      {"[11;5$y", U, 0}, {"[1;1;1;1;1;1;1;1;", U, 0}, {"x", U, 0},
  };
  for (const Case& c : cases) {
    const std::string body = c.body;
    SCOPED_TRACE(body);
    backend::PcKey k;
    ASSERT_EQ(backend::KeyOfSequence(body, k), c.read);
    if (c.read == K) {
      EXPECT_TRUE(k.extended);
      EXPECT_EQ(k.code, c.code);
    }
    // a key's bytes arrive one by one: no start of a sequence is taken for a whole one
    for (std::size_t n = 1; n < body.size() && body.size() <= backend::kLongestKeySequence; ++n)
      EXPECT_EQ(backend::KeyOfSequence(body.substr(0, n), k), P) << body.substr(0, n);
  }
}

TEST(BackendMouse, WindowPixelsToDriverCoordinatesInBothModes) {
  // a 1000x600 window shows a 4:3 picture 800 wide, centred: 100 pixels of border each side
  const backend::Viewport v = backend::FitAspect(1000, 600, 4, 3);
  EXPECT_EQ(v.x, 100);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.w, 800);
  EXPECT_EQ(v.h, 600);
  // Here the width is the limit: 400 * 3 / 4 gives 300 lines, and the 600 left over are split into
  // 300 above and 300 below.
  const backend::Viewport tall = backend::FitAspect(400, 900, 4, 3);
  EXPECT_EQ(tall.w, 400);
  EXPECT_EQ(tall.h, 300);
  EXPECT_EQ(tall.y, 300);
  struct Case { int px, py; bool graphics; int x, y; };
  // Text mode scales to 640 by 200 and rounds down to a multiple of 8: x 110 is 10 pixels into the
  // picture, 10 * 640 / 800 = 8, while 109 gives 7 and so 0. Graphics mode scales to 640 by 350
  // without that rounding. Points on the border or outside the window are clamped to the nearest
  // edge.
  const Case cases[] = {
      {100, 0, false, 0, 0},       {899, 599, false, 632, 192}, {110, 24, false, 8, 8},   {109, 23, false, 0, 0},
      {500, 300, false, 320, 96},  {0, 0, false, 0, 0},         {5000, 5000, false, 632, 192},
      {100, 0, true, 0, 0},        {899, 599, true, 639, 349},  {500, 300, true, 320, 175}, {101, 2, true, 0, 1},
      {-50, -50, true, 0, 0},      {2000, 2000, true, 639, 349},
  };
  for (const Case& c : cases) {
    // No row expects -1, so a call that leaves a coordinate unwritten fails.
    int x = -1, y = -1;
    backend::WindowToDriver(c.px, c.py, v, c.graphics, x, y);
    EXPECT_EQ(x, c.x) << c.px << "," << c.py << (c.graphics ? " graphics" : " text");
    EXPECT_EQ(y, c.y) << c.px << "," << c.py << (c.graphics ? " graphics" : " text");
  }
}

TEST(BackendMouse, TerminalCellsToDriverCoordinatesInBothModes) {
  struct Case { int col, row, cols, rows; bool graphics; int x, y; int top_row = 0; };
  const Case cases[] = {
      {0, 0, 80, 25, false, 0, 0},      {79, 24, 80, 25, false, 632, 192}, {10, 3, 120, 40, false, 80, 24},
      {100, 30, 120, 40, false, 632, 192}, {0, 0, 80, 25, true, 4, 7},    {79, 24, 80, 25, true, 636, 343},
      {50, 15, 100, 30, true, 323, 180}, {500, 500, 100, 30, true, 639, 349},
      // 24 lines showing rows 2 to 25: the top line is row 2, the bottom one row 25
      {0, 0, 80, 24, false, 0, 8, 1},   {79, 23, 80, 24, false, 632, 192, 1}, {5, 23, 80, 24, false, 40, 184, 0},
      {40, 12, 80, 24, true, 324, 182, 1},  // a picture fills the terminal whatever the text showed
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    backend::CellToDriver(c.col, c.row, c.cols, c.rows, c.graphics, x, y, c.top_row);
    EXPECT_EQ(x, c.x) << c.col << "," << c.row;
    EXPECT_EQ(y, c.y) << c.col << "," << c.row;
  }
}

}  // namespace

namespace {

// The smaller of the two whole factors counts: 1000 by 900 holds 400 lines twice but 640 columns
// once, so the factor is 1 and the bars are 180 and 250. When the factor would be 0, the picture
// shrinks by a fraction instead.
TEST(WindowFit, TheTextScreenIsScaledByAWholeNumberWhereTheWindowAllowsIt) {
  const struct { int ww, wh; backend::Viewport v; } cases[] = {
      {640, 480, {0, 40, 640, 400}},      // the default window on a small desktop
      {1280, 960, {0, 80, 1280, 800}},    // twice
      {1000, 900, {180, 250, 640, 400}},  // not yet twice: once, with bars
      {320, 240, {0, 20, 320, 200}},      // too small even once: the aspect kept
  };
  for (const auto& c : cases) {
    const backend::Viewport v = backend::FitWhole(c.ww, c.wh, 640, 400);
    // Comparing the four numbers as one vector makes a failure print the whole rectangle.
    EXPECT_EQ(std::vector<int>({v.x, v.y, v.w, v.h}), std::vector<int>({c.v.x, c.v.y, c.v.w, c.v.h}))
        << c.ww << "x" << c.wh;
  }
}

// The flag is tested only at 256 colours, where it chooses between redefining the palette and
// picking the nearest fixed entries.
TEST(TerminalColours, ThePcPaletteWhereTheTerminalCanShowIt) {
  EXPECT_EQ(backend::ChoosePalette(8, false), backend::PaletteKind::Terminal);
  EXPECT_EQ(backend::ChoosePalette(16, false), backend::PaletteKind::Terminal);
  EXPECT_EQ(backend::ChoosePalette(256, false), backend::PaletteKind::Fixed256);
  EXPECT_EQ(backend::ChoosePalette(256, true), backend::PaletteKind::Redefined);
  EXPECT_EQ(backend::ChoosePalette(0x1000000, false), backend::PaletteKind::Direct);
  // Entries from 16 form a 6 by 6 by 6 cube: 16 + 3 * 36 + 1 * 6 + 0 = 130, whose levels 175, 95,
  // 0 lie closest to 170, 85, 0.
  EXPECT_EQ(backend::Nearest256(0xAA, 0x55, 0x00), 130);  // brown, not bright yellow
  EXPECT_EQ(backend::Nearest256(0x00, 0x00, 0xAA), 19);
  // Grey entry 248 has level 168, 2 away from 170, and so beats the cube's grey at 175.
  EXPECT_EQ(backend::Nearest256(0xAA, 0xAA, 0xAA), 248);  // light grey from the grey ramp
  EXPECT_EQ(backend::Nearest256(0xFF, 0xFF, 0xFF), 231);
}

// The first argument outranks the second: 3 gives no sleep even after 5000 quiet milliseconds. The
// long wait starts at exactly 1000.
TEST(IdleWait, AQuietProgramSleepsLongerButNeverPastFiftyMilliseconds) {
  EXPECT_EQ(backend::IdleWaitMs(3, 5000), 0);     // a burst of polls does not sleep
  EXPECT_EQ(backend::IdleWaitMs(100, 500), 1);    // busy: a millisecond
  EXPECT_EQ(backend::IdleWaitMs(100, 1000), 40);  // a quiet second: 25 wake-ups a second
  EXPECT_EQ(backend::BlockingWaitMs(10), 8);
  EXPECT_EQ(backend::BlockingWaitMs(1500), 40);
  EXPECT_LT(backend::kQuietWaitMs, 50);
}

}  // namespace

namespace {

// Which rows a 24-line terminal shows: row 25 counts as empty with blanks of any colour and
// window shadow over anything, and as holding something with any other character or the
// text cursor on it; 25 lines or more show everything from row 1.
TEST(TerminalRows, A24LineTerminalShowsRows2To25OnlyWhileRow25HoldsSomething) {
  // cursor_row counts from 1, and 0 matches no row. top counts from 0, so 1 means the terminal
  // begins at row 2.
  struct Case { const char* what; int lines; int col; uint8_t ch, attr; int cursor_row; int top; };
  // The shadow row shows that attribute 0x08 makes even a frame character count as empty. The rows
  // with 25 and 40 lines expect 0 although row 25 is occupied, so the line count is decisive
  // there.
  const Case cases[] = {
      {"empty", 24, 0, ' ', 0x07, 0, 0},
      {"blank on blue", 24, 40, ' ', 0x1F, 0, 0},
      {"NUL", 24, 3, 0, 0x70, 0, 0},
      {"255", 24, 3, 255, 0x07, 0, 0},
      {"shadow over a frame", 24, 2, 0xCD, 0x08, 0, 0},
      {"a frame corner", 24, 79, 0xBC, 0x1F, 0, 1},
      {"a letter", 24, 0, 'K', 0x07, 0, 1},
      {"the cursor", 24, 0, ' ', 0x07, 25, 1},
      {"the cursor higher up", 24, 0, ' ', 0x07, 24, 0},
      {"25 lines", 25, 0, 'K', 0x07, 25, 0},
      {"40 lines", 40, 79, 0xBC, 0x1F, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> video(plat::kTextBytes);
    for (int i = 0; i < plat::kTextBytes; i += 2) {
      video[i] = 'x';  // rows 1 to 24 full: only row 25 decides
      video[i + 1] = 0x1E;
    }
    for (int col = 0; col < plat::kTextCols; ++col) {
      // Each cell is a character byte followed by an attribute byte, and row 25 starts at cell 24
      // * kTextCols. Blanking it first leaves the one cell set below as its only possible content.
      video[(24 * plat::kTextCols + col) * 2] = ' ';
      video[(24 * plat::kTextCols + col) * 2 + 1] = 0x07;
    }
    // The columns used include 0 and 79, so a scan that misses either end of the row is caught.
    video[(24 * plat::kTextCols + c.col) * 2] = c.ch;
    video[(24 * plat::kTextCols + c.col) * 2 + 1] = c.attr;
    EXPECT_EQ(backend::FirstTextRowShown(video.data(), c.lines, c.cursor_row), c.top) << c.what;
  }
}

}  // namespace
