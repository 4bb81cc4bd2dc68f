// gearmenu: the menu of the eleven simulators. It ends with the code of the chosen one
// (1 to 11) or 0 for Quit, and starts nothing itself: the valvegear command acts on the code.
// Its own failures end with codes no choice has (menu.h).
#include "launcher/menu.h"
#include "platform/backend/select.h"
#include "platform/platform.h"

int main() {
  plat::SetFailureStatuses({.no_display = launcher::kNoDisplayStatus,
                            .script = launcher::kScriptFailedStatus});
  backend::StartFromEnvironment();
  plat::Halt(launcher::GearMenu());
}
