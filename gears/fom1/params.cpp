// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/fom1/fom1.h"

namespace fom1 {

namespace {

using gearcommon::Param;

gearcommon::CommonModel& C = S.Mdl.Common;

const Param kParams[] = {
    {.Field = &C.PortWidth, .Slot = 9, .Sheet = 'G', .Caption = "PortWidth          ", .Dec = 3, .Col = 1, .Row = 3},
    {.Field = &C.BobbinWidth, .Slot = 7, .Sheet = 'G', .Caption = "BobbinWidth        ", .Dec = 3, .Col = 40, .Row = 3},
    {.Field = &C.PortSpacing, .Slot = 8, .Sheet = 'G', .Caption = "PortSpacing        ", .Dec = 3, .Col = 1, .Row = 4},
    {.Field = &C.BobbinSpacing, .Slot = 6, .Sheet = 'G', .Caption = "BobbinSpacing      ", .Dec = 3, .Col = 40, .Row = 4},
    {.Field = &C.InsideAdm, .Slot = 16, .Sheet = 'G', .Caption = "Inside Adm? +/-=Y/N", .Dec = 1, .Col = 1, .Row = 5},
    {.Field = &C.Clearance, .Slot = 12, .Sheet = 'G', .Caption = "Clearance %        ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke         ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.ConRod, .Slot = 5, .Sheet = 'G', .Caption = "ConRod             ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.EccentricThrow, .Slot = 2, .Sheet = 'G', .Caption = "Eccentric throw    ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.EccentricRodLength, .Slot = 3, .Sheet = 'G', .Caption = "Eccentric Rod leng ", .Dec = 3, .Col = 1, .Row = 11},
    // Held in degrees: no conversion.
    {.Field = &S.Mdl.EccentricAngle, .Slot = 4, .Sheet = 'G', .Caption = "Eccentric Angle    ", .Dec = 3, .Col = 1, .Row = 12},
    // Stored, edited on the Edit Other sheet.
    {.Field = &C.SteamChestPressure, .Slot = 10},
    {.Field = &C.ExhaustPressure, .Slot = 11},
    {.Field = &C.Gamma, .Slot = 13},
    {.Field = &C.MaxPlotPressure, .Slot = 15},
};

// The graph-range mark in slot 14 (this model writes every range it stores) and the unused
// slot 17.
const gearcommon::FixedSlot kFixed[] = {{kGraphMarkSlot, 0.0}, {17, 0.0}};

const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = 18,
                                       .MarkSlot = kGraphMarkSlot,
                                       .MarkLimit = kGraphMarkLimit};

}  // namespace

std::span<const Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace fom1
