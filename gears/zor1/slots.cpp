// The data file slots of the model, from the parameter table; nothing is tested on reading,
// so a file of another gear model loads slot by slot like one of this model.
#include "gears/common/params.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

// The plain slots and then the graph range (no format mark gates it).
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::CommonModel& c = S.Mdl.Common;
  gearcommon::UnpackPlain(Layout(), Rec, c);
  gearcommon::UnpackMarked(Layout(), Rec, c);
  return gearcommon::UnpackOutcome{};
}

}  // namespace zor1
