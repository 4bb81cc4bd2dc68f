// The terminal backend, on ncursesw: terminfo drives keys, colours and the mouse. The 80x25
// text screen is drawn in the 16 text colours with code page 437 as Unicode; a graphics page
// is drawn as braille cells (2x4 dots each) scaled to the whole terminal, each cell in the
// most frequent colour of its pixels on the background colour.
#include "platform/backend/terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/backend/idle_wait.h"
#include "platform/backend/keymap_curses.h"
#include "platform/backend/terminal_colours.h"
#include "platform/backend/terminal_reset.h"
#include "platform/backend/text_rows.h"
#include "platform/backend/mouse_feed.h"
#include "platform/backend/mouse_map.h"
#include "platform/backend/picture_text.h"
#include "platform/backend/screen_snapshot.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace backend {
namespace {

constexpr long kCheckMs = 33;   // how often polls look for a changed screen
constexpr long kFrameMs = 33;   // at most this many page flips per second reach the terminal
constexpr int kSequenceWaitMs = 30;  // for each further byte of a key's escape sequence

long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return long(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&ts, nullptr);
}

uint32_t DecodeUtf8(const char* s) {
  const unsigned char* u = reinterpret_cast<const unsigned char*>(s);
  if (!u || !u[0]) return 0;
  if (u[0] < 0x80) return u[0];
  if ((u[0] & 0xE0) == 0xC0 && u[1]) return (u[0] & 0x1Fu) << 6 | (u[1] & 0x3Fu);
  if ((u[0] & 0xF0) == 0xE0 && u[1] && u[2]) return (u[0] & 0x0Fu) << 12 | (u[1] & 0x3Fu) << 6 | (u[2] & 0x3Fu);
  return 0;
}

// The code page 437 characters as wide characters; anything that would reach the terminal
// as a control code becomes a question mark.
const std::array<wchar_t, 256>& Cp437Wide() {
  static const std::array<wchar_t, 256> table = [] {
    std::array<wchar_t, 256> t{};
    for (int ch = 0; ch < 256; ++ch) {
      uint32_t cp = DecodeUtf8(plat::Cp437ToUtf8(uint8_t(ch)));
      if (ch == 0) cp = ' ';
      if (cp < 32 || (cp >= 127 && cp < 160)) cp = '?';
      t[ch] = wchar_t(cp);
    }
    return t;
  }();
  return table;
}

uint8_t WideToCp437(wint_t w) {
  if (w < 128) return uint8_t(w);
  const auto& t = Cp437Wide();
  for (int ch = 128; ch < 256; ++ch)
    if (wint_t(t[ch]) == w) return uint8_t(ch);
  return 0;
}

}  // namespace

namespace {

class TerminalBackend : public plat::Backend {
 public:
  bool Open(std::string& error);
  void Poll(bool blocking, bool found_nothing) override;
  void Present() override;
  void Delay(int ms) override;
  void StdOut(std::string_view text) override;
  void Bell() override;
  void Shutdown() override;

 private:
  void ReadInput(int wait_ms);
  void HandleKey(int status, wint_t key);
  void EscapeThen(int status, wint_t next);
  void ReadSequence(char first);
  void HandleMouse();
  void PresentIfChanged();
  void Draw();
  void DrawText();
  void DrawGraphics();
  void Snapshot(std::vector<uint8_t>& out);
  void PutCell(int row, int col, wchar_t ch, int fg, int bg, attr_t extra);
  void SetUpColours();
  int Pair(int fg, int bg);
  bool TooSmall(int& rows, int& cols) const;
  // The program's pointer, once the mouse has been used: a terminal has no pointer of its
  // own to show where it is before that, and a cell shown at the top left would hide a letter.
  bool PointerShown() const { return mouse_used_ && plat::MousePointerShown(); }

