// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/tuv1/tuv1.h"

namespace tuv1 {

namespace {

// Maps the variables of the model to numbered record slots and to cells of the geometry sheet, and
// passes both on through Params() and Layout(). Each entry points at a field inside S, so reading
// or writing through the table acts on the live model. The order of the entries matters to the
// sheet alone; the file goes by slot, so ARx precedes ARy here although they use slots 5 and 4.
// The five angles flagged Degrees are set in radians by ExampleData, where aCAE is pi/3, or 60
// degrees. Entries without a Sheet have a slot but no cell in this table.
const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 2, .PortWidth = 31, .BobbinWidth = 29, .PortSpacing = 30, .BobbinSpacing = 28, .InsideAdm = 38}, {
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 23, .Sheet = 'G', .Caption = "Adjust Valve Posn  ", .Dec = 3, .Col = 1, .Row = 6},
    {.Field = &S.Mdl.EF, .Slot = 9, .Sheet = 'G', .Caption = "EF Ecc Rod         ", .Dec = 3, .Col = 40, .Row = 6},
    {.Field = &S.Mdl.JK, .Slot = 10, .Sheet = 'G', .Caption = "JK Ecc Rod         ", .Dec = 3, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.AE, .Slot = 6, .Sheet = 'G', .Caption = "AE Ecc Throw       ", .Dec = 3, .Col = 40, .Row = 7},
    {.Field = &S.Mdl.aCAE, .Slot = 7, .Sheet = 'G', .Caption = "aCAE Ecc Angle     ", .Dec = 3, .Col = 1, .Row = 8, .Degrees = true},
    {.Field = &S.Mdl.aCAJ, .Slot = 8, .Sheet = 'G', .Caption = "aCAJ Ecc Angle     ", .Dec = 3, .Col = 40, .Row = 8, .Degrees = true},
    {.Field = &S.Mdl.CG, .Slot = 2, .Sheet = 'G', .Caption = "CG Connecting Rod  ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.BMx, .Slot = 11, .Sheet = 'G', .Caption = "BMx Exp Link Slot x", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.FMx, .Slot = 12, .Sheet = 'G', .Caption = "FMx Exp Link Pin   ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.FMy, .Slot = 13, .Sheet = 'G', .Caption = "FMy Exp Link Pin   ", .Dec = 3, .Col = 40, .Row = 10},
    {.Field = &S.Mdl.KMx, .Slot = 14, .Sheet = 'G', .Caption = "KMx Exp Link Pin   ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.KMy, .Slot = 15, .Sheet = 'G', .Caption = "KMy Exp Link Pin   ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ARx, .Slot = 5, .Sheet = 'G', .Caption = "ARx  axle2revshaft ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.ARy, .Slot = 4, .Sheet = 'G', .Caption = "ARy  axle2revshaft ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.AC, .Slot = 3, .Sheet = 'G', .Caption = "AC Crank Throw     ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.GVy, .Slot = 1, .Sheet = 'G', .Caption = "GVy PistRod2ValveRd", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.BV, .Slot = 16, .Sheet = 'G', .Caption = "BV ValveEye2DieBlks", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &S.Mdl.BU, .Slot = 17, .Sheet = 'G', .Caption = "BU DieBlks2LiftLink", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &S.Mdl.TU, .Slot = 18, .Sheet = 'G', .Caption = "TU Rod Lift Link   ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.LM, .Slot = 19, .Sheet = 'G', .Caption = "LM Exp Lk lift link", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.RT, .Slot = 20, .Sheet = 'G', .Caption = "RT Rev arm         ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.RY, .Slot = 21, .Sheet = 'G', .Caption = "RY Rev Arm         ", .Dec = 3, .Col = 40, .Row = 16},
    // Row 17 has no right-hand cell.
    {.Field = &S.Mdl.aLRT, .Slot = 22, .Sheet = 'G', .Caption = "aLRT Rev Arm angle ", .Dec = 3, .Col = 1, .Row = 17, .Degrees = true},
    {.Field = &S.Mdl.FullRevArmAngle, .Slot = 26, .Sheet = 'G', .Caption = "FullRevArm Angle   ", .Dec = 3, .Col = 1, .Row = 18, .Degrees = true},
    {.Field = &S.Mdl.MidRevArmAngle, .Slot = 27, .Sheet = 'G', .Caption = "MidRevArm Angle    ", .Dec = 3, .Col = 40, .Row = 18, .Degrees = true},
    // Stored; edited on the Edit Current Variables and Edit Other sheets, or on none.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 32},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 33},
    {.Field = &S.Mdl.Common.Clearance, .Slot = 34},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 35},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 39},
    {.Field = &S.Mdl.Common.Forward, .Slot = 40},
});

// Two unused slots, the graph-range mark and one more unused slot, all written 0; the graph
// range follows in slots 41 to 45, read only when the mark is below its limit.
const gearcommon::FixedSlot kFixed[] = {{.Slot = 24, .Value = 0.0},
                                        {.Slot = 25, .Value = 0.0},
                                        {.Slot = kGraphRangeMarkSlot, .Value = 0.0},
                                        {.Slot = 37, .Value = 0.0}};

// Takes in kParams and kFixed, so it must be defined after them: initialization within a source
// file runs from top to bottom, and an earlier kLayout would see an empty parameter table. The
// graph range takes the five slots 41 to 45, directly after Forward in slot 40, so a further
// variable must not be given a number in that stretch. The numbers 24, 25 and 37 are held by
// kFixed and are not free either, even though no variable uses them. Reusing one would give the
// same slot two sources.
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = 41,
                                       .MarkSlot = kGraphRangeMarkSlot,
                                       .MarkLimit = kGraphRangeMarkLimit};

}  // namespace

// Returns a view, not a copy, so callers must not expect to own the entries. The table behind it
// is constant and lasts until the program ends; it is filled during static initialization, so code
// that runs in that phase in another source file cannot count on it.
std::span<const gearcommon::Param> Params() { return kParams; }
// Definition() names this function and supplies no pack or unpack operation of its own, so the
// layout alone decides what a data file of this model holds. A stored variable left out of kParams
// would therefore not be saved.
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace tuv1
