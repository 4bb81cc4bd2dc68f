// The terminal backend's keyboard: a curses function key, by the name curses gives it
// (keyname(): "KEY_LEFT", "KEY_F(13)", or the terminfo name of an extended key such as
// "kLFT5"), to the key the PC delivers. Terminals send Shift, Ctrl and Alt forms as
// numbered function keys (F13.. = Shift, F25.. = Ctrl, F49.. = Alt, in groups of twelve)
// and as extended names with a modifier digit (2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, ...).
// Then the escape sequences terminals send for keys, read whatever the terminfo entry lists
// (curses knows only those), for the bytes that reach the backend after an Escape.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/backend/pc_key.h"

namespace backend {

inline bool CursesKeyNameToPc(std::string_view name, PcKey& out) {
  auto ext = [&](uint8_t code) { out = {true, code}; return true; };
  auto chr = [&](uint8_t code) { out = {false, code}; return true; };
  struct Named { std::string_view name; uint8_t nav; };
  static constexpr Named kPlain[] = {
      {"KEY_HOME", scan::Home}, {"KEY_UP", scan::Up},      {"KEY_PPAGE", scan::PgUp}, {"KEY_LEFT", scan::Left},
      {"KEY_RIGHT", scan::Right}, {"KEY_END", scan::End},  {"KEY_DOWN", scan::Down},  {"KEY_NPAGE", scan::PgDn},
      {"KEY_IC", scan::Insert}, {"KEY_DC", scan::Delete},  {"KEY_A1", scan::Home},    {"KEY_A3", scan::PgUp},
      {"KEY_C1", scan::End},    {"KEY_C3", scan::PgDn},    {"KEY_B2", scan::Center},
      // shifted forms have no scan codes of their own on the PC
      {"KEY_SHOME", scan::Home}, {"KEY_SR", scan::Up},     {"KEY_SPREVIOUS", scan::PgUp},
      {"KEY_SLEFT", scan::Left}, {"KEY_SRIGHT", scan::Right}, {"KEY_SEND", scan::End},
      {"KEY_SF", scan::Down},    {"KEY_SNEXT", scan::PgDn}, {"KEY_SIC", scan::Insert}, {"KEY_SDC", scan::Delete},
  };
  for (const Named& n : kPlain)
    if (name == n.name) return ext(n.nav);
  if (name == "KEY_BACKSPACE") return chr(8);
  if (name == "KEY_ENTER") return chr(13);
  if (name == "KEY_BTAB") return ext(scan::ShiftTab);
  if (name.size() > 7 && name.substr(0, 6) == "KEY_F(" && name.back() == ')') {
    int n = 0;
    for (char c : name.substr(6, name.size() - 7)) {
      if (c < '0' || c > '9' || n > 100) return false;
      n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 60) return false;
    const int group = (n - 1) / 12, key = (n - 1) % 12 + 1;  // 0 plain, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt
    return ext(FunctionKey(key, group == 1, group == 2 || group == 3, group == 4));
  }
  // extended names: k + key + modifier digit
  static constexpr Named kExtended[] = {
      {"kHOM", scan::Home}, {"kUP", scan::Up},   {"kPRV", scan::PgUp}, {"kLFT", scan::Left}, {"kRIT", scan::Right},
      {"kEND", scan::End},  {"kDN", scan::Down}, {"kNXT", scan::PgDn}, {"kIC", scan::Insert}, {"kDC", scan::Delete},
  };
  if (name.size() >= 3) {
    const char digit = name.back();
    const std::string_view stem = name.substr(0, name.size() - 1);
    if (digit >= '2' && digit <= '8')
      for (const Named& n : kExtended)
        if (stem == n.name) {
          const int m = digit - '1';  // bit 0 Shift, bit 1 Alt, bit 2 Ctrl
          return ext(NavWithModifiers(n.nav, m & 4, m & 2));
        }
  }
  return false;
}

// What the bytes after an Escape are so far (`body`, printable ASCII): the start of a
// sequence that may go on, the sequence of a key (`out`), or a whole sequence no key here
// sends (or one longer than any key's), which the backend drops.
enum class SequenceRead { Partial, Key, Unknown };

// The most bytes after the Escape of a key's sequence.
constexpr std::size_t kLongestKeySequence = 16;

// The forms of xterm, VT220, rxvt, the Linux console, screen and tmux: CSI (ESC [) with a
// number and `~` (1 Home, 2 Insert, 3 Delete, 4 End, 5 PgUp, 6 PgDn, 7 Home, 8 End, 11 to 15
// F1 to F5, 17 to 21 F6 to F10, 23 F11, 24 F12) or a letter (A B C D the arrows, H Home, F End,
// E the keypad's centre, P Q R S F1 to F4, Z Shift+Tab), CSI [ A to E (the Linux console's F1
// to F5), SS3 (ESC O) with a letter. A second number is xterm's modifier (1 + 1 Shift, 2 Alt,
// 4 Ctrl, 8 Meta taken as Alt: ESC [ 1;5H is Ctrl+Home, ESC [ 5;5~ Ctrl+PgUp), as is a number
// before an SS3 letter; rxvt ends the numbered keys with `$` for Shift, `^` for Ctrl and `@`
// for both, sends Shift+arrows as CSI a to d and Ctrl+arrows as SS3 a to d. A key takes the
// PC's Ctrl or Alt form where the PC has one (Ctrl before Alt), else its plain form.
inline SequenceRead KeyOfSequence(std::string_view body, PcKey& out) {
  if (body.empty() || (body[0] != '[' && body[0] != 'O')) return SequenceRead::Unknown;
  const bool csi = body[0] == '[';
  auto key = [&](uint8_t code) { out = {true, code}; return SequenceRead::Key; };
  if (csi && body.size() >= 2 && body[1] == '[') {
    if (body.size() == 2) return SequenceRead::Partial;
    if (body.size() == 3 && body[2] >= 'A' && body[2] <= 'E') return key(FunctionKey(body[2] - 'A' + 1, false, false, false));
    return SequenceRead::Unknown;
  }
  // parameter bytes, intermediate bytes, the final byte; rxvt's `$` ends a number alone
  std::size_t i = 1;
  while (i < body.size() && body[i] >= 0x30 && body[i] <= 0x3F) ++i;
  const std::string_view params = body.substr(1, i - 1);
  const bool digits = !params.empty() && params.find_first_not_of("0123456789") == std::string_view::npos;
  const bool rxvt_shift = csi && digits && i < body.size() && body[i] == '$';
  if (!rxvt_shift)
    while (i < body.size() && body[i] >= 0x20 && body[i] <= 0x2F) ++i;
  if (i == body.size()) return body.size() > kLongestKeySequence ? SequenceRead::Unknown : SequenceRead::Partial;
  const char final = body[i];
  if (i + 1 != body.size() || i != params.size() + 1) return SequenceRead::Unknown;  // intermediates: no key's
  if (!rxvt_shift && (final < 0x40 || final > 0x7E)) return SequenceRead::Unknown;
  // at most two numbers, each of digits or left out (1)
  int numbers[2] = {1, 1};
  int count = 0;
  for (std::size_t at = 0; at <= params.size(); ++count) {
    const std::size_t semicolon = std::min(params.find(';', at), params.size());
    const std::string_view part = params.substr(at, semicolon - at);
    if (count == 2 || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos)
      return SequenceRead::Unknown;
    if (!part.empty()) {
      numbers[count] = 0;
      for (const char c : part) numbers[count] = numbers[count] * 10 + (c - '0');
    }
    at = semicolon + 1;
  }
  // the modifier: xterm's second number, or the number before an SS3 letter; rxvt's endings
  const int modifier = std::max(count == 2 ? numbers[1] : (!csi && !params.empty()) ? numbers[0] : 1, 1);
  if (modifier > 16) return SequenceRead::Unknown;
  const int bits = modifier - 1;
  const bool shift = (bits & 1) || (csi && (final == '$' || final == '@'));
  const bool ctrl = (bits & 4) || (csi && (final == '^' || final == '@'));
  const bool alt = bits & 10;
  struct Lettered { char letter; uint8_t nav; };
  static constexpr Lettered kLetters[] = {{'A', scan::Up},   {'B', scan::Down}, {'C', scan::Right}, {'D', scan::Left},
                                          {'H', scan::Home}, {'F', scan::End},  {'E', scan::Center}};
  for (const Lettered& l : kLetters)
    if (final == l.letter) return key(NavWithModifiers(l.nav, ctrl, alt));
  if (final >= 'P' && final <= 'S') return key(FunctionKey(final - 'P' + 1, shift, ctrl, alt));
  if (final >= 'a' && final <= 'd' && params.empty()) {  // rxvt: CSI Shift+arrow, SS3 Ctrl+arrow
    static constexpr uint8_t kArrows[] = {scan::Up, scan::Down, scan::Right, scan::Left};
    return key(NavWithModifiers(kArrows[final - 'a'], !csi, false));
  }
  if (csi && final == 'Z' && params.empty()) return key(scan::ShiftTab);
  if (csi && (final == '~' || final == '$' || final == '^' || final == '@')) {
    static constexpr uint8_t kNumbered[] = {0, scan::Home, scan::Insert, scan::Delete, scan::End,
                                            scan::PgUp, scan::PgDn, scan::Home, scan::End};
    const int n = numbers[0];
    if (n >= 1 && n <= 8) return key(NavWithModifiers(kNumbered[n], ctrl, alt));
    static constexpr int kFunctions[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 0; f < 12; ++f)
      if (n == kFunctions[f]) return key(FunctionKey(f + 1, shift, ctrl, alt));
  }
  return SequenceRead::Unknown;
}

}  // namespace backend
