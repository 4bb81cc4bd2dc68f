// The data file slots: the parameter table's slots, the format mark -2.6 in slot 25, and the
// graph range in slots 33 to 37 with APy in slot 38, read only from marked files.
#include "gears/common/autosetting_forms.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  ModelBlock& b = S.Mdl;
  return gearcommon::UnpackReturnCrankRecord(
      Layout(), Rec, b.Common,
      {.GVy = b.GVy, .TV = b.TV, .APy = b.APy, .PistStroke = b.PistStroke, .AE = b.AE,
       .EX = b.EX});
}

}  // namespace rux1
