// The data file slots: the parameter table's slots, the graph range in slots 36 to 40 read
// when slot 14 is below 0.001.
#include "gears/common/params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::UnpackPlain(Layout(), Rec, S.Mdl.Common);
  gearcommon::UnpackMarked(Layout(), Rec, S.Mdl.Common);
  return {};
}

}  // namespace dun1
