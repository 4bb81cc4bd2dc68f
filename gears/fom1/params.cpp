// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/fom1/fom1.h"

namespace fom1 {

namespace {

const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 9, .BobbinWidth = 7, .PortSpacing = 8, .BobbinSpacing = 6, .InsideAdm = 16}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 12, .Sheet = 'G', .Caption = "Clearance %        ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke         ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.ConRod, .Slot = 5, .Sheet = 'G', .Caption = "ConRod             ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.EccentricThrow, .Slot = 2, .Sheet = 'G', .Caption = "Eccentric throw    ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.EccentricRodLength, .Slot = 3, .Sheet = 'G', .Caption = "Eccentric Rod leng ", .Dec = 3, .Col = 1, .Row = 11},
    // Held in degrees: no conversion.
    {.Field = &S.Mdl.EccentricAngle, .Slot = 4, .Sheet = 'G', .Caption = "Eccentric Angle    ", .Dec = 3, .Col = 1, .Row = 12},
    // Stored, edited on the Edit Other sheet.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 10},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 11},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 13},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 15},
});

// The graph-range mark in slot 14 (this model writes every range it stores) and the unused
// slot 17; the graph range from slot 18, read only below the mark's limit.
const gearcommon::FixedSlot kFixed[] = {{.Slot = kGraphMarkSlot, .Value = 0.0},
                                        {.Slot = 17, .Value = 0.0}};

const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = 18,
                                       .MarkSlot = kGraphMarkSlot,
                                       .MarkLimit = kGraphMarkLimit};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace fom1
