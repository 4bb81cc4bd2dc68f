// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/pib1/pib1.h"

namespace pib1 {

namespace {

using gearcommon::Param;

// Ties each stored variable to its place in the data file and, where it has one, to its cell on
// the geometry sheet. The table holds addresses inside S.Mdl, so an edit or a file read through a
// row changes the model state directly, and values derived in S.Rt follow only when SetupGear runs
// again. Params() gives the rows to the sheet, while Layout() joins the same rows to the fixed
// slots and the graph range for the record, so both work from one list.
ModelBlock& B() { return S.Mdl; }

// Slot alone fixes a value's place in the record, so rows can be reordered for the cursor without
// changing the file, but a changed Slot would misread existing files. Slots must not repeat: these
// rows take 1 to 35 and 38 to 40, kFixed takes 36 and 37, and the graph range 41 to 45. Sheet rows
// 1, 5 and 12 are left free because the headings in sheets.cpp stand there. The rows marked
// Degrees point to fields held in radians, such as CAE. Rows without a Sheet letter are not picked
// up by the 'G' sheet.
const Param kParams[] = {
    {.Field = &B().Common.PortWidth, .Slot = 31, .Sheet = 'G', .Caption = "PortWidth          ", .Col = 1, .Row = 2},
    {.Field = &B().Common.BobbinWidth, .Slot = 29, .Sheet = 'G', .Caption = "BobbinWidth        ", .Col = 40, .Row = 2},
    {.Field = &B().Common.PortSpacing, .Slot = 30, .Sheet = 'G', .Caption = "PortSpacing        ", .Col = 1, .Row = 3},
    {.Field = &B().Common.BobbinSpacing, .Slot = 28, .Sheet = 'G', .Caption = "BobbinSpacing      ", .Col = 40, .Row = 3},
    {.Field = &B().Common.InsideAdm, .Slot = 38, .Sheet = 'G', .Caption = "Inside Adm? +/-=Y/N", .Dec = 1, .Col = 1, .Row = 4},
    {.Field = &B().AdjustValvePosition, .Slot = 25, .Sheet = 'G', .Caption = "Adjust Valve Posn  ", .Col = 1, .Row = 6},
    {.Field = &B().EX, .Slot = 18, .Sheet = 'G', .Caption = "EX Ecc Rod         ", .Col = 40, .Row = 6},
    {.Field = &B().BT, .Slot = 20, .Sheet = 'G', .Caption = "BT Valve Rod       ", .Col = 1, .Row = 7},
    {.Field = &B().AC, .Slot = 8, .Sheet = 'G', .Caption = "AC Main Crank Throw", .Col = 40, .Row = 7},
    {.Field = &B().DGx, .Slot = 5, .Sheet = 'G', .Caption = "DGx Drop Link x    ", .Col = 1, .Row = 8},
    {.Field = &B().DGy, .Slot = 6, .Sheet = 'G', .Caption = "DGy Drop Link y    ", .Col = 40, .Row = 8},
    {.Field = &B().CG, .Slot = 7, .Sheet = 'G', .Caption = "CG Connecting Rod  ", .Col = 1, .Row = 9},
    {.Field = &B().DU, .Slot = 4, .Sheet = 'G', .Caption = "DU Union Link      ", .Col = 40, .Row = 9},
    {.Field = &B().UV, .Slot = 2, .Sheet = 'G', .Caption = "UV Comb Lever Bot  ", .Col = 1, .Row = 10},
    {.Field = &B().TV, .Slot = 3, .Sheet = 'G', .Caption = "TV Comb Lever Top  ", .Col = 40, .Row = 10},
    {.Field = &B().GVy, .Slot = 1, .Sheet = 'G', .Caption = "GVy PistRod2ValveRd", .Col = 1, .Row = 11},
    {.Field = &B().APx, .Slot = 9, .Sheet = 'G', .Caption = "APx  axle2bellpivot", .Col = 1, .Row = 13},
    {.Field = &B().APy, .Slot = 10, .Sheet = 'G', .Caption = "APy  axle2bellpivot", .Col = 40, .Row = 13},
    {.Field = &B().ALx, .Slot = 11, .Sheet = 'G', .Caption = "ALx  axle2yokepivot", .Col = 1, .Row = 14},
    {.Field = &B().ALy, .Slot = 12, .Sheet = 'G', .Caption = "ALy  axle2yokepivot", .Col = 40, .Row = 14},
    {.Field = &B().AE, .Slot = 13, .Sheet = 'G', .Caption = "AE Ecc Pin Radius  ", .Col = 1, .Row = 15},
    {.Field = &B().CAE, .Slot = 14, .Sheet = 'G', .Caption = "CAE Crank2EccPinAng", .Col = 40, .Row = 15, .Degrees = true},
    {.Field = &B().BP, .Slot = 15, .Sheet = 'G', .Caption = "BP BellCrankLower  ", .Col = 1, .Row = 16},
    {.Field = &B().PZ, .Slot = 16, .Sheet = 'G', .Caption = "PZ BellCrankUpper  ", .Col = 40, .Row = 16},
    {.Field = &B().BPZ, .Slot = 17, .Sheet = 'G', .Caption = "BPZ Bell Crank Ang ", .Col = 1, .Row = 17, .Degrees = true},
    {.Field = &B().RY, .Slot = 19, .Sheet = 'G', .Caption = "RY Radius Bar      ", .Col = 40, .Row = 17},
    {.Field = &B().LR, .Slot = 21, .Sheet = 'G', .Caption = "LR Rev Yoke Radius ", .Col = 1, .Row = 18},
    {.Field = &B().XYx, .Slot = 22, .Sheet = 'G', .Caption = "XYx Sickle Backset ", .Col = 40, .Row = 18},
    {.Field = &B().XYy, .Slot = 23, .Sheet = 'G', .Caption = "XYy Sickle Lower   ", .Col = 1, .Row = 19},
    {.Field = &B().YZ, .Slot = 24, .Sheet = 'G', .Caption = "YZ Sickle upper    ", .Col = 40, .Row = 19},
    {.Field = &B().FullRevYokeAngle, .Slot = 26, .Sheet = 'G', .Caption = "FullRevYokeAngle   ", .Col = 1, .Row = 20, .Degrees = true},
    {.Field = &B().MidRevYokeAngle, .Slot = 27, .Sheet = 'G', .Caption = "MidRevYokeAngle    ", .Col = 40, .Row = 20, .Degrees = true},
    // Stored, edited on the Edit Current Variables and Edit Other sheets (Clearance on none).
    {.Field = &B().Common.SteamChestPressure, .Slot = 32},
    {.Field = &B().Common.ExhaustPressure, .Slot = 33},
    {.Field = &B().Common.Clearance, .Slot = 34},
    {.Field = &B().Common.Gamma, .Slot = 35},
    {.Field = &B().Common.MaxPlotPressure, .Slot = 39},
    {.Field = &B().Common.Forward, .Slot = 40},
};

// The graph range mark in slot 36 and the unused slot 37, both written 0.
const gearcommon::FixedSlot kFixed[] = {{kGraphRangeMarkSlot, 0.0}, {37, 0.0}};

}  // namespace

// Returns a view of the whole table, stored-only rows included; the geometry sheet narrows it by
// passing 'G'. The array lives as long as the program, so the view does not dangle.
std::span<const Param> Params() { return kParams; }

// The record is this layout alone: the graph range mark in slot 36 (written 0) and the graph
// range in slots 41 to 45, read only when the mark is below 0.001.
const gearcommon::RecordLayout& Layout() {
  // The 0.0 that kFixed puts in the mark slot must stay below MarkLimit: 0.0 is under 0.001, so a
  // file written with this layout has its graph range read back, whereas a mark of 1.0 would leave
  // slots 41 to 45 unread. Made once, on the first call, from tables of static lifetime.
  static const gearcommon::RecordLayout L{.ModelNumber = kModelNumber,
                                          .Params = kParams,
                                          .Fixed = kFixed,
                                          .GraphSlot = kGraphSlot,
                                          .MarkSlot = kGraphRangeMarkSlot,
                                          .MarkLimit = kGraphRangeMarkLimit};
  return L;
}

}  // namespace pib1
