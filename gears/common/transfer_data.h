// The data file transfer of a gear model (its TransferData operation).
#pragma once

#include <string>

#include "gears/common/model_definition.h"

namespace gearcommon {

// Packs the model into a record and runs the file transfer dialogue on it; then unpacks the
// record back into the model, whatever the dialogue did, and shows the notice the reading
// asked for, if any. When a value cannot be stored in a 6-byte real, the dialogue opens all
// the same, but its Save names the value's cell in a message window and writes nothing; the
// model is then unpacked only when a file was restored, and is otherwise left as it was.
void TransferData(const ModelDefinition& Def);

// The cell a record slot is edited in, by its caption without the trailing blanks: the
// parameter table's ("APy Axle2ExpLinkTrun") or the graph range's on the "Edit Other" sheet
// ("Graph XMin"); "slot N" for a slot neither shows.
std::string CellOfSlot(const ModelDefinition& Def, int Slot);

// The two lines of the message that refuses the save, naming the cell.
std::string UnencodableMessage(const PackStatus& Status, const std::string& cell);

}  // namespace gearcommon
