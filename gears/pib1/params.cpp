// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/pib1/pib1.h"

namespace pib1 {

namespace {

// Describes the stored variables once for both the data file and the geometry sheet, so a slot and
// its cell are changed in the same entry. The entries hold addresses into S, so they follow the
// current values without being rebuilt. List order is separate from slot order: the first entry
// here uses slot 25, while GVy, eleventh, uses slot 1. With valve slots 28 to 31 and 38, fixed
// slots 36 and 37 and the graph range, slots 1 to 45 are each taken once. Slot numbers are the
// file format, so renumbering one would misread existing files.
const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 2, .PortWidth = 31, .BobbinWidth = 29, .PortSpacing = 30, .BobbinSpacing = 28, .InsideAdm = 38}, {
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 25, .Sheet = 'G', .Caption = "Adjust Valve Posn  ", .Dec = 3, .Col = 1, .Row = 6},
    {.Field = &S.Mdl.EX, .Slot = 18, .Sheet = 'G', .Caption = "EX Ecc Rod         ", .Dec = 3, .Col = 40, .Row = 6},
    {.Field = &S.Mdl.BT, .Slot = 20, .Sheet = 'G', .Caption = "BT Valve Rod       ", .Dec = 3, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.AC, .Slot = 8, .Sheet = 'G', .Caption = "AC Main Crank Throw", .Dec = 3, .Col = 40, .Row = 7},
    {.Field = &S.Mdl.DGx, .Slot = 5, .Sheet = 'G', .Caption = "DGx Drop Link x    ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.DGy, .Slot = 6, .Sheet = 'G', .Caption = "DGy Drop Link y    ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.CG, .Slot = 7, .Sheet = 'G', .Caption = "CG Connecting Rod  ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.DU, .Slot = 4, .Sheet = 'G', .Caption = "DU Union Link      ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.UV, .Slot = 2, .Sheet = 'G', .Caption = "UV Comb Lever Bot  ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.TV, .Slot = 3, .Sheet = 'G', .Caption = "TV Comb Lever Top  ", .Dec = 3, .Col = 40, .Row = 10},
    {.Field = &S.Mdl.GVy, .Slot = 1, .Sheet = 'G', .Caption = "GVy PistRod2ValveRd", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.APx, .Slot = 9, .Sheet = 'G', .Caption = "APx  axle2bellpivot", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.APy, .Slot = 10, .Sheet = 'G', .Caption = "APy  axle2bellpivot", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.ALx, .Slot = 11, .Sheet = 'G', .Caption = "ALx  axle2yokepivot", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &S.Mdl.ALy, .Slot = 12, .Sheet = 'G', .Caption = "ALy  axle2yokepivot", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &S.Mdl.AE, .Slot = 13, .Sheet = 'G', .Caption = "AE Ecc Pin Radius  ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.CAE, .Slot = 14, .Sheet = 'G', .Caption = "CAE Crank2EccPinAng", .Dec = 3, .Col = 40, .Row = 15, .Degrees = true},
    {.Field = &S.Mdl.BP, .Slot = 15, .Sheet = 'G', .Caption = "BP BellCrankLower  ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.PZ, .Slot = 16, .Sheet = 'G', .Caption = "PZ BellCrankUpper  ", .Dec = 3, .Col = 40, .Row = 16},
    {.Field = &S.Mdl.BPZ, .Slot = 17, .Sheet = 'G', .Caption = "BPZ Bell Crank Ang ", .Dec = 3, .Col = 1, .Row = 17, .Degrees = true},
    {.Field = &S.Mdl.RY, .Slot = 19, .Sheet = 'G', .Caption = "RY Radius Bar      ", .Dec = 3, .Col = 40, .Row = 17},
    {.Field = &S.Mdl.LR, .Slot = 21, .Sheet = 'G', .Caption = "LR Rev Yoke Radius ", .Dec = 3, .Col = 1, .Row = 18},
    {.Field = &S.Mdl.XYx, .Slot = 22, .Sheet = 'G', .Caption = "XYx Sickle Backset ", .Dec = 3, .Col = 40, .Row = 18},
    {.Field = &S.Mdl.XYy, .Slot = 23, .Sheet = 'G', .Caption = "XYy Sickle Lower   ", .Dec = 3, .Col = 1, .Row = 19},
    {.Field = &S.Mdl.YZ, .Slot = 24, .Sheet = 'G', .Caption = "YZ Sickle upper    ", .Dec = 3, .Col = 40, .Row = 19},
    {.Field = &S.Mdl.FullRevYokeAngle, .Slot = 26, .Sheet = 'G', .Caption = "FullRevYokeAngle   ", .Dec = 3, .Col = 1, .Row = 20, .Degrees = true},
    {.Field = &S.Mdl.MidRevYokeAngle, .Slot = 27, .Sheet = 'G', .Caption = "MidRevYokeAngle    ", .Dec = 3, .Col = 40, .Row = 20, .Degrees = true},
    // Stored, edited on the Edit Current Variables and Edit Other sheets (Clearance on none).
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 32},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 33},
    {.Field = &S.Mdl.Common.Clearance, .Slot = 34},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 35},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 39},
    {.Field = &S.Mdl.Common.Forward, .Slot = 40},
});

// The graph range mark in slot 36 and the unused slot 37, both written 0; the graph range in
// slots 41 to 45, read only when the mark is below 0.001.
const gearcommon::FixedSlot kFixed[] = {{.Slot = kGraphRangeMarkSlot, .Value = 0.0},
                                        {.Slot = 37, .Value = 0.0}};

// Must stay below kParams and kFixed: objects in one source file are initialised in order of
// declaration, so a layout placed higher would be built from a table that does not exist yet. The
// mark settles whether a record's graph range is used. A file written through this layout holds
// 0.0 in slot 36, which is below 0.001, so its range is read back; a record with 1.0 there has its
// range left unread.
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = kGraphSlot,
                                       .MarkSlot = kGraphRangeMarkSlot,
                                       .MarkLimit = kGraphRangeMarkLimit};

}  // namespace

// The span does not own the entries; it views kParams, which is constant and lives until the
// program ends. Callers may therefore keep it, but they change the model through each entry's
// Field pointer, not through the table.
std::span<const gearcommon::Param> Params() { return kParams; }
// Returns the one shared layout by reference. The model definition names this function instead of
// copying the layout, so slots and limits are kept in this file alone.
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace pib1
