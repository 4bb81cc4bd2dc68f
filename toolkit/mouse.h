// A thin layer over the mouse driver: presence, pointer, buttons and position, vertical range.
// MouseShow, MouseHide, MouseState and MouseSetYRange do not test for the driver: call them only
// while MousePresent() is true.
#pragma once

namespace mouse {

void MouseInit();  // module start-up: no mouse known yet
// Resets the driver; Found tells whether a mouse is there, Buttons its button count (left as it
// was when no driver is loaded at all).
void MouseReset(bool& Found, int& Buttons);
bool MousePresent();
void MouseShow();
void MouseHide();
// Buttons: bit 0 left, bit 1 right, bit 2 middle. X, Y in driver coordinates (640x200 in text
// mode, 8x8 per cell; pixels in graphics mode).
void MouseState(int& Buttons, int& X, int& Y);
void MouseSetYRange(int Min, int Max);

}  // namespace mouse
