// Every gear model of the suite that is built, as one table: generated from the suite's list
// of programs (programs/list.txt, through the build's gears/models.inc and the models' headers
// in gears/model_headers.inc). The conformance suite and the gear benchmarks run over it.
#pragma once

#include <span>

#include "gears/common/model_definition.h"
#include "gears/common/params.h"
#include "gears/model_headers.inc"
#include "shell/gearmodel.h"

namespace suite {

struct ModelEntry {
  const char* Name;
  const shell::GearModel& (*Model)();
  const gearcommon::ModelDefinition& (*Definition)();
  std::span<const gearcommon::Param> (*Params)();
};

inline const ModelEntry kModels[] = {
#define VALVEGEAR_GEAR(n) {#n, n::Model, n::Definition, n::Params},
#include "gears/models.inc"
#undef VALVEGEAR_GEAR
};

}  // namespace suite
