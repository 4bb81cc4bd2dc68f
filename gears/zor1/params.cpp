// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/zor1/zor1.h"

namespace zor1 {

namespace {

// Slot and cell are independent: CX sits beside CG on row 8 but is stored in slot 8, not 4.
// Changing a Slot makes existing files load into the wrong variable, while Col and Row only place
// the cell. The five valve slots in the first braces (17 to 20 and 25) fill the gaps in the list,
// so with graph slots 33 to 37 each slot from 1 to 41 has one use; a new entry must not reuse one.
// The entries hold addresses inside S, so S must stay one fixed object. Both lift-arm angles are
// radians in memory, hence Degrees: -pi/6 corresponds to -30.
const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 2, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 25}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %          ", .Dec = 1, .Col = 1, .Row = 6},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 7},
    {.Field = &S.Mdl.CG, .Slot = 3, .Sheet = 'G', .Caption = "CG ConRod            ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.CX, .Slot = 8, .Sheet = 'G', .Caption = "CX Crank2Link        ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.ATx, .Slot = 4, .Sheet = 'G', .Caption = "ATx Axle2CombLevPivot", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.ATy, .Slot = 5, .Sheet = 'G', .Caption = "ATy Axle2CombLevPivot", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.UXx, .Slot = 9, .Sheet = 'G', .Caption = "UXx Link2CombLev     ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.UXy, .Slot = 10, .Sheet = 'G', .Caption = "UXy Link2CombLev     ", .Dec = 3, .Col = 40, .Row = 10},
    {.Field = &S.Mdl.ARx, .Slot = 6, .Sheet = 'G', .Caption = "ARx Axle2RevArmPivot  ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.ARy, .Slot = 7, .Sheet = 'G', .Caption = "ARy Axle2RevArmPivot  ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.STx, .Slot = 13, .Sheet = 'G', .Caption = "STx CombLevTop Offset ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.STy, .Slot = 14, .Sheet = 'G', .Caption = "STy CombLevTop Length ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.SWx, .Slot = 27, .Sheet = 'G', .Caption = "SWx Explink. See help ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.SWy, .Slot = 28, .Sheet = 'G', .Caption = "SWy ExpLink. See help ", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.ExpLinkLength, .Slot = 39, .Sheet = 'G', .Caption = "ExpLink Length       ", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &S.Mdl.WX, .Slot = 11, .Sheet = 'G', .Caption = "WX Link              ", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &S.Mdl.TU, .Slot = 12, .Sheet = 'G', .Caption = "TU CombLever         ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.BV, .Slot = 15, .Sheet = 'G', .Caption = "BV Radius rod length ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.ES, .Slot = 16, .Sheet = 'G', .Caption = "ES ExpLink. See help ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.LV, .Slot = 29, .Sheet = 'G', .Caption = "LV ValveClevis2Lifter", .Dec = 3, .Col = 40, .Row = 16},
    {.Field = &S.Mdl.KL, .Slot = 30, .Sheet = 'G', .Caption = "KL Lift Link Length  ", .Dec = 3, .Col = 1, .Row = 17},
    {.Field = &S.Mdl.MidLiftArmAngle, .Slot = 41, .Sheet = 'G', .Caption = "MidLiftArmAngle      ", .Dec = 3, .Col = 40, .Row = 17, .Degrees = true},
    {.Field = &S.Mdl.FullLiftArmAngle, .Slot = 40, .Sheet = 'G', .Caption = "FullLiftArmAngle     ", .Dec = 3, .Col = 1, .Row = 18, .Degrees = true},
    {.Field = &S.Mdl.KR, .Slot = 31, .Sheet = 'G', .Caption = "KR Lift Arm Length   ", .Dec = 3, .Col = 40, .Row = 18},
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 1, .Row = 19},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 26},
    {.Field = &S.Mdl.Common.Forward, .Slot = 32},
});

// Slot 42 of a written file holds a filler; 43 to 49 stay zero. No format mark: every slot
// of the layout, the graph range of slots 33 to 37 included, is read from any file.
const gearcommon::FixedSlot kFixed[] = {{.Slot = 42, .Value = kFiller}};

// One layout serves both directions: PackRecord writes by it and UnpackRecord reads by it, so the
// two cannot disagree about a slot. It must stay below kParams and kFixed, because objects in one
// source file are initialised from top to bottom and the parameter vector is filled at run time.
// The five graph values just fit between Forward in slot 32 and AdjustValvePosition in slot 38;
// starting them at 34 would run into the latter.
const gearcommon::RecordLayout kLayout{
    .ModelNumber = kModelNumber, .Params = kParams, .Fixed = kFixed, .GraphSlot = 33};

}  // namespace

// A view, not a copy: it stays valid because the vector is constant and lives as long as the
// program. EditGeometry passes it on with the letter 'G', which matches the Sheet mark of the
// geometry entries.
std::span<const gearcommon::Param> Params() { return kParams; }
// Definition names this function instead of the object, so building the definition does not read
// the layout.
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace zor1
