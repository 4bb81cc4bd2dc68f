// rux2: the Walschaerts valve gear with a lifting link carrying the radius rod.
#include "gears/rux2/rux2.h"
#include "platform/backend/select.h"
#include "shell/main_body.h"

int main() {
  backend::StartFromEnvironment();
  const shell::GearModel& Model = rux2::Model();
  shell::StartModules(Model);
  shell::ShellMain(Model, {"Walschaerts Valve Gear Model [Rux2]", ".lo2", 1.5, "rux2.txt"});
}
