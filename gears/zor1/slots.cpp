// The data file slots of the model, from the parameter table; nothing is tested on reading,
// so a file of another gear model loads slot by slot like one of this model.
#include "gears/common/params.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::UnpackPlain(Layout(), Rec, S.Mdl.Common);
  gearcommon::UnpackMarked(Layout(), Rec, S.Mdl.Common);
  return {};
}

}  // namespace zor1
