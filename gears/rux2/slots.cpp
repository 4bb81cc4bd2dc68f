// The data file slots of the model: the parameter table's slots, the format mark in slot 25
// and the graph range in slots 37 to 41, read (with APy in slot 42) only from marked files.
#include "gears/common/params.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

// Files written before the return crank was stored (EX 0) get half the stroke for AE and
// this notice.
const char* const kOldDataLines[] = {
    "Caution: old data. Setting required", "Go to Edit/Geom and fix AE, EX, EccLeads",
    "Alternatively, go to Edit/Main and set", "Autosetting to +1.  Then the program",
    "sets them up for you.      Key..."};
const gearcommon::NoticeForm kOldData{.Lines = kOldDataLines};

}  // namespace

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  ModelBlock& m = S.Mdl;
  gearcommon::UnpackPlain(Layout(), Rec, m.Common);
  m.APy = m.GVy + m.TV;
  gearcommon::UnpackMarked(Layout(), Rec, m.Common);
  if (m.EX != 0.0) return {};
  m.AE = m.PistStroke / 2;
  return {.Notice = &kOldData};
}

}  // namespace rux2
