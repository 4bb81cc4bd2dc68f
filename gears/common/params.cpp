/*
 * Moves a gear model's values between its variables and a data file record, driven by one
 * parameter table. The entries point straight at the variables, so packing reads live values and
 * unpacking overwrites them in place. Reading takes the unconditional values first, then those
 * that depend on the format mark. The graph range travels beside the table: packing reads the
 * working range, unpacking replaces it.
 */
#include "gears/common/params.h"

#include <algorithm>
#include <vector>

#include "gears/common/working_range.h"

namespace gearcommon {

namespace {

// The order here fixes the record order for both packing and unpacking: with GraphSlot 30,
// GraphXMin is in slot 30 and GraphXValve in slot 34. i must be 0 to 4.
double* GraphField(GraphRange& G, int i) {
  double* const Fields[] = {&G.GraphXMin, &G.GraphXMax, &G.GraphYMin, &G.GraphYMax,
                            &G.GraphXValve};
  return Fields[i];
}

}  // namespace

// The entries keep pointers into C, so C must outlive the table.
std::vector<Param> WithValveGeometry(CommonModel& C, const ValveBlock& Valve,
                                     std::initializer_list<Param> Own) {
  const int Row = Valve.Row;
  std::vector<Param> All = {
      {.Field = &C.PortWidth, .Slot = Valve.PortWidth, .Sheet = 'G', .Caption = "PortWidth          ", .Dec = 3, .Col = 1, .Row = Row},
      {.Field = &C.BobbinWidth, .Slot = Valve.BobbinWidth, .Sheet = 'G', .Caption = "BobbinWidth        ", .Dec = 3, .Col = 40, .Row = Row},
      {.Field = &C.PortSpacing, .Slot = Valve.PortSpacing, .Sheet = 'G', .Caption = "PortSpacing        ", .Dec = 3, .Col = 1, .Row = Row + 1},
      {.Field = &C.BobbinSpacing, .Slot = Valve.BobbinSpacing, .Sheet = 'G', .Caption = "BobbinSpacing      ", .Dec = 3, .Col = 40, .Row = Row + 1},
      {.Field = &C.InsideAdm, .Slot = Valve.InsideAdm, .Sheet = 'G', .Caption = "Inside Adm? +/-=Y/N", .Dec = 1, .Col = 1, .Row = Row + 2},
  };
  All.insert(All.end(), Own.begin(), Own.end());
  return All;
}

void PackLayout(const RecordLayout& L, const std::string& Description, ModelFileRecord& Rec,
                PackStatus& Status) {
  ClearRecord(Rec);
  SetDescription(Rec, Description);
  SetSlot(Rec, 0, L.ModelNumber, Status);
  // Slot order, so the first value that cannot be stored is the one of the lowest slot.
  std::vector<std::pair<int, double>> Values;
  // Slot 0 means not stored; without the test such a parameter would overwrite the model number.
  for (const Param& P : L.Params)
    if (P.Slot > 0) Values.emplace_back(P.Slot, *P.Field);
  for (const FixedSlot& F : L.Fixed) Values.emplace_back(F.Slot, F.Value);
  if (L.GraphSlot > 0) {
    GraphRange G = WorkingRange();
    for (int i = 0; i < 5; ++i) Values.emplace_back(L.GraphSlot + i, *GraphField(G, i));
  }
  std::stable_sort(Values.begin(), Values.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [Slot, V] : Values) SetSlot(Rec, Slot, V, Status);
}

void UnpackPlain(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common) {
  Common.Description = GetDescription(Rec);
  Common.ModelId = GetSlot(Rec, 0);
  for (const Param& P : L.Params)
    if (P.Slot > 0 && !P.Marked) *P.Field = GetSlot(Rec, P.Slot);
}

// The comparison is strict: with MarkLimit -1, a slot holding -2 is marked, while -1 or a zeroed
// slot is not.
bool RecordMarked(const RecordLayout& L, const ModelFileRecord& Rec) {
  return L.MarkSlot <= 0 || GetSlot(Rec, L.MarkSlot) < L.MarkLimit;
}

void UnpackMarked(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common) {
  if (RecordMarked(L, Rec)) {
    for (const Param& P : L.Params)
      if (P.Slot > 0 && P.Marked) *P.Field = GetSlot(Rec, P.Slot);
    if (L.GraphSlot > 0)
      for (int i = 0; i < 5; ++i) *GraphField(Common.SavedGraphRange, i) = GetSlot(Rec, L.GraphSlot + i);
  }
  // Without the mark, this restores the range SavedGraphRange held before the read.
  SetWorkingRange(Common.SavedGraphRange);
}

UnpackOutcome UnpackLayout(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common) {
  UnpackPlain(L, Rec, Common);
  UnpackMarked(L, Rec, Common);
  return {};
}

}  // namespace gearcommon
