// The data file slots of the model, from the parameter table; nothing is tested on reading.
#include "gears/common/params.h"
#include "gears/gox1/gox1.h"

namespace gox1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  gearcommon::UnpackPlain(Layout(), Rec, S.Mdl.Common);
  gearcommon::UnpackMarked(Layout(), Rec, S.Mdl.Common);
  return {};
}

}  // namespace gox1
