// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/tuv1/tuv1.h"

namespace tuv1 {

namespace {

using gearcommon::Param;

// These references name parts of the one module state, so the table below stores addresses inside
// S. A reset assigns over S in place and leaves them valid; moving the model block to storage that
// can be reallocated would leave every Field pointing at the old place.
ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

// List order is the sheet's order and Slot the file's, so the two are free to differ: ARx (slot 5)
// comes before ARy (slot 4). Together with the five valve slots, the four zero slots and the graph
// range, the numbers cover 1 to 45 once each; a repeated number would make two variables share one
// stored value. Degrees marks the fields that the solver takes in radians, such as aCAE, where
// pi/3 stands for 60 degrees. Clearance names no sheet here, so it stays off the geometry sheet.
const std::vector<Param> kParams = gearcommon::WithValveGeometry(c, {31, 29, 30, 28, 38}, 2, {
    {.Field = &m.AdjustValvePosition, .Slot = 23, .Sheet = 'G', .Caption = "Adjust Valve Posn  ", .Col = 1, .Row = 6},
    {.Field = &m.EF, .Slot = 9, .Sheet = 'G', .Caption = "EF Ecc Rod         ", .Col = 40, .Row = 6},
    {.Field = &m.JK, .Slot = 10, .Sheet = 'G', .Caption = "JK Ecc Rod         ", .Col = 1, .Row = 7},
    {.Field = &m.AE, .Slot = 6, .Sheet = 'G', .Caption = "AE Ecc Throw       ", .Col = 40, .Row = 7},
    {.Field = &m.aCAE, .Slot = 7, .Sheet = 'G', .Caption = "aCAE Ecc Angle     ", .Col = 1, .Row = 8, .Degrees = true},
    {.Field = &m.aCAJ, .Slot = 8, .Sheet = 'G', .Caption = "aCAJ Ecc Angle     ", .Col = 40, .Row = 8, .Degrees = true},
    {.Field = &m.CG, .Slot = 2, .Sheet = 'G', .Caption = "CG Connecting Rod  ", .Col = 1, .Row = 9},
    {.Field = &m.BMx, .Slot = 11, .Sheet = 'G', .Caption = "BMx Exp Link Slot x", .Col = 40, .Row = 9},
    {.Field = &m.FMx, .Slot = 12, .Sheet = 'G', .Caption = "FMx Exp Link Pin   ", .Col = 1, .Row = 10},
    {.Field = &m.FMy, .Slot = 13, .Sheet = 'G', .Caption = "FMy Exp Link Pin   ", .Col = 40, .Row = 10},
    {.Field = &m.KMx, .Slot = 14, .Sheet = 'G', .Caption = "KMx Exp Link Pin   ", .Col = 1, .Row = 11},
    {.Field = &m.KMy, .Slot = 15, .Sheet = 'G', .Caption = "KMy Exp Link Pin   ", .Col = 40, .Row = 11},
    {.Field = &m.ARx, .Slot = 5, .Sheet = 'G', .Caption = "ARx  axle2revshaft ", .Col = 1, .Row = 12},
    {.Field = &m.ARy, .Slot = 4, .Sheet = 'G', .Caption = "ARy  axle2revshaft ", .Col = 40, .Row = 12},
    {.Field = &m.AC, .Slot = 3, .Sheet = 'G', .Caption = "AC Crank Throw     ", .Col = 1, .Row = 13},
    {.Field = &m.GVy, .Slot = 1, .Sheet = 'G', .Caption = "GVy PistRod2ValveRd", .Col = 40, .Row = 13},
    {.Field = &m.BV, .Slot = 16, .Sheet = 'G', .Caption = "BV ValveEye2DieBlks", .Col = 1, .Row = 14},
    {.Field = &m.BU, .Slot = 17, .Sheet = 'G', .Caption = "BU DieBlks2LiftLink", .Col = 40, .Row = 14},
    {.Field = &m.TU, .Slot = 18, .Sheet = 'G', .Caption = "TU Rod Lift Link   ", .Col = 1, .Row = 15},
    {.Field = &m.LM, .Slot = 19, .Sheet = 'G', .Caption = "LM Exp Lk lift link", .Col = 40, .Row = 15},
    {.Field = &m.RT, .Slot = 20, .Sheet = 'G', .Caption = "RT Rev arm         ", .Col = 1, .Row = 16},
    {.Field = &m.RY, .Slot = 21, .Sheet = 'G', .Caption = "RY Rev Arm         ", .Col = 40, .Row = 16},
    // Row 17 has no right-hand cell.
    {.Field = &m.aLRT, .Slot = 22, .Sheet = 'G', .Caption = "aLRT Rev Arm angle ", .Col = 1, .Row = 17, .Degrees = true},
    {.Field = &m.FullRevArmAngle, .Slot = 26, .Sheet = 'G', .Caption = "FullRevArm Angle   ", .Col = 1, .Row = 18, .Degrees = true},
    {.Field = &m.MidRevArmAngle, .Slot = 27, .Sheet = 'G', .Caption = "MidRevArm Angle    ", .Col = 40, .Row = 18, .Degrees = true},
    // Stored; edited on the Edit Current Variables and Edit Other sheets, or on none.
    {.Field = &c.SteamChestPressure, .Slot = 32},
    {.Field = &c.ExhaustPressure, .Slot = 33},
    {.Field = &c.Clearance, .Slot = 34},
    {.Field = &c.Gamma, .Slot = 35},
    {.Field = &c.MaxPlotPressure, .Slot = 39},
    {.Field = &c.Forward, .Slot = 40},
});

// Two unused slots, the graph-range mark and one more unused slot, all written 0; the graph
// range follows in slots 41 to 45.
const gearcommon::FixedSlot kZeroSlots[] = {
    {24, 0.0}, {25, 0.0}, {kGraphRangeMarkSlot, 0.0}, {37, 0.0}};
// Has to stay below kParams and kZeroSlots, since objects in one source file are initialised in
// the order they are defined. The mark slot is also one of the zero slots: the 0 written there is
// below the limit of 0.001, so a record packed by this model has its graph range read back.
const gearcommon::RecordLayout kAllanRecord{.ModelNumber = kModelNumber, .Params = kParams,
                                            .Fixed = kZeroSlots, .GraphSlot = 41,
                                            .MarkSlot = kGraphRangeMarkSlot,
                                            .MarkLimit = kGraphRangeMarkLimit};

}  // namespace

std::span<const Param> Params() { return kParams; }
// Returns a file-level object that is ready only after this file's static initialisation, so
// another file's static initialiser must not call it. Definition names the function, not its
// result, and so does not need the layout while it is being built.
const gearcommon::RecordLayout& Layout() { return kAllanRecord; }

}  // namespace tuv1
