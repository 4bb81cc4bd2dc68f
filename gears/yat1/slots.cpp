// The data file slots, from the parameter table. No slot is tested on reading: a file of
// another gear model loads slot by slot, and its model number is kept in ModelId.
#include "gears/common/params.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::CommonModel& c = S.Mdl.Common;
  gearcommon::UnpackPlain(Layout(), Rec, c);
  gearcommon::UnpackMarked(Layout(), Rec, c);  // no mark: the graph range always
  return {};
}

}  // namespace yat1
