// The data file transfer of a gear model (its TransferData operation).
#pragma once

#include <string>

#include "gears/common/model_definition.h"

namespace gearcommon {

// Packs the model into a record, runs the file transfer dialogue on it and always unpacks the
// record back into the model, whatever the dialogue did, and shows the notice the reading
// asked for, if any. When a value cannot be stored in a 6-byte real, it is reported in a
// message window and nothing else happens: no dialogue, the model unchanged.
void TransferData(const ModelDefinition& Def);

// The two lines of that message.
std::string UnencodableMessage(const PackStatus& Status);

}  // namespace gearcommon