  SCREEN* screen_ = nullptr;
  bool open_ = false;
  bool mono_ = false;
  int mono_plain_bg_ = -1;  // without colours: the screen's commonest background, not reversed
  bool colours16_ = false;
  PaletteKind palette_ = PaletteKind::Terminal;
  int colour_[16] = {};
  bool pairs256_ = false;
  std::vector<uint8_t> shown_, scratch_;
  long last_check_ = 0, last_frame_ = 0, idle_since_ = 0;
  int idle_polls_ = 0;
  MouseFeeder mouse_;
  int mouse_buttons_ = 0, mouse_x_ = 0, mouse_y_ = 0;
  int top_row_ = 0;  // the text screen's row on the terminal's top line (text_rows.h)
  bool mouse_used_ = false;
};

bool TerminalBackend::Open(std::string& error) {
  if (!isatty(0) || !isatty(1)) {
    error = "standard input and output are not a terminal";
    return false;
  }
  setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
  const char* term = getenv("TERM");
  if (!term || !*term) {
    error = "TERM is not set";
    return false;
  }
  termios shell_modes;  // as the shell left them, for putting back from a signal handler
  const bool have_modes = tcgetattr(STDOUT_FILENO, &shell_modes) == 0;
  screen_ = newterm(nullptr, stdout, stdin);
  if (!screen_) {
    error = std::string("the terminal type \"") + term + "\" is not known";
    return false;
  }
  set_term(screen_);
  open_ = true;
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  if (rows < kMinTextLines || cols < plat::kTextCols) {
    Shutdown();
    error = "the terminal is " + std::to_string(cols) + "x" + std::to_string(rows) +
            " characters; at least 80x24 are needed (make the window taller or wider, or run "
            "the program in a window)";
    return false;
  }
  ArmSignalReset(STDOUT_FILENO, have_modes ? &shell_modes : nullptr);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  SetUpColours();
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON2_PRESSED | BUTTON2_RELEASED |
                BUTTON2_CLICKED | BUTTON3_PRESSED | BUTTON3_RELEASED | BUTTON3_CLICKED,
            nullptr);
  mouseinterval(0);
  plat::SetMouseDriverPresent(true, 3);
  Draw();
  return true;
}

// The colour numbers the terminal gets for the PC's sixteen: the PC palette itself where the
// terminal takes direct colour or lets its colours be changed, the nearest of the 256-colour
// palette's fixed colours (its cube and grey ramp) where it has those, else the terminal's
// own first 16 (or 8, bright ones in bold). With fewer than 8 colours there are none: the
// cells whose background is not the screen's commonest are drawn in reverse video (the
// highlights), bright text in bold.
void TerminalBackend::SetUpColours() {
  mono_ = !has_colors();
  if (!mono_) start_color();  // which sets COLORS and COLOR_PAIRS
  mono_ = mono_ || COLORS < 8;
  if (mono_) return;
  colours16_ = COLORS >= 16;
  pairs256_ = colours16_ && COLOR_PAIRS > 256;
  static const short kCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int i = 0; i < 16; ++i) colour_[i] = kCurses[i & 7] + ((i & 8) ? 8 : 0);
  if (colours16_) {
    const PaletteKind kind = ChoosePalette(COLORS, can_change_color());
    palette_ = kind;
    for (int i = 0; i < 16; ++i) {
      const uint32_t rgb = gfx::PaletteRGB(i);
      const int r = int(rgb >> 16 & 255), g = int(rgb >> 8 & 255), b = int(rgb & 255);
      if (kind == PaletteKind::Direct) {
        colour_[i] = int(rgb);
      } else if (kind == PaletteKind::Redefined) {
        colour_[i] = (COLORS >= 32 ? 16 : 0) + i;  // above the terminal's own 16 where it can
        init_extended_color(colour_[i], r * 1000 / 255, g * 1000 / 255, b * 1000 / 255);
      } else if (kind == PaletteKind::Fixed256) {
        colour_[i] = Nearest256(r, g, b);
      }
    }
  }
  const int bgs = pairs256_ ? 16 : 8, fgs = colours16_ ? 16 : 8;
  for (int bg = 0; bg < bgs; ++bg)
    for (int fg = 0; fg < fgs; ++fg) init_extended_pair(1 + bg * fgs + fg, colour_[fg], colour_[bg]);
}

int TerminalBackend::Pair(int fg, int bg) {
  if (mono_) return 0;
  const int fgs = colours16_ ? 16 : 8;
  if (!pairs256_) bg &= 7;
  if (!colours16_) fg &= 7;
  return 1 + bg * fgs + fg;
}

