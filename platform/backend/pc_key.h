// A key as the PC keyboard handler delivers it: a character, or an extended key (read as
// character 0 followed by its scan code). The extended scan codes the backends produce.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace backend {

struct PcKey {
  bool extended = false;
  uint8_t code = 0;  // the character, or the scan code when extended
};

// Hands the key to the keyboard handler as the PC delivers it.
inline void FeedPcKey(const PcKey& k) {
  if (k.extended) plat::FeedExtendedKey(k.code);
  else plat::FeedKey(k.code);
}

namespace scan {
constexpr uint8_t ShiftTab = 15;
constexpr uint8_t F1 = 59;       // F1..F10: 59..68
constexpr uint8_t ShiftF1 = 84;  // Shift+F1..F10: 84..93
constexpr uint8_t CtrlF1 = 94;   // Ctrl+F1..F10: 94..103
constexpr uint8_t AltF1 = 104;   // Alt+F1..F10: 104..113
constexpr uint8_t F11 = 133, F12 = 134, ShiftF11 = 135, ShiftF12 = 136, CtrlF11 = 137, CtrlF12 = 138,
                  AltF11 = 139, AltF12 = 140;
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Center = 76, Right = 77, End = 79, Down = 80,
                  PgDn = 81, Insert = 82, Delete = 83;
constexpr uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119,
                  CtrlPgUp = 132, CtrlUp = 141, CtrlDown = 145, CtrlInsert = 146, CtrlDelete = 147;
constexpr uint8_t AltHome = 151, AltUp = 152, AltPgUp = 153, AltLeft = 155, AltRight = 157, AltEnd = 159,
                  AltDown = 160, AltPgDn = 161, AltInsert = 162, AltDelete = 163;
constexpr uint8_t Alt1 = 120;  // Alt+1..9, 0: 120..129
}  // namespace scan

// The navigation keys by their plain scan code, in their Ctrl and Alt forms.
inline uint8_t NavWithModifiers(uint8_t plain, bool ctrl, bool alt) {
  struct Row { uint8_t plain, ctrl, alt; };
  static constexpr Row kRows[] = {
      {scan::Home, scan::CtrlHome, scan::AltHome},       {scan::Up, scan::CtrlUp, scan::AltUp},
      {scan::PgUp, scan::CtrlPgUp, scan::AltPgUp},       {scan::Left, scan::CtrlLeft, scan::AltLeft},
      {scan::Right, scan::CtrlRight, scan::AltRight},    {scan::End, scan::CtrlEnd, scan::AltEnd},
      {scan::Down, scan::CtrlDown, scan::AltDown},       {scan::PgDn, scan::CtrlPgDn, scan::AltPgDn},
      {scan::Insert, scan::CtrlInsert, scan::AltInsert}, {scan::Delete, scan::CtrlDelete, scan::AltDelete},
  };
  for (const Row& r : kRows)
    if (r.plain == plain) return ctrl ? r.ctrl : alt ? r.alt : r.plain;
  return plain;
}

// Function key n (1..12) with its modifiers.
inline uint8_t FunctionKey(int n, bool shift, bool ctrl, bool alt) {
  if (n >= 11 && n <= 12) {
    const int i = n - 11;
    return uint8_t(alt ? scan::AltF11 + i : ctrl ? scan::CtrlF11 + i : shift ? scan::ShiftF11 + i : scan::F11 + i);
  }
  const int i = n < 1 ? 0 : n > 10 ? 9 : n - 1;
  return uint8_t(alt ? scan::AltF1 + i : ctrl ? scan::CtrlF1 + i : shift ? scan::ShiftF1 + i : scan::F1 + i);
}

// Alt with a letter or a digit: the key's own scan code; 0 when there is none.
inline uint8_t AltCharacter(char c) {
  static constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  if (c >= '1' && c <= '9') return uint8_t(scan::Alt1 + (c - '1'));
  if (c == '0') return uint8_t(scan::Alt1 + 9);
  return 0;
}

}  // namespace backend
