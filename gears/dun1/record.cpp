// The parameter table (the link motion's parameters in the Stephenson slots and cells, then
// the valve rod and the direction of this model), the data file slots and the two sheets.
#include "gears/common/stephenson_params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

namespace {

using gearcommon::Param;

const Param kValveRodAndDirection[] = {
    {.Field = &S.Mdl.ValveEye2Hang, .Slot = 33, .Sheet = 'G', .Caption = "ValveEye2Hang      ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.ValveHang2Die, .Slot = 34, .Sheet = 'G', .Caption = "ValveHang2Die      ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.Common.Forward, .Slot = 35},  // on the Edit Current Variables sheet
};

// Slots 18 to 32 hold the link; the graph range follows the direction, from slot 36.
const gearcommon::StephensonRecord& Record() {
  static const gearcommon::StephensonRecord R(S.Mdl.Common, S.Mdl.Dims, kValveRodAndDirection,
                                              kModelNumber, 18, 36);
  return R;
}

}  // namespace

std::span<const Param> Params() { return Record().Params(); }
const gearcommon::RecordLayout& Layout() { return Record().Layout(); }

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  Record().Pack(Rec, Status);
}
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  return Record().Unpack(Rec);
}

// The direction of running is this model's own setting.
void EditMain() { gearcommon::EditStephensonCurrentVariables(S.Mdl.Common, true); }
void EditGeometry() { gearcommon::EditStephensonGeometry(Params()); }

}  // namespace dun1