void TerminalBackend::PutCell(int row, int col, wchar_t ch, int fg, int bg, attr_t extra) {
  wchar_t text[2] = {ch, 0};
  attr_t a = extra;
  if (!colours16_ && (fg & 8)) a |= A_BOLD;  // also without colours
  if (mono_ && mono_plain_bg_ >= 0 && bg != mono_plain_bg_) a |= A_REVERSE;
  int pair = Pair(fg, bg);
  cchar_t cc;
  setcchar(&cc, text, a, 0, &pair);
  mvadd_wch(row, col, &cc);
}

void TerminalBackend::DrawText() {
  const uint8_t* v = plat::VideoMemory();
  if (mono_) {
    // the highlights (a selected item, a field, a hot letter's bar) are the cells whose
    // background differs from the screen's own: those are shown in reverse video
    int count[8] = {};
    for (int i = 1; i < plat::kTextBytes; i += 2) ++count[(v[i] >> 4) & 7];
    mono_plain_bg_ = int(std::max_element(count, count + 8) - count);
  }
  const auto& wide = Cp437Wide();
  const bool pointer = PointerShown();
  int cursor_col = 0, cursor_row = 0;
  const bool cursor = plat::CursorVisible(cursor_col, cursor_row);
  const int lines = std::min(getmaxy(stdscr), plat::kTextRows);
  top_row_ = FirstTextRowShown(v, lines, cursor ? cursor_row : 0);
  for (int line = 0; line < lines; ++line)
    for (int col = 0; col < plat::kTextCols; ++col) {
      const int row = line + top_row_;
      const uint8_t ch = v[(row * plat::kTextCols + col) * 2];
      uint8_t attr = v[(row * plat::kTextCols + col) * 2 + 1];
      if (pointer && col == mouse_x_ / 8 && row == mouse_y_ / 8) attr ^= 0x77;
      PutCell(line, col, wide[ch], attr & 15, (attr >> 4) & 7, (attr & 0x80) ? A_BLINK : A_NORMAL);
    }
  const int cursor_line = cursor_row - 1 - top_row_;
  if (cursor && cursor_col >= 1 && cursor_line >= 0 && cursor_line < lines) {
    move(cursor_line, cursor_col - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
}

void TerminalBackend::DrawGraphics() {
  mono_plain_bg_ = -1;
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  const int page = gfx::VisualPage();
  const uint8_t* p = gfx::PagePixels(page);
  const int bk = gfx::GetBkColor();
  // the texts on the picture, as characters over the braille (braille dots cannot be read as
  // letters at this size), laid out as picture_text.h describes; the letters written so are
  // not drawn as dots as well
  const std::vector<PictureText> texts = PictureTextsOf(page);
  const std::vector<TextCell> cells = LayOutPictureTexts(texts, cols, rows);
  const std::vector<uint8_t> lettered = LetteredPixels(page, texts, cells);
  const int dots_w = cols * 2, dots_h = rows * 4;
  static constexpr uint8_t kBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  int pcol = -1, prow = -1;
  if (PointerShown()) {
    pcol = int(int64_t(mouse_x_) * cols / gfx::kWidth);
    prow = int(int64_t(mouse_y_) * rows / gfx::kHeight);
  }
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      int count[16] = {};
      uint8_t bits = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int gx = col * 2 + dx, gy = row * 4 + dy;
          const int x0 = int(int64_t(gx) * gfx::kWidth / dots_w), x1 = std::max(x0 + 1, int(int64_t(gx + 1) * gfx::kWidth / dots_w));
          const int y0 = int(int64_t(gy) * gfx::kHeight / dots_h), y1 = std::max(y0 + 1, int(int64_t(gy + 1) * gfx::kHeight / dots_h));
          bool on = false;
          for (int y = y0; y < y1 && y < gfx::kHeight; ++y)
            for (int x = x0; x < x1 && x < gfx::kWidth; ++x) {
              const uint8_t c = p[y * gfx::kWidth + x] & 15;
              if (c != 0 && c != bk && !lettered[std::size_t(y) * gfx::kWidth + std::size_t(x)]) {
                on = true;
                ++count[c];
              }
            }
          if (on) bits |= kBit[dy][dx];
        }
      int fg = 15;
      for (int c = 1, best = 0; c < 16; ++c)
        if (count[c] > best) {
          best = count[c];
          fg = c;
        }
      const wchar_t ch = bits ? wchar_t(0x2800 + bits) : L' ';
      PutCell(row, col, ch, fg, bk, (row == prow && col == pcol) ? A_REVERSE : A_NORMAL);
    }
  const auto& wide = Cp437Wide();
  for (const TextCell& c : cells) {
    if (c.row == prow && c.col == pcol) continue;  // the pointer's cell stays the pointer
    PutCell(c.row, c.col, wide[c.ch], c.colour, bk, A_NORMAL);
  }
  curs_set(0);
}

