// The parameter table: every stored variable with its record slot and, for those on the
// "Edit Geometry" sheet, its cell, in the order the sheet's cursor moves (row by row, the
// left column first).
#include <vector>

#include "gears/rux1/rux1.h"

namespace rux1 {

namespace {

// Ties the address of each stored number in S to its record slot and, where Sheet is 'G', to a
// cell that EditGeometry shows. Slot and cell are independent: DGx is listed before DGy but holds
// slot 8 against 7. With the five valve slots, kFixed and the graph range, slots 1 to 38 are each
// used once, so a new variable needs a slot above 38, and renumbering one would misread saved
// files. FullLiftArmAng is held in radians and marked Degrees for the sheet, where 0.7 is about
// 40.1.
const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 29}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %        ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke         ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.TV, .Slot = 3, .Sheet = 'G', .Caption = "TV CombLevTopExt   ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.UV, .Slot = 4, .Sheet = 'G', .Caption = "UV CombLevBotExt   ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.GC, .Slot = 5, .Sheet = 'G', .Caption = "GC Conrod          ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.FullLiftArmAng, .Slot = 16, .Sheet = 'G', .Caption = "FullLiftArmAng     ", .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    {.Field = &S.Mdl.DGx, .Slot = 8, .Sheet = 'G', .Caption = "DGx Droplinkx      ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.DGy, .Slot = 7, .Sheet = 'G', .Caption = "DGy Droplinky      ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.PXx, .Slot = 9, .Sheet = 'G', .Caption = "PXx  ExpLinkEyex   ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.PXy, .Slot = 10, .Sheet = 'G', .Caption = "PXy  ExpLinkEyey   ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.DieBlockChord, .Slot = 11, .Sheet = 'G', .Caption = "DieBlockChord      ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.APx, .Slot = 12, .Sheet = 'G', .Caption = "APx AxleToRevShaft", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.APy, .Slot = 38, .Sheet = 'G', .Caption = "APy Axle2ExpLinkTrun ", .Dec = 3, .Col = 1, .Row = 14, .Marked = true},
    {.Field = &S.Mdl.LR, .Slot = 14, .Sheet = 'G', .Caption = "LR  Rev arm length ", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &S.Mdl.ARx, .Slot = 15, .Sheet = 'G', .Caption = "ARx RevShaftPosit ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.CE, .Slot = 6, .Sheet = 'G', .Caption = "CE RetCrankLength  ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.AE, .Slot = 30, .Sheet = 'G', .Caption = "AE Ecc pin radius     ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.EX, .Slot = 31, .Sheet = 'G', .Caption = "EX Ecc rod length     ", .Dec = 3, .Col = 40, .Row = 16},
    {.Field = &S.Mdl.EccLeads, .Slot = 32, .Sheet = 'G', .Caption = "Ecc leads? +/- = Y/N", .Dec = 1, .Col = 1, .Row = 17},
    {.Field = &S.Mdl.BT, .Slot = 13, .Sheet = 'G', .Caption = "BT Radius Rod Leng ", .Dec = 3, .Col = 40, .Row = 17},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 26},
    {.Field = &S.Mdl.Common.Forward, .Slot = 28},
});

// The format mark and the unused slot 27; the graph range from slot 33, read (with APy) only
// below the format mark's limit; slots 39 to 49 stay zero.
const gearcommon::FixedSlot kFixed[] = {{.Slot = kFormatMarkSlot, .Value = kFormatMark},
                                        {.Slot = 27, .Value = 0.0}};

// Stands after kParams and kFixed because it is built from both, and objects in one file are
// initialised in the order of their definitions. The graph range takes slots 33 to 37, which ends
// right before APy in 38. A record written here carries -2.6 in slot 25; that is below the limit
// -2.399, so the later slots are read back. A record with 0 there is not below the limit, and they
// are left unread.
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = 33,
                                       .MarkSlot = kFormatMarkSlot,
                                       .MarkLimit = kFormatMarkLimit};

}  // namespace

// The span views kParams without copying it, and stays valid because the vector is const and lives
// as long as the program. A static initialiser in another source file must not rely on it, as the
// vector may not be built yet.
std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace rux1
