/*
 * Lets the user type a number or a text in a pop-up window and hands it back only when the entry
 * was completed. The window functions write the prompt and the old value, then call an in-place
 * editor that takes the current cursor position as the start of its field, so nothing may move the
 * cursor between those two steps. The number editor repeats until the text parses or the user
 * gives up, and its status tells the window function whether to show the help and start again. The
 * string editor overwrites its result even when cancelled, so its caller passes a copy.
 */
#include "toolkit/entry.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/platform.h"
#include "toolkit/windows.h"

namespace entry {

namespace {

constexpr int kErrorPauseMs = 300;

// A minus or a point passes at any position, because ParseReal judges the text as a whole: "1-2"
// can be typed and brings up the error notice on Return.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

bool ParseReal(std::string_view Text, double& V) {
  std::string s(Text);
  // "5." becomes "5.0" and "." becomes ".0", which reads as 0; a lone "-" gets nothing added and
  // is rejected below.
  if (!s.empty() && s.back() == '.') s += '0';
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  if (i == s.size()) return false;  // nothing after the sign
  int points = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] == '.') {
      if (++points > 1) return false;
    } else if (s[k] < '0' || s[k] > '9') {
      return false;
    }
  }
  double v = 0.0;
  // After the scan above this can still fail on a number outside the range of double; v is
  // separate so that V keeps its value then.
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  V = v;
  return true;
}

void EditReal(int Width, const std::string& Init, double& V, int& Status) {
  Width = std::max(Width, 1);
  const int x0 = plat::WhereX(), y0 = plat::WhereY();
  const std::string blanks(static_cast<std::size_t>(Width), ' ');
  auto blank_field = [&] {
    plat::GotoXY(x0, y0);
    plat::Write(blanks);
    plat::GotoXY(x0, y0);
  };
  blank_field();
  plat::Write(Init);
  std::string buf = Init;
  for (;;) {
    bool cancelled = false, help = false, ended = false;
    while (!ended) {
      char ch = 0;
      if (windows::ReadKeyExt(ch)) continue;  // extended keys are ignored
      if (ch == windows::kEscape) {
        ended = cancelled = true;
      } else if (ch == windows::kReturn) {
        ended = true;
        cancelled = buf.empty();
      } else if (IsNumberChar(ch)) {
        // In a full field a new character replaces the last one: with Width 5 and "12345", typing
        // 6 gives "12346". The cursor goes back to the last column so that the screen matches buf.
        if (buf.size() >= static_cast<std::size_t>(Width)) {
          buf.resize(static_cast<std::size_t>(Width - 1));
          plat::GotoXY(x0 + Width - 1, y0);
        }
        plat::Write(std::string_view(&ch, 1));
        buf += ch;
      } else if (ch == windows::kBackspace) {
        if (!buf.empty()) {
          const int x = x0 + static_cast<int>(buf.size()) - 1;
          plat::GotoXY(x, y0);
          plat::Write(" ");
          plat::GotoXY(x, y0);
          buf.pop_back();
        }
      } else {
        // Help also counts as cancelled, which skips parsing a half-typed number; help must
        // therefore be tested before cancelled when Status is set.
        ended = cancelled = help = true;
      }
    }
    double v = 0.0;
    if (!cancelled && !ParseReal(buf, v)) {
      blank_field();
      plat::Write("error!\a");
      plat::Delay(kErrorPauseMs);
      blank_field();
      plat::Write(Init);
      buf = Init;
      continue;
    }
    if (help) {
      Status = 2;
    } else if (cancelled) {
      Status = 1;
    } else {
      V = v;
      Status = 0;
    }
    return;
  }
}

void HelpOnFloat() {
  windows::ScopedWindow W(25, 13, 35, 6, 1);
  windows::WindTitle(W, "Help on Float Input");
  plat::WriteLn("The following formats are valid:");
  plat::WriteLn(" 123  123.  .123  -123  -123. -.123 ");
  plat::WriteLn("  Press ESC to accept the displayed value.");
  windows::WindFooter(W, "Hit a key...");
  windows::WaitKeyOrClick();
}