void TerminalBackend::Snapshot(std::vector<uint8_t>& out) {
  SnapshotScreen(out, true);  // the terminal blinks the cursor itself
  const int m[] = {PointerShown(), mouse_x_, mouse_y_};
  const uint8_t* mb = reinterpret_cast<const uint8_t*>(m);
  out.insert(out.end(), mb, mb + sizeof m);
}

bool TerminalBackend::TooSmall(int& rows, int& cols) const {
  getmaxyx(stdscr, rows, cols);
  return rows < kMinTextLines || cols < plat::kTextCols;
}

void TerminalBackend::Draw() {
  if (!open_) return;
  const bool was_graphics = !shown_.empty() && shown_[0];
  Snapshot(shown_);
  int rows = 0, cols = 0;
  if (TooSmall(rows, cols)) {
    // the text screen would be cut and a picture squeezed: one line saying so instead, until
    // the terminal grows
    const std::string notice = "The terminal is " + std::to_string(cols) + "x" + std::to_string(rows) +
                               ": make it at least 80x24 to see the screen.";
    erase();
    attrset(A_REVERSE);
    mvaddnstr(0, 0, notice.c_str(), std::max(cols, 1));
    attrset(A_NORMAL);
    curs_set(0);
    refresh();
    last_check_ = NowMs();
    return;  // a resize draws everything again (KEY_RESIZE)
  }
  if (gfx::InGraphics()) {
    DrawGraphics();
  } else {
    // a picture fills the whole terminal, the text screen only its 80x25 corner: clear the
    // rest of the picture away when text mode returns
    if (was_graphics) erase();
    DrawText();
  }
  refresh();
  last_check_ = NowMs();
}

void TerminalBackend::PresentIfChanged() {
  last_check_ = NowMs();
  Snapshot(scratch_);
  if (scratch_ != shown_) Draw();
}

void TerminalBackend::Present() {
  if (!open_) return;
  const long now = NowMs();
  if (now - last_frame_ < kFrameMs) SleepMs(kFrameMs - (now - last_frame_));
  Draw();
  last_frame_ = idle_since_ = NowMs();  // an animation is not idle
  idle_polls_ = 0;
}

void TerminalBackend::HandleMouse() {
  MEVENT ev;
  if (getmouse(&ev) != OK) return;
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  CellToDriver(ev.x, ev.y, cols, rows, gfx::InGraphics(), mouse_x_, mouse_y_, top_row_);
  mouse_used_ = true;
  struct Button { mmask_t pressed, released, clicked; int bit; };
  static constexpr Button kButtons[] = {{BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, 1},
                                        {BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, 2},
                                        {BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, 4}};
  for (const Button& b : kButtons) {
    // a press and its release read together reach us as the release (or a click) alone
    const bool click = (ev.bstate & b.clicked) || ((ev.bstate & b.released) && !(mouse_buttons_ & b.bit));
    if (click) {
      mouse_.Queue(mouse_buttons_ | b.bit, mouse_x_, mouse_y_);
      mouse_buttons_ &= ~b.bit;
    } else if (ev.bstate & b.pressed) {
      mouse_buttons_ |= b.bit;
    } else if (ev.bstate & b.released) {
      mouse_buttons_ &= ~b.bit;
    }
  }
  mouse_.Queue(mouse_buttons_, mouse_x_, mouse_y_);
  idle_since_ = NowMs();  // the program follows the mouse: not quiet
  idle_polls_ = 0;
}

void TerminalBackend::HandleKey(int status, wint_t key) {
  if (status == KEY_CODE_YES) {
    if (key == KEY_MOUSE) return HandleMouse();
    if (key == KEY_RESIZE) {
      clear();
      shown_.clear();
      return;
    }
    PcKey k;
    const char* name = keyname(int(key));
    if (name && CursesKeyNameToPc(name, k)) FeedPcKey(k);
    return;
  }
  if (key == 27) {  // Escape alone, a key's sequence curses does not know, or Alt with a character
    wint_t next = 0;
    const int st = get_wch(&next);
    if (st == OK && (next == '[' || next == 'O')) return ReadSequence(char(next));
    return EscapeThen(st, next);
  }
  if (key == 127) return plat::FeedKey(8);
  if (key == '\n') return plat::FeedKey(13);
  if (const uint8_t ch = WideToCp437(key)) plat::FeedKey(ch);
}

