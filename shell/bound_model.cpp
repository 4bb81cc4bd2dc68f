#include "shell/bound_model.h"

#include "platform/platform.h"

namespace shell {

namespace {
const GearModel* g_model = nullptr;  // the module state: the bound table
// The status a programming error ends the program with (as a malformed menu does).
constexpr int kProgrammingError = 3;
}  // namespace

// Binding again replaces the earlier table.
void BindModel(const GearModel& Model) { g_model = &Model; }

const GearModel& BoundModel() {
  if (g_model == nullptr) {
    plat::StdOutLn("No gear model bound to the shell");
    plat::Halt(kProgrammingError);
  }
  return *g_model;
}

const ProgramFacts& Program() {
  const GearModel& Model = BoundModel();
  if (Model.Program == nullptr) {
    plat::StdOutLn("The bound gear model has no program facts");
    plat::Halt(kProgrammingError);
  }
  return *Model.Program;
}

}  // namespace shell
