// The terminal backend's keyboard: a curses function key, by the name curses gives it
// (keyname(): "KEY_LEFT", "KEY_F(13)", or the terminfo name of an extended key such as
// "kLFT5"), to the key the PC delivers. Terminals send Shift, Ctrl and Alt forms as
// numbered function keys (F13.. = Shift, F25.. = Ctrl, F49.. = Alt, in groups of twelve)
// and as extended names with a modifier digit (2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, ...).
#pragma once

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

}  // namespace backend