// Escape, then what came after it (`status` ERR: nothing): Alt with that character where the
// PC has the key, else Escape and the key.
void TerminalBackend::EscapeThen(int status, wint_t next) {
  if (status == OK && next < 128) {
    if (const uint8_t a = AltCharacter(char(next))) return plat::FeedExtendedKey(a);
  }
  plat::FeedKey(27);
  if (status != ERR) HandleKey(status, next);
}

// The rest of a sequence after its Escape and `first` (`[` or `O`), read as it arrives: a
// terminal writes a key's bytes at once, and a slow link is given a few milliseconds for each.
// The key it stands for is fed; a sequence no key here sends is dropped whole. When nothing
// follows `first`, a person typed Escape with that character (Alt+O; Escape and `[`); a
// character no sequence holds (a key typed at once) ends the sequence, which is dropped, and
// is a key of its own.
void TerminalBackend::ReadSequence(char first) {
  std::string body(1, first);
  timeout(kSequenceWaitMs);
  for (std::size_t pass = 0; pass <= kLongestKeySequence; ++pass) {
    PcKey k;
    const SequenceRead seen = KeyOfSequence(body, k);
    if (seen == SequenceRead::Key) FeedPcKey(k);
    if (seen != SequenceRead::Partial) break;
    wint_t next = 0;
    const int st = get_wch(&next);
    if (st == ERR && body.size() == 1) {
      nodelay(stdscr, TRUE);
      return EscapeThen(OK, wint_t(first));
    }
    if (st != OK || next < 0x20 || next > 0x7E) {
      nodelay(stdscr, TRUE);
      if (st != ERR) HandleKey(st, next);
      return;
    }
    body += char(next);
  }
  nodelay(stdscr, TRUE);
}

void TerminalBackend::ReadInput(int wait_ms) {
  timeout(wait_ms);  // the first read may wait in the terminal driver
  for (int pass = 0; pass < 256; ++pass) {
    wint_t key = 0;
    const int status = get_wch(&key);
    if (pass == 0) nodelay(stdscr, TRUE);
    if (status == ERR) break;
    HandleKey(status, key);
  }
  nodelay(stdscr, TRUE);
}

void TerminalBackend::Poll(bool blocking, bool found_nothing) {
  if (!open_) return;
  mouse_.Flush();
  const long now = NowMs();
  if (found_nothing) {
    ++idle_polls_;
  } else {
    idle_polls_ = 0;
    idle_since_ = now;
  }
  if (now - last_check_ >= kCheckMs || blocking) PresentIfChanged();
  // the waits are in the terminal driver, which wakes at once for a key (see idle_wait.h)
  if (blocking) {
    ReadInput(BlockingWaitMs(now - idle_since_));
  } else {
    ReadInput(IdleWaitMs(idle_polls_, now - idle_since_));
  }
}

void TerminalBackend::Delay(int ms) {
  if (ms <= 0) return;
  if (open_) PresentIfChanged();
  const long until = NowMs() + std::min(ms, 3600 * 1000);
  for (int pass = 0; pass < 3600 * 1000; ++pass) {
    const long left = until - NowMs();
    if (left <= 0) break;
    if (open_) ReadInput(int(std::min<long>(left, kQuietWaitMs)));
    else SleepMs(std::min<long>(left, kQuietWaitMs));
  }
}

// The text is on the program's own screen already (plat::StdOut writes it to the console),
// as it was on the PC; nothing of it is left in the terminal once the program has ended.
void TerminalBackend::StdOut(std::string_view) {}

void TerminalBackend::Bell() {
  if (open_) beep();
}

void TerminalBackend::Shutdown() {
  if (open_) {
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    DisarmSignalReset();
    delscreen(screen_);
    screen_ = nullptr;
    open_ = false;
  }
  std::fflush(stdout);
}

}  // namespace

std::unique_ptr<plat::Backend> MakeTerminal(std::string& error) {
  auto b = std::make_unique<TerminalBackend>();
  if (!b->Open(error)) return nullptr;
  return b;
}

}  // namespace backend
