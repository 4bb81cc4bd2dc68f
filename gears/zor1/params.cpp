// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/zor1/zor1.h"

namespace zor1 {

namespace {

using gearcommon::Param;

ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

const Param kParams[] = {
    {.Field = &c.PortWidth, .Slot = 20, .Sheet = 'G', .Caption = "PortWidth          ", .Dec = 3, .Col = 1, .Row = 2},
    {.Field = &c.BobbinWidth, .Slot = 18, .Sheet = 'G', .Caption = "BobbinWidth        ", .Dec = 3, .Col = 40, .Row = 2},
    {.Field = &c.PortSpacing, .Slot = 19, .Sheet = 'G', .Caption = "PortSpacing        ", .Dec = 3, .Col = 1, .Row = 3},
    {.Field = &c.BobbinSpacing, .Slot = 17, .Sheet = 'G', .Caption = "BobbinSpacing      ", .Dec = 3, .Col = 40, .Row = 3},
    {.Field = &c.InsideAdm, .Slot = 25, .Sheet = 'G', .Caption = "Inside Adm? +/-=Y/N", .Dec = 1, .Col = 1, .Row = 4},
    {.Field = &c.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %          ", .Dec = 1, .Col = 1, .Row = 6},
    {.Field = &m.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 7},
    {.Field = &m.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 7},
    {.Field = &m.CG, .Slot = 3, .Sheet = 'G', .Caption = "CG ConRod            ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &m.CX, .Slot = 8, .Sheet = 'G', .Caption = "CX Crank2Link        ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &m.ATx, .Slot = 4, .Sheet = 'G', .Caption = "ATx Axle2CombLevPivot", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &m.ATy, .Slot = 5, .Sheet = 'G', .Caption = "ATy Axle2CombLevPivot", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &m.UXx, .Slot = 9, .Sheet = 'G', .Caption = "UXx Link2CombLev     ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &m.UXy, .Slot = 10, .Sheet = 'G', .Caption = "UXy Link2CombLev     ", .Dec = 3, .Col = 40, .Row = 10},
    {.Field = &m.ARx, .Slot = 6, .Sheet = 'G', .Caption = "ARx Axle2RevArmPivot  ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &m.ARy, .Slot = 7, .Sheet = 'G', .Caption = "ARy Axle2RevArmPivot  ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &m.STx, .Slot = 13, .Sheet = 'G', .Caption = "STx CombLevTop Offset ", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &m.STy, .Slot = 14, .Sheet = 'G', .Caption = "STy CombLevTop Length ", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &m.SWx, .Slot = 27, .Sheet = 'G', .Caption = "SWx Explink. See help ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &m.SWy, .Slot = 28, .Sheet = 'G', .Caption = "SWy ExpLink. See help ", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &m.ExpLinkLength, .Slot = 39, .Sheet = 'G', .Caption = "ExpLink Length       ", .Dec = 3, .Col = 1, .Row = 14},
    {.Field = &m.WX, .Slot = 11, .Sheet = 'G', .Caption = "WX Link              ", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &m.TU, .Slot = 12, .Sheet = 'G', .Caption = "TU CombLever         ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &m.BV, .Slot = 15, .Sheet = 'G', .Caption = "BV Radius rod length ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &m.ES, .Slot = 16, .Sheet = 'G', .Caption = "ES ExpLink. See help ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &m.LV, .Slot = 29, .Sheet = 'G', .Caption = "LV ValveClevis2Lifter", .Dec = 3, .Col = 40, .Row = 16},
    {.Field = &m.KL, .Slot = 30, .Sheet = 'G', .Caption = "KL Lift Link Length  ", .Dec = 3, .Col = 1, .Row = 17},
    {.Field = &m.MidLiftArmAngle, .Slot = 41, .Sheet = 'G', .Caption = "MidLiftArmAngle      ", .Dec = 3, .Col = 40, .Row = 17, .Degrees = true},
    {.Field = &m.FullLiftArmAngle, .Slot = 40, .Sheet = 'G', .Caption = "FullLiftArmAngle     ", .Dec = 3, .Col = 1, .Row = 18, .Degrees = true},
    {.Field = &m.KR, .Slot = 31, .Sheet = 'G', .Caption = "KR Lift Arm Length   ", .Dec = 3, .Col = 40, .Row = 18},
    {.Field = &m.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 1, .Row = 19},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &c.SteamChestPressure, .Slot = 21},
    {.Field = &c.ExhaustPressure, .Slot = 22},
    {.Field = &c.Gamma, .Slot = 24},
    {.Field = &c.MaxPlotPressure, .Slot = 26},
    {.Field = &c.Forward, .Slot = 32},
};

// Slot 42 of a written file holds a filler; 43 to 49 stay zero. No format mark: every slot
// of the layout, the graph range of slots 33 to 37 included, is read from any file.
const gearcommon::FixedSlot kFixed[] = {{42, kFiller}};
const gearcommon::RecordLayout kLayout{kModelNumber, kParams, kFixed, 33};

}  // namespace

std::span<const Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace zor1
