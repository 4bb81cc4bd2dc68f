// The window backend's keyboard: an SDL key press (key symbol and modifier state) to the key
// the PC delivers. Printable characters come through SDL's text input instead and are not
// mapped here (unless Ctrl or Alt is held).
#pragma once

#include <SDL2/SDL_keycode.h>

#include "platform/backend/pc_key.h"

namespace backend {

// Returns false for keys that produce no PC key here (modifiers alone, printable characters
// left to text input, keys the PC did not have).
inline bool SdlKeyToPc(SDL_Keycode sym, uint16_t mod, PcKey& out) {
  const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
  const bool numlock = mod & KMOD_NUM;
  auto ext = [&](uint8_t code) { out = {true, code}; return true; };
  auto chr = [&](uint8_t code) { out = {false, code}; return true; };
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return ext(FunctionKey(int(sym - SDLK_F1) + 1, shift, ctrl, alt));
  uint8_t nav = 0;
  switch (sym) {
    case SDLK_HOME: nav = scan::Home; break;
    case SDLK_UP: nav = scan::Up; break;
    case SDLK_PAGEUP: nav = scan::PgUp; break;
    case SDLK_LEFT: nav = scan::Left; break;
    case SDLK_RIGHT: nav = scan::Right; break;
    case SDLK_END: nav = scan::End; break;
    case SDLK_DOWN: nav = scan::Down; break;
    case SDLK_PAGEDOWN: nav = scan::PgDn; break;
    case SDLK_INSERT: nav = scan::Insert; break;
    case SDLK_DELETE: nav = scan::Delete; break;
    default: break;
  }
  if (!numlock && nav == 0) {  // the keypad without Num Lock is the navigation block
    switch (sym) {
      case SDLK_KP_7: nav = scan::Home; break;
      case SDLK_KP_8: nav = scan::Up; break;
      case SDLK_KP_9: nav = scan::PgUp; break;
      case SDLK_KP_4: nav = scan::Left; break;
      case SDLK_KP_5: return ext(scan::Center);
      case SDLK_KP_6: nav = scan::Right; break;
      case SDLK_KP_1: nav = scan::End; break;
      case SDLK_KP_2: nav = scan::Down; break;
      case SDLK_KP_3: nav = scan::PgDn; break;
      case SDLK_KP_0: nav = scan::Insert; break;
      case SDLK_KP_PERIOD: nav = scan::Delete; break;
      default: break;
    }
  }
  if (nav) return ext(NavWithModifiers(nav, ctrl, alt));
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return chr(ctrl ? 10 : 13);
    case SDLK_ESCAPE: return chr(27);
    case SDLK_BACKSPACE: return chr(ctrl ? 127 : 8);
    case SDLK_TAB: return shift ? ext(scan::ShiftTab) : chr(9);
    default: break;
  }
  if (sym >= 0 && sym < 128) {
    const char c = char(sym);
    if (alt) {
      const uint8_t a = AltCharacter(c);
      if (a) return ext(a);
      return false;
    }
    if (ctrl) {
      if (c >= 'a' && c <= 'z') return chr(uint8_t(c - 'a' + 1));
      if (c == '[') return chr(27);
      if (c == '\\') return chr(28);
      if (c == ']') return chr(29);
    }
  }
  return false;
}

}  // namespace backend
