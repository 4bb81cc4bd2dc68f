/*
 * Takes a model through the data file dialogue by way of a packed record. Packing has to succeed
 * before the dialogue opens; otherwise a message naming the value and its slot stays up until a
 * key or click, and the function ends there.
 */
#include "gears/common/transfer_data.h"

#include <cstdio>
#include <span>

#include "gears/common/setup_report.h"
#include "platform/platform.h"
#include "toolkit/transfer.h"
#include "toolkit/windows.h"

namespace gearcommon {

std::string UnencodableMessage(const PackStatus& Status) {
  char value[40];
  std::snprintf(value, sizeof value, "%.6g", Status.Value);
  return std::string("Cannot store the value ") + value + " (slot " +
         std::to_string(Status.Slot) + ").\nNothing was transferred.";
}

void TransferData(const ModelDefinition& Def) {
  ModelFileRecord rec;
  PackStatus status;
  PackRecordOf(Def, rec, status);
  if (!status.Ok) {
    windows::ScopedWindow w(10, windows::AbsWhereY() + 2, 50, 1, 1);
    if (!w->Opened) return;  // out of heap: its message was shown; the colours go back
    const std::string msg = UnencodableMessage(status);
    // The message holds exactly one line break, so the first part goes out with WriteLn and the
    // rest without a further line end.
    const std::size_t nl = msg.find('\n');
    plat::WriteLn(std::string_view(msg).substr(0, nl));
    plat::Write(std::string_view(msg).substr(nl + 1));
    windows::WindFooter(w, "Hit any key...");
    windows::WaitKeyOrClick();
    return;
  }
  transfer::FileTransfer(std::span<std::uint8_t, kRecordSize>(rec.Bytes));
  const UnpackOutcome Outcome = UnpackRecordOf(Def, rec);
  if (Outcome.Notice) ShowNotice(*Outcome.Notice);
}

}  // namespace gearcommon
