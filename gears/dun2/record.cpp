// The parameter table, the data file slots and the sheets. Slots 1 to 17 follow the other
// Stephenson record; the lever and valve rod take slots 18 to 21, the link 22 to 36, the
// direction as last worked out 37 and the graph range 38 to 42.
#include "gears/common/stephenson_params.h"
#include "gears/dun2/dun2.h"

namespace dun2 {

namespace {

const gearcommon::Param kLever[] = {
    {.Field = &S.Mdl.ValveRodHangTop, .Slot = 18, .Sheet = 'G', .Caption = "ValveRodHangTop    ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.ValveRodLength, .Slot = 19, .Sheet = 'G', .Caption = "ValveRodLength     ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.PistRod2ValveRod, .Slot = 20, .Sheet = 'G', .Caption = "PistRod2ValveRod   ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ModValveRodX, .Slot = 21, .Sheet = 'G', .Caption = "ModValveRodX       ", .Dec = 3, .Col = 40, .Row = 17},
    {.Field = &S.Mdl.Common.Forward, .Slot = 37}};

const gearcommon::StephensonRecord& Rec5() {
  static const gearcommon::StephensonRecord R(S.Mdl.Common, S.Mdl.Dims, kLever, kModelNumber,
                                              22, 38);
  return R;
}

}  // namespace

std::span<const gearcommon::Param> Params() { return Rec5().Params(); }
const gearcommon::RecordLayout& Layout() { return Rec5().Layout(); }
void PackRecord(gearcommon::ModelFileRecord& R, gearcommon::PackStatus& St) { Rec5().Pack(R, St); }
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& R) { return Rec5().Unpack(R); }

// No direction cell: the direction follows the gear.
void EditMain() { gearcommon::EditStephensonCurrentVariables(S.Mdl.Common, false); }
void EditGeometry() { gearcommon::EditStephensonGeometry(Params()); }

}  // namespace dun2
