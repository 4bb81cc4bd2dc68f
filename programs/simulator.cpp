// The main of every simulator, built once per gear model: VALVEGEAR_MODEL names the model's
// namespace, and the program binds that one model.
#include "gears/common/model_definition.h"
#include "platform/backend/select.h"
#include "shell/gearmodel.h"
#include "shell/main_body.h"

namespace VALVEGEAR_MODEL {
const gearcommon::ModelDefinition& Definition();
const shell::GearModel& Model();
}  // namespace VALVEGEAR_MODEL

int main() {
  const gearcommon::ProgramFacts& Facts = VALVEGEAR_MODEL::Definition().Facts;
  backend::StartFromEnvironment(Facts.Title);
  const shell::GearModel& Model = VALVEGEAR_MODEL::Model();
  shell::StartModules(Model);
  shell::ShellMain(Model, {Facts.Title, Facts.DataExt, Facts.SubVersion, Facts.Manual});
}
