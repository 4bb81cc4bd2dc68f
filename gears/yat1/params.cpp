// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/yat1/yat1.h"

namespace yat1 {

namespace {

using gearcommon::Param;

ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

const Param kParams[] = {
    {.Field = &c.PortWidth, .Slot = 20, .Sheet = 'G', .Caption = "PortWidth          ", .Dec = 3, .Col = 1, .Row = 3},
    {.Field = &c.BobbinWidth, .Slot = 18, .Sheet = 'G', .Caption = "BobbinWidth        ", .Dec = 3, .Col = 40, .Row = 3},
    {.Field = &c.PortSpacing, .Slot = 19, .Sheet = 'G', .Caption = "PortSpacing        ", .Dec = 3, .Col = 1, .Row = 4},
    {.Field = &c.BobbinSpacing, .Slot = 17, .Sheet = 'G', .Caption = "BobbinSpacing      ", .Dec = 3, .Col = 40, .Row = 4},
    {.Field = &c.InsideAdm, .Slot = 27, .Sheet = 'G', .Caption = "Inside Adm? +/-=Y/N", .Dec = 1, .Col = 1, .Row = 5},
    {.Field = &c.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %          ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &m.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &m.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &m.CG, .Slot = 3, .Sheet = 'G', .Caption = "CG ConRod            ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &m.FG, .Slot = 4, .Sheet = 'G', .Caption = "FG XheadPin2ConLink  ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &m.DE, .Slot = 5, .Sheet = 'G', .Caption = "DE Anchor Link       ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &m.FullRevSlideAng, .Slot = 11, .Sheet = 'G', .Caption = "FullRevSlideAng      ", .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    {.Field = &m.BU, .Slot = 6, .Sheet = 'G', .Caption = "BU Combining Link    ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &m.TV, .Slot = 13, .Sheet = 'G', .Caption = "TV Valve Rod         ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &m.ARx, .Slot = 7, .Sheet = 'G', .Caption = "ARx  Axle2WeighShft  ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &m.ARy, .Slot = 8, .Sheet = 'G', .Caption = "ARy  Axle2WeighShft  ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &m.ADx, .Slot = 9, .Sheet = 'G', .Caption = "ADx  Axle2AnchorLink ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &m.ADy, .Slot = 10, .Sheet = 'G', .Caption = "ADy  Axle2AnchorLink ", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &m.TU, .Slot = 14, .Sheet = 'G', .Caption = "TU Combining Link Top", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &m.MidRevSlideAngle, .Slot = 12, .Sheet = 'G', .Caption = "MidRevSlideAngle     ", .Dec = 3, .Col = 40, .Row = 14, .Degrees = true},
    {.Field = &m.EF, .Slot = 15, .Sheet = 'G', .Caption = "EF Connecting Link   ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &m.EU, .Slot = 16, .Sheet = 'G', .Caption = "EU Connecting Link   ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &m.RevSlideLength, .Slot = 25, .Sheet = 'G', .Caption = "Rev Slide length     ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &m.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 40, .Row = 16},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &c.SteamChestPressure, .Slot = 21}, {.Field = &c.ExhaustPressure, .Slot = 22},
    {.Field = &c.Gamma, .Slot = 24}, {.Field = &c.MaxPlotPressure, .Slot = 26},
    {.Field = &c.Forward, .Slot = 28},
};

// Slots 29 to 32 are written with a filler and never read; 39 to 49 stay zero. No format
// mark: the graph range of slots 33 to 37 is read from any file, like every other slot.
const gearcommon::FixedSlot kFillers[] = {{29, kFiller}, {30, kFiller}, {31, kFiller}, {32, kFiller}};
const gearcommon::RecordLayout kLayout{
    .ModelNumber = kModelNumber, .Params = kParams, .Fixed = kFillers, .GraphSlot = 33};

}  // namespace

std::span<const Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace yat1
