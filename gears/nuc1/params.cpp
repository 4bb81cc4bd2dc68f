// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/nuc1/nuc1.h"

namespace nuc1 {

namespace {

const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 29}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %          ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.GC, .Slot = 3, .Sheet = 'G', .Caption = "GC ConRod            ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.CE, .Slot = 4, .Sheet = 'G', .Caption = "CE Return Crank Len  ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.BE, .Slot = 5, .Sheet = 'G', .Caption = "BE Ecc to vibr link  ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.FullRevArmAng, .Slot = 11, .Sheet = 'G', .Caption = "FullRevArmAng        ", .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    {.Field = &S.Mdl.BL, .Slot = 8, .Sheet = 'G', .Caption = "BL Vibrating Link    ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.VX, .Slot = 9, .Sheet = 'G', .Caption = "VX Valve Rod         ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ARx, .Slot = 6, .Sheet = 'G', .Caption = "ARx  Axle2WeighShft  ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.ARy, .Slot = 7, .Sheet = 'G', .Caption = "ARy  Axle2WeighShft  ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.EX, .Slot = 10, .Sheet = 'G', .Caption = "EX Eccentric Rod     ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.MidRevArmAng, .Slot = 12, .Sheet = 'G', .Caption = "MidRevArmAng         ", .Dec = 3, .Col = 40, .Row = 13, .Degrees = true},
    {.Field = &S.Mdl.LR, .Slot = 13, .Sheet = 'G', .Caption = "LR Reversing Arm     ", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 40, .Row = 14},
    // Stored, edited on the "Edit Current Variables" and "Edit Other" sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 26},
    {.Field = &S.Mdl.Common.Forward, .Slot = 28},
});

// The slots between the stored ones hold 1.0 in a written file; slots 39 to 49 stay zero. No
// format mark: every file is read alike, the graph range from slots 33 to 37.
const gearcommon::FixedSlot kFixed[] = {
    {.Slot = 14, .Value = kUnusedSlot}, {.Slot = 15, .Value = kUnusedSlot},
    {.Slot = 16, .Value = kUnusedSlot}, {.Slot = 25, .Value = kUnusedSlot},
    {.Slot = 27, .Value = kUnusedSlot}, {.Slot = 30, .Value = kUnusedSlot},
    {.Slot = 31, .Value = kUnusedSlot}, {.Slot = 32, .Value = kUnusedSlot}};

const gearcommon::RecordLayout kLayout{
    .ModelNumber = kModelNumber, .Params = kParams, .Fixed = kFixed, .GraphSlot = 33};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace nuc1
