// The data file slots of the model: the parameter table's slots, the format mark in slot 25
// and the graph range in slots 37 to 41, read (with APy in slot 42) only from marked files.
#include "gears/common/autosetting_forms.h"
#include "gears/common/params.h"
#include "gears/rux2/rux2.h"

namespace rux2 {

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);
}

// APy derives from GVy and TV unless a marked file carries its own; a file written before the
// return crank was stored (EX 0) gets half the stroke for AE and the caution notice.
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  ModelBlock& m = S.Mdl;
  return gearcommon::UnpackReturnCrankRecord(Layout(), Rec, m.Common,
                                             {m.GVy, m.TV, m.APy, m.PistStroke, m.AE, m.EX});
}

}  // namespace rux2
