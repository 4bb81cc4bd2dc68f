// The parameter table (the link motion's parameters in the Stephenson slots and cells, then
// the valve rod and the direction of this model) and the data file record it lays out.
#include "gears/common/stephenson_params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

namespace {

// Slots 18 to 32 hold the link.
const std::vector<gearcommon::Param> kParams = gearcommon::StephensonParams(S.Mdl.Common, S.Mdl.Dims, 18, {
    {.Field = &S.Mdl.ValveEye2Hang, .Slot = 33, .Sheet = 'G', .Caption = "ValveEye2Hang      ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.ValveHang2Die, .Slot = 34, .Sheet = 'G', .Caption = "ValveHang2Die      ", .Dec = 3, .Col = 40, .Row = 15},
    // Stored, edited on the Edit Current Variables sheet.
    {.Field = &S.Mdl.Common.Forward, .Slot = 35},
});

// The graph range follows the direction, from slot 36.
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = gearcommon::kStephensonFixed,
                                       .GraphSlot = 36,
                                       .MarkSlot = gearcommon::kStephensonMarkSlot,
                                       .MarkLimit = gearcommon::kStephensonMarkLimit};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace dun1
