#include "toolkit/mouse.h"

#include "platform/platform.h"

namespace mouse {

namespace {
// Module state: true once MouseReset has found a driver.
bool MouseOK = false;
}  // namespace

void MouseInit() { MouseOK = false; }

void MouseReset(bool& Found, int& Buttons) {
  MouseOK = false;
  if (!plat::MouseVectorSet()) {  // no driver loaded: do not call it
    Found = false;
    return;
  }
  int buttons = 0;
  const int status = plat::MouseDriverReset(buttons);
  Found = status != 0;
  Buttons = buttons;
  if (Found) MouseOK = true;
}

bool MousePresent() { return MouseOK; }

void MouseShow() { plat::MouseDriverShow(); }

void MouseHide() { plat::MouseDriverHide(); }

void MouseState(int& Buttons, int& X, int& Y) { plat::MouseDriverState(Buttons, X, Y); }

void MouseSetYRange(int Min, int Max) { plat::MouseDriverSetYRange(Min, Max); }

}  // namespace mouse