void InputFloat(int X, int Y, const std::string& Prompt, const std::string& First, int Width,
                int Dec, double& V) {
  const double old = V;
  const std::string line = Prompt + " [" + plat::FormatFixed(V, 0, Dec) + "] >";
  windows::ScopedWindow W(X, Y, static_cast<int>(line.size()) + Width, 0, 3);
  windows::WindTitle(W, "Enter Data");
  windows::WindFooter(W, "Any letter for help");
  int status = 0;
  do {
    plat::GotoXY(1, 1);
    plat::Write(line);
    std::string init = First;
    // Makes the starting key a text that can be continued: "." becomes "0." and "-" becomes "-0",
    // so typing 5 next gives "-05", which parses as -5.
    if (!init.empty() && init.front() == '.') init = "0" + init;
    if (!init.empty() && init.front() == '-') init += "0";
    EditReal(Width, init, V, status);
    if (status == 2) {
      HelpOnFloat();
    } else if (status == 1) {
      V = old;
      status = 0;
    }
  } while (status != 0);
}

void EditString(int Width, const std::string& Init, std::string& S, int& Status) {
  const int x0 = plat::WhereX(), y0 = plat::WhereY();
  plat::Write(std::string(static_cast<std::size_t>(std::max(Width, 0)), ' '));
  plat::GotoXY(x0, y0);
  // The cell of every character written, so that Backspace also works where the field has
  // wrapped onto a further row of the window.
  std::vector<std::pair<int, int>> cells;
  // Init is read only after this, so it must not be the same string as S.
  S.clear();
  auto put = [&](char c) {
    cells.emplace_back(plat::WhereX(), plat::WhereY());
    plat::Write(std::string_view(&c, 1));
    S += c;
  };
  // Init is not tested for length or character range; if it is longer than Width, typing is
  // blocked until Backspace has brought S below Width.
  for (char c : Init) put(c);
  bool cancelled = false;
  for (bool ended = false; !ended;) {
    char ch = 0;
    if (windows::ReadKeyExt(ch)) continue;  // extended keys are ignored
    const auto code = static_cast<unsigned char>(ch);
    if (ch == windows::kReturn) {
      ended = true;
    } else if (ch == windows::kEscape) {
      ended = cancelled = true;
    } else if (code >= 32 && code <= 126) {
      if (S.size() < static_cast<std::size_t>(std::max(Width, 0))) put(ch);
    } else if (ch == windows::kBackspace) {
      if (!S.empty() && !cells.empty()) {
        const auto [x, y] = cells.back();
        plat::GotoXY(x, y);
        plat::Write(" ");
        plat::GotoXY(x, y);
        cells.pop_back();
        S.pop_back();
      }
    }
  }
  Status = (cancelled || S.empty()) ? -1 : 0;
}

void InputString(int X, int Y, const std::string& Prompt, const std::string& First, int MaxLen,
                 std::string& S) {
  std::string cur = S;
  MaxLen = std::max(MaxLen, 0);
  X = std::min(X, 74);  // the window grows in height from column 75 on
  int width = static_cast<int>(Prompt.size()) + MaxLen + static_cast<int>(cur.size()) + 3;
  int height = 0;
  // A line too long for the space up to column 75 is folded: X = 60 and width 30 give height 90 /
  // 15 = 6 and width 15. The cap on X keeps the divisor at 1 or more.
  if (X + width > 75) {
    height = (X + width) / (75 - X);
    width = 75 - X;
  }
  windows::ScopedWindow W(X, Y, width, height, 3);
  plat::Write(Prompt + "[" + cur + "] ");
  int status = 0;
  EditString(MaxLen, First, cur, status);
  if (status == 0) S = cur;
}

}  // namespace entry
