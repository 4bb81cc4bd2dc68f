// The main of every simulator, built once per gear model: VALVEGEAR_MODEL names the model's
// namespace and VALVEGEAR_MODEL_HEADER its header. The program gives the shell the operations
// table the common core builds from the model's definition; the table carries the program's
// facts.
#include "gears/common/gear_model.h"
#include "platform/backend/select.h"
#include "shell/main_body.h"
#include VALVEGEAR_MODEL_HEADER

int main() {
  backend::StartFromEnvironment(VALVEGEAR_MODEL::Definition().Facts.Title);
  shell::StartModules(gearcommon::GearModelOf<VALVEGEAR_MODEL::Definition>());
  shell::ShellMain();
}
