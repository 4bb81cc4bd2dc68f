// The keyboard queue and the mouse driver.
//
// The mouse driver keeps its pointer counter as the PC driver did: hidden after a reset
// (counter -1), each show adds one up to 0, each hide takes one away; the pointer is shown
// while the counter is 0. Positions are driver coordinates: 640x200 virtual in text mode, in
// steps of 8 (one cell), pixels in graphics mode; the vertical position is held within the
// range the program set (0..199 again whenever text mode returns).
#include <algorithm>

#include "platform/private/core.h"

namespace plat {

namespace {
using detail::Core;
using detail::CoreState;

void ClampMouse(CoreState& s) {
  s.mouse_x = std::clamp(s.mouse_x, 0, 639);
  s.mouse_y = std::clamp(s.mouse_y, s.mouse_ymin, s.mouse_ymax);
  if (!s.in_graphics) {
    s.mouse_x &= ~7;
    s.mouse_y &= ~7;
  }
}
}  // namespace

// ---------------------------------------------------------------- keyboard
void FeedKey(uint8_t ch) {
  CoreState& s = Core();
  if (s.keys.size() < detail::kKeyQueueBytes) s.keys.push_back(ch);
}

void FeedExtendedKey(uint8_t scan) {
  CoreState& s = Core();
  if (s.keys.size() + 2 > detail::kKeyQueueBytes) return;
  s.keys.push_back(0);
  s.keys.push_back(scan);
}

bool KeyQueueEmpty() { return Core().keys.empty(); }

void ClearKeyQueue() { Core().keys.clear(); }

bool KeyPressed() {
  detail::PollBackend(false, Core().keys.empty());
  return !Core().keys.empty();
}

char ReadKey() {
  CoreState& s = Core();
  if (!s.keys.empty()) {
    detail::PollBackend(false, false);
  }
  // A blocking read: the backend waits for the user, or moves the script on (and ends the
  // run when the script is used up), so this loop ends whenever input can come at all.
  while (s.keys.empty()) detail::PollBackend(true, true);
  const uint8_t ch = s.keys.front();
  s.keys.pop_front();
  return static_cast<char>(ch);
}

char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// ---------------------------------------------------------------- mouse driver
void SetMouseDriverPresent(bool present, int buttons) {
  CoreState& s = Core();
  s.mouse_present = present;
  s.mouse_button_count = present ? buttons : 0;
  s.mouse_buttons = 0;
}

void FeedMouse(int buttons, int x, int y) {
  CoreState& s = Core();
  if (!s.mouse_present) return;
  s.mouse_buttons = buttons & 7;
  s.mouse_x = x;
  s.mouse_y = y;
  ClampMouse(s);
}

bool MouseVectorSet() { return Core().mouse_present; }

int MouseDriverReset(int& buttons) {
  CoreState& s = Core();
  if (!s.mouse_present) {
    buttons = 0;
    return 0;
  }
  buttons = s.mouse_button_count;
  s.mouse_show_count = -1;
  s.mouse_ymin = 0;
  s.mouse_ymax = s.in_graphics ? 349 : 199;
  s.mouse_x = 320;
  s.mouse_y = s.in_graphics ? 175 : 100;
  ClampMouse(s);
  return -1;  // the driver's "installed" status, FFFFh
}

void MouseDriverShow() {
  CoreState& s = Core();
  if (s.mouse_show_count < 0) ++s.mouse_show_count;
}

void MouseDriverHide() { --Core().mouse_show_count; }

bool MousePointerShown() {
  const CoreState& s = Core();
  return s.mouse_present && s.mouse_show_count == 0;
}

void MouseDriverState(int& buttons, int& x, int& y) {
  CoreState& s = Core();
  detail::PollBackend(false, s.mouse_buttons == 0);
  ++s.mouse_reads;
  if (!s.mouse_present) {
    buttons = x = y = 0;
    return;
  }
  buttons = s.mouse_buttons;
  x = s.mouse_x;
  y = s.mouse_y;
}

unsigned long long MouseStateReads() { return Core().mouse_reads; }

void MouseDriverSetYRange(int min, int max) {
  CoreState& s = Core();
  if (min > max) std::swap(min, max);
  s.mouse_ymin = std::clamp(min, 0, 349);
  s.mouse_ymax = std::clamp(max, 0, 349);
  ClampMouse(s);
}

bool MouseYRange(int& min, int& max) {
  const CoreState& s = Core();
  min = s.mouse_ymin;
  max = s.mouse_ymax;
  return s.mouse_present;
}

}  // namespace plat
