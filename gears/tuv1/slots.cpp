// The data file slots of the model: the parameter table's slots, zeros in the four slots
// that carry no variable, and the graph range in slots 41 to 45, read only when the mark in
// slot 36 is below 0.001 (as this model writes it).
#include "gears/common/params.h"
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::UnpackPlain(Layout(), Rec, S.Mdl.Common);
  gearcommon::UnpackMarked(Layout(), Rec, S.Mdl.Common);
  return {};
}

}  // namespace tuv1
