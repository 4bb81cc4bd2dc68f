// The parameter table and the data file record it lays out. Slots 1 to 17 follow the other
// Stephenson record; the lever and valve rod take slots 18 to 21, the link 22 to 36, the
// direction as last worked out 37 and the graph range 38 to 42.
#include "gears/common/stephenson_params.h"
#include "gears/dun2/dun2.h"

namespace dun2 {

namespace {

const std::vector<gearcommon::Param> kParams = gearcommon::StephensonParams(S.Mdl.Common, S.Mdl.Dims, 22, {
    {.Field = &S.Mdl.ValveRodHangTop, .Slot = 18, .Sheet = 'G', .Caption = "ValveRodHangTop    ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.ValveRodLength, .Slot = 19, .Sheet = 'G', .Caption = "ValveRodLength     ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.PistRod2ValveRod, .Slot = 20, .Sheet = 'G', .Caption = "PistRod2ValveRod   ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ModValveRodX, .Slot = 21, .Sheet = 'G', .Caption = "ModValveRodX       ", .Dec = 3, .Col = 40, .Row = 17},
    // Stored: the direction the set-up worked out from the gear.
    {.Field = &S.Mdl.Common.Forward, .Slot = 37},
});

const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = gearcommon::kStephensonFixed,
                                       .GraphSlot = 38,
                                       .MarkSlot = gearcommon::kStephensonMarkSlot,
                                       .MarkLimit = gearcommon::kStephensonMarkLimit};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace dun2
