// The parameter table: the link motion's parameters in the Stephenson slots and cells, and the
// valve rod and direction of this model.
#include <vector>

#include "gears/common/stephenson_params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

namespace {

using gearcommon::Param;

const Param kOwn[] = {
    {.Field = &S.Mdl.ValveEye2Hang, .Slot = 33, .Sheet = 'G', .Caption = "ValveEye2Hang      ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.ValveHang2Die, .Slot = 34, .Sheet = 'G', .Caption = "ValveHang2Die      ", .Dec = 3, .Col = 40, .Row = 15},
    // Edited on the Edit Current Variables sheet.
    {.Field = &S.Mdl.Common.Forward, .Slot = 35},
};

const std::vector<Param>& Table() {
  static const std::vector<Param> T =
      gearcommon::StephensonParams(S.Mdl.Common, S.Mdl.Dims, kLinkSlot, kOwn);
  return T;
}

}  // namespace

std::span<const Param> Params() { return Table(); }

const gearcommon::RecordLayout& Layout() {
  static const gearcommon::RecordLayout L =
      gearcommon::StephensonLayout(kModelNumber, Params(), kGraphSlot);
  return L;
}

}  // namespace dun1
