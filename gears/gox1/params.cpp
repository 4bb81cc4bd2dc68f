// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/gox1/gox1.h"

namespace gox1 {

namespace {

const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 29}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %        ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke         ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.GC, .Slot = 3, .Sheet = 'G', .Caption = "GC ConRod          ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.CE, .Slot = 4, .Sheet = 'G', .Caption = "CE Return Crank Len", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.BE, .Slot = 5, .Sheet = 'G', .Caption = "BE Vibrating lever ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.FullSliderAng, .Slot = 11, .Sheet = 'G', .Caption = "FullSliderAng      ", .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    {.Field = &S.Mdl.BL, .Slot = 8, .Sheet = 'G', .Caption = "BL Block to rod    ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.LV, .Slot = 9, .Sheet = 'G', .Caption = "LV Valve Rod       ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.ARx, .Slot = 6, .Sheet = 'G', .Caption = "ARx  Axle2WeighShft", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.ARy, .Slot = 7, .Sheet = 'G', .Caption = "ARy  Axle2WeighShft", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.SliderLength, .Slot = 10, .Sheet = 'G', .Caption = "SliderLength      ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.MidSliderAng, .Slot = 12, .Sheet = 'G', .Caption = "MidSliderAng      ", .Dec = 3, .Col = 40, .Row = 13, .Degrees = true},
    {.Field = &S.Mdl.AdjustValvePosition, .Slot = 38, .Sheet = 'G', .Caption = "Adjust Valve Position", .Dec = 3, .Col = 1, .Row = 14},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 26},
    {.Field = &S.Mdl.Common.Forward, .Slot = 28},
});

// The unused slots of a written file hold a filler. No format mark: every slot of the layout,
// the graph range of slots 33 to 37 included, is read from any file.
const gearcommon::FixedSlot kFixed[] = {
    {.Slot = 13, .Value = kFiller}, {.Slot = 14, .Value = kFiller}, {.Slot = 15, .Value = kFiller},
    {.Slot = 16, .Value = kFiller}, {.Slot = 25, .Value = kFiller}, {.Slot = 27, .Value = kFiller},
    {.Slot = 30, .Value = kFiller}, {.Slot = 31, .Value = kFiller}, {.Slot = 32, .Value = kFiller}};

const gearcommon::RecordLayout kLayout{
    .ModelNumber = kModelNumber, .Params = kParams, .Fixed = kFixed, .GraphSlot = 33};

}  // namespace

std::span<const gearcommon::Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace gox1
