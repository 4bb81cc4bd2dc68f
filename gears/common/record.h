// The 556-byte model file record: fifty 6-byte reals (slot k at byte 6k; slot 0 the model
// number), the description's length at byte 300 and its characters from byte 301.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gears/common/real6.h"

namespace gearcommon {

inline constexpr int kRecordSize = 556;
inline constexpr int kSlotCount = 50;
inline constexpr int kDescriptionOffset = 300;
inline constexpr int kMaxDescription = 255;

struct ModelFileRecord {
  std::array<std::uint8_t, kRecordSize> Bytes{};
};

// The first value a writer could not store, if any. PackRecord routines thread one of these
// through their SetSlot calls and report it to TransferData.
struct PackStatus {
  bool Ok = true;
  int Slot = -1;      // slot of the first value that could not be stored
  double Value = 0;   // that value
};

// Sets all 556 bytes to zero (a writer does this before filling the slots it uses).
void ClearRecord(ModelFileRecord& Rec);

// Stores v in slot 0..49. A value that cannot be stored leaves the slot zero and is recorded
// in Status (the first one only). A slot outside 0..49 is recorded as a failure too.
void SetSlot(ModelFileRecord& Rec, int Slot, double v, PackStatus& Status);

// The value of slot 0..49 (0.0 for a slot outside that range).
double GetSlot(const ModelFileRecord& Rec, int Slot);

// Raw slot access for tests and readers that look at the bytes.
Real6 SlotBytes(const ModelFileRecord& Rec, int Slot);

// Writes the description cut to its first 255 characters; the bytes behind it become zero.
void SetDescription(ModelFileRecord& Rec, std::string_view Description);

// The description as the length byte gives it.
std::string GetDescription(const ModelFileRecord& Rec);

// The model number of a simulator's data file extension (".lo1" -> 1.0 ... ".lob" -> 11.0);
// 0 when the extension is not one of them.
double ModelIdOfExtension(std::string_view DataExt);

}  // namespace gearcommon
