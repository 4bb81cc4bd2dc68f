// gearmenu: the menu of the eleven simulators. It ends with the code of the chosen one
// (1 to 11) or 0 for Quit, and starts nothing itself: the valvegear command acts on the code.
#include "launcher/menu.h"
#include "platform/backend/select.h"
#include "platform/platform.h"

int main() {
  backend::StartFromEnvironment();
  plat::Halt(launcher::GearMenu());
}
