#include "gears/common/transfer_data.h"

#include <cstdio>
#include <span>

#include "gears/common/setup_report.h"
#include "gears/common/sheets.h"
#include "toolkit/transfer.h"

namespace gearcommon {

namespace {

std::string WithoutTrailingBlanks(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::string CellOfSlot(const ModelDefinition& Def, int Slot) {
  const RecordLayout& L = Def.Layout();
  for (const Param& P : L.Params)
    if (P.Slot == Slot && P.Caption) return WithoutTrailingBlanks(P.Caption);
  if (L.GraphSlot > 0 && Slot >= L.GraphSlot && Slot < L.GraphSlot + 5)
    return WithoutTrailingBlanks(kGraphRangeCaptions[Slot - L.GraphSlot]);
  return "slot " + std::to_string(Slot);
}

std::string UnencodableMessage(const PackStatus& Status, const std::string& cell) {
  char value[40];
  std::snprintf(value, sizeof value, "%.6g", Status.Value);
  return std::string("Cannot store the value ") + value + " (" + cell + ").\nNothing was saved.";
}

void TransferData(const ModelDefinition& Def) {
  ModelFileRecord rec;
  PackStatus status;
  PackRecordOf(Def, rec, status);
  // A value that cannot be stored keeps Save from writing; Restore and Erase work as ever.
  const std::string refusal =
      status.Ok ? std::string() : UnencodableMessage(status, CellOfSlot(Def, status.Slot));
  const bool restored =
      transfer::FileTransfer(std::span<std::uint8_t, kRecordSize>(rec.Bytes), refusal);
  // Such a record is no model: unless a file replaced it, the model stays as it was.
  if (!status.Ok && !restored) return;
  const UnpackOutcome Outcome = UnpackRecordOf(Def, rec);
  if (Outcome.Notice) ShowNotice(*Outcome.Notice);
}

}  // namespace gearcommon
