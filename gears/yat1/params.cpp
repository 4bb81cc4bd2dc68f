// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/yat1/yat1.h"

namespace yat1 {

namespace {

const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 27}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %          ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.CG, .Slot = 3, .Sheet = 'G', .Caption = "CG ConRod            ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.FG, .Slot = 4, .Sheet = 'G', .Caption = "FG XheadPin2ConLink  ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.DE, .Slot = 5, .Sheet = 'G', .Caption = "DE Anchor Link       ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.FullRevSlideAng, .Slot = 11, .Sheet = 'G', .Caption = "FullRevSlideAng      ", .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    {.Field = &S.Mdl.BU, .Slot = 6, .Sheet = 'G', .Caption = "BU Combining Link    ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.TV, .Slot = 13, .Sheet = 'G', .Caption = "TV Valve Rod         ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ARx, .Slot = 7, .Sheet = 'G', .Caption = "ARx  Axle2WeighShft  ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.ARy, .Slot = 8, .Sheet = 'G', .Caption = "ARy  Axle2WeighShft  ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.ADx, .Slot = 9, .Sheet = 'G', .Caption = "ADx  Axle2AnchorLink ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.ADy, .Slot = 10, .Sheet = 'G', .Caption = "ADy  Axle2AnchorLink ", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.TU, .Slot = 14, .Sheet = 'G', .Caption = "TU Combining Link Top", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &S.Mdl.MidRevSlideAngle, .Slot = 12, .Sheet = 'G', .Caption = "MidRevSlideAngle     ", .Dec = 3, .Col = 40, .Row = 14, .Degrees = true},
    {.Field = &S.Mdl.EF, .Slot = 15, .Sheet = 'G', .Caption = "EF Connecting Link   ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.EU, .Slot = 16, .Sheet = 'G', .Caption = "EU Connecting Link   ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.RevSlideLength, .Slot = 25, .Sheet = 'G', .Caption = "Rev Slide length     ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 40, .Row = 16},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 26},
    {.Field = &S.Mdl.Common.Forward, .Slot = 28},
});

// Slots 29 to 32 are written with a filler and never read; 39 to 49 stay zero. No format
// mark: the graph range of slots 33 to 37 is read from any file, like every other slot.
const gearcommon::FixedSlot kFixed[] = {{.Slot = 29, .Value = kFiller}, {.Slot = 30, .Value = kFiller},
                                        {.Slot = 31, .Value = kFiller}, {.Slot = 32, .Value = kFiller}};

const gearcommon::RecordLayout kLayout{
    .ModelNumber = kModelNumber, .Params = kParams, .Fixed = kFixed, .GraphSlot = 33};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace yat1
