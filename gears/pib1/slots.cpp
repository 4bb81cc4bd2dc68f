// The data file slots of the model: the parameter table's slots, the graph range mark in
// slot 36 (written 0) and the graph range in slots 41 to 45, read only when the mark is below
// 0.001.
#include "gears/common/params.h"
#include "gears/pib1/pib1.h"

namespace pib1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::UnpackPlain(Layout(), Rec, S.Mdl.Common);
  gearcommon::UnpackMarked(Layout(), Rec, S.Mdl.Common);
  return {};
}

}  // namespace pib1
