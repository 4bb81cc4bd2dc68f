/*
 * Stores numbers and text in a record's byte array and reads them back. Numbers go through
 * EncodeReal6 and DecodeReal6 at a range-checked slot, while the description is handled as a
 * length byte followed by its characters.
 */
#include "gears/common/record.h"

#include <algorithm>

namespace gearcommon {

void ClearRecord(ModelFileRecord& Rec) { Rec.Bytes.fill(0); }

void SetSlot(ModelFileRecord& Rec, int Slot, double v, PackStatus& Status) {
  auto fail = [&] {
    if (Status.Ok) {
      Status.Ok = false;
      Status.Slot = Slot;
      Status.Value = v;
    }
  };
  if (Slot < 0 || Slot >= kSlotCount) return fail();
  const std::optional<Real6> r = EncodeReal6(v);
  // Slot 49 ends at byte 299, so a valid slot cannot touch the length byte at 300.
  const auto at = Rec.Bytes.begin() + 6 * Slot;
  if (!r) {
    std::fill(at, at + 6, std::uint8_t{0});
    return fail();
  }
  std::copy(r->begin(), r->end(), at);
}

Real6 SlotBytes(const ModelFileRecord& Rec, int Slot) {
  Real6 r{};
  if (Slot < 0 || Slot >= kSlotCount) return r;
  std::copy_n(Rec.Bytes.begin() + 6 * Slot, 6, r.begin());
  return r;
}

double GetSlot(const ModelFileRecord& Rec, int Slot) { return DecodeReal6(SlotBytes(Rec, Slot)); }

void SetDescription(ModelFileRecord& Rec, std::string_view Description) {
  // The cut keeps the length within one byte, and 301 + 255 is exactly the record's 556 bytes.
  const std::size_t n = std::min<std::size_t>(Description.size(), kMaxDescription);
  Rec.Bytes[kDescriptionOffset] = static_cast<std::uint8_t>(n);
  auto text = Rec.Bytes.begin() + kDescriptionOffset + 1;
  // Clearing to the end wipes the tail of a longer earlier description.
  std::fill(text, Rec.Bytes.end(), std::uint8_t{0});
  std::copy_n(Description.begin(), n, text);
}

std::string GetDescription(const ModelFileRecord& Rec) {
  const std::size_t n = Rec.Bytes[kDescriptionOffset];
  const auto text = Rec.Bytes.begin() + kDescriptionOffset + 1;
  return std::string(text, text + n);
}

double ModelIdOfExtension(std::string_view DataExt) {
  if (DataExt.size() != 4 || DataExt.substr(0, 3) != ".lo") return 0.0;
  const char c = DataExt[3];
  // The match is case-sensitive: ".lo7" gives 7, ".LO7" gives 0.
  if (c >= '1' && c <= '9') return c - '0';
  if (c == 'a') return 10.0;
  if (c == 'b') return 11.0;
  return 0.0;
}

}  // namespace gearcommon
