// One table of a gear model's parameters: for each stored variable its field, its record
// slot and where a sheet shows it. The model's data file record and its regular sheets are
// both driven from it, so the lists cannot drift apart.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "gears/common/common_model.h"
#include "gears/common/operations.h"
#include "gears/common/record.h"

namespace gearcommon {

struct Param {
  double* Field = nullptr;
  int Slot = 0;                   // record slot 1..49; 0: not stored
  char Sheet = 0;                 // 'G' Edit Geometry, 'M' a model's own main sheet; 0: none
  const char* Caption = nullptr;  // exact, trailing blanks included
  int Dec = 3;                    // decimals shown
  int Col = 1;                    // window column of the caption
  int Row = 0;                    // window row of the caption
  bool Degrees = false;           // held in radians, shown and typed in degrees
  bool Marked = false;            // read only from files that carry the format mark
};

// Where a table places the valve geometry block that every "Edit Geometry" sheet opens with:
// the row of its first line and the record slot of each of its five parameters.
struct ValveBlock {
  int Row = 0;  // PortWidth | BobbinWidth on this row, PortSpacing | BobbinSpacing on the next
  int PortWidth = 0, BobbinWidth = 0, PortSpacing = 0, BobbinSpacing = 0, InsideAdm = 0;
};

// A model's table: the valve geometry block (PortWidth | BobbinWidth on Valve.Row,
// PortSpacing | BobbinSpacing on the next, Inside Adm below them; columns 1 and 40; three
// decimals, Inside Adm one) followed by the model's own parameters.
std::vector<Param> WithValveGeometry(CommonModel& C, const ValveBlock& Valve,
                                     std::initializer_list<Param> Own);

// A constant a record holds in a slot of its own (a format mark, a filler), written only.
struct FixedSlot {
  int Slot = 0;
  double Value = 0;
};

// Where the parameters, the graph range and the format mark lie in the record.
struct RecordLayout {
  double ModelNumber = 0;            // slot 0
  std::span<const Param> Params;
  std::span<const FixedSlot> Fixed;  // written as they stand, never read
  int GraphSlot = 0;                 // first of the five graph-range slots (0: none)
  // The format mark: when MarkSlot is above 0 the graph range and the Marked parameters are
  // read only from a record whose MarkSlot holds a value below MarkLimit.
  int MarkSlot = 0;
  double MarkLimit = 0;
};

// ClearRecord; the description; the model number; every stored parameter, the constants and
// the working graph range, in slot order, all through the one Status.
void PackLayout(const RecordLayout& L, const std::string& Description, ModelFileRecord& Rec,
                PackStatus& Status);

// Description and model number into Common, then every parameter that is not Marked.
void UnpackPlain(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common);
// True when the record carries the format mark (always true for a layout without one).
bool RecordMarked(const RecordLayout& L, const ModelFileRecord& Rec);
// The Marked parameters and the graph range (into Common.SavedGraphRange), when the record
// carries the mark; then the working range is set to Common.SavedGraphRange either way.
void UnpackMarked(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common);
// The whole reading of a model that derives nothing from its record and tests nothing:
// UnpackPlain, then UnpackMarked; no notice.
UnpackOutcome UnpackLayout(const RecordLayout& L, const ModelFileRecord& Rec, CommonModel& Common);

}  // namespace gearcommon
