// The data file slots of the model: the parameter table's slots, zeros in the four slots
// that carry no variable, and the graph range in slots 41 to 45, read only when the mark in
// slot 36 is below 0.001 (as this model writes it).
#include "gears/common/params.h"
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  const gearcommon::CommonModel& Shared = S.Mdl.Common;
  gearcommon::PackLayout(Layout(), Shared.Description, Rec, Status);
}

// Every slot that names a variable is read, whatever model wrote the record; nothing is
// tested, so no notice is ever shown.
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  const gearcommon::RecordLayout& Slots = Layout();
  gearcommon::CommonModel& Shared = S.Mdl.Common;
  gearcommon::UnpackPlain(Slots, Rec, Shared);
  gearcommon::UnpackMarked(Slots, Rec, Shared);
  return gearcommon::UnpackOutcome{.Notice = nullptr};
}

}  // namespace tuv1
