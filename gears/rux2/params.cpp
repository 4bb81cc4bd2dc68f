// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/rux2/rux2.h"

namespace rux2 {

namespace {

// Ties each stored variable to its place in the data file and on the geometry sheet, so that
// packing, unpacking and editing share one description. The entries hold addresses inside S, so
// they follow whatever ExampleData, a loaded file or ResetState puts there. Slot numbers are
// independent of the sheet order: DGx comes before DGy here but uses slot 8 against 7. Together
// with kFixed and the graph range, the slots cover 1 to 42 once each, so a new variable needs a
// number beyond these. Changing an existing number makes files already saved load into the wrong
// fields.
const std::vector<gearcommon::Param> kParams = gearcommon::WithValveGeometry(
    S.Mdl.Common, {.Row = 3, .PortWidth = 20, .BobbinWidth = 18, .PortSpacing = 19, .BobbinSpacing = 17, .InsideAdm = 33}, {
    {.Field = &S.Mdl.Common.Clearance, .Slot = 23, .Sheet = 'G', .Caption = "Clearance %         ", .Dec = 1, .Col = 1, .Row = 7},
    {.Field = &S.Mdl.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke           ", .Dec = 3, .Col = 1, .Row = 8},
    {.Field = &S.Mdl.GVy, .Slot = 2, .Sheet = 'G', .Caption = "GVy PistRod2ValveRod ", .Dec = 3, .Col = 40, .Row = 8},
    {.Field = &S.Mdl.TV, .Slot = 3, .Sheet = 'G', .Caption = "TV CombLevTopExt     ", .Dec = 3, .Col = 1, .Row = 9},
    {.Field = &S.Mdl.UV, .Slot = 4, .Sheet = 'G', .Caption = "UV CombLevBotExt     ", .Dec = 3, .Col = 40, .Row = 9},
    {.Field = &S.Mdl.GC, .Slot = 5, .Sheet = 'G', .Caption = "GC Con Rod           ", .Dec = 3, .Col = 1, .Row = 10},
    {.Field = &S.Mdl.CE, .Slot = 6, .Sheet = 'G', .Caption = "CE RetCrankLength    ", .Dec = 3, .Col = 40, .Row = 10},
    {.Field = &S.Mdl.DGx, .Slot = 8, .Sheet = 'G', .Caption = "DGx Droplink x       ", .Dec = 3, .Col = 1, .Row = 11},
    {.Field = &S.Mdl.DGy, .Slot = 7, .Sheet = 'G', .Caption = "DGy Droplink y       ", .Dec = 3, .Col = 40, .Row = 11},
    {.Field = &S.Mdl.PXx, .Slot = 9, .Sheet = 'G', .Caption = "PXx ExpLinkTrun2Eye x", .Dec = 3, .Col = 1, .Row = 12},
    {.Field = &S.Mdl.PXy, .Slot = 10, .Sheet = 'G', .Caption = "PXy ExpLinkTrun2Eye y", .Dec = 3, .Col = 40, .Row = 12},
    {.Field = &S.Mdl.DieBlockChord, .Slot = 11, .Sheet = 'G', .Caption = "DieBlockChord      ", .Dec = 3, .Col = 1, .Row = 13},
    {.Field = &S.Mdl.APx, .Slot = 12, .Sheet = 'G', .Caption = "APx Axle2ExpLinkTrun ", .Dec = 3, .Col = 40, .Row = 13},
    {.Field = &S.Mdl.APy, .Slot = 42, .Sheet = 'G', .Caption = "APy Axle2ExpLinkTrun ", .Dec = 3, .Col = 1, .Row = 14, .Marked = true},
    {.Field = &S.Mdl.LR, .Slot = 14, .Sheet = 'G', .Caption = "LR RevArmLength      ", .Dec = 3, .Col = 40, .Row = 14},
    {.Field = &S.Mdl.PRx, .Slot = 15, .Sheet = 'G', .Caption = "PRx RevShaft x       ", .Dec = 3, .Col = 1, .Row = 15},
    {.Field = &S.Mdl.PRy, .Slot = 26, .Sheet = 'G', .Caption = "PRy RevShaft y       ", .Dec = 3, .Col = 40, .Row = 15},
    {.Field = &S.Mdl.LM, .Slot = 27, .Sheet = 'G', .Caption = "LM LiftLinkLength   ", .Dec = 3, .Col = 1, .Row = 16},
    {.Field = &S.Mdl.BM, .Slot = 28, .Sheet = 'G', .Caption = "BM DieB2LiftEye     ", .Dec = 3, .Col = 40, .Row = 16},
    {.Field = &S.Mdl.MidGearArmAng, .Slot = 29, .Sheet = 'G', .Caption = "MidGearArmAng      ", .Dec = 3, .Col = 1, .Row = 17, .Degrees = true},
    {.Field = &S.Mdl.FullLiftArmAng, .Slot = 16, .Sheet = 'G', .Caption = "FullLiftArmAng     ", .Dec = 1, .Col = 40, .Row = 17, .Degrees = true},
    {.Field = &S.Mdl.AE, .Slot = 34, .Sheet = 'G', .Caption = "AE Ecc pin radius     ", .Dec = 3, .Col = 1, .Row = 18},
    {.Field = &S.Mdl.EX, .Slot = 35, .Sheet = 'G', .Caption = "EX Ecc rod length     ", .Dec = 3, .Col = 40, .Row = 18},
    {.Field = &S.Mdl.EccLeads, .Slot = 36, .Sheet = 'G', .Caption = "Ecc leads? +/- = Y/N", .Dec = 1, .Col = 1, .Row = 19},
    {.Field = &S.Mdl.BT, .Slot = 13, .Sheet = 'G', .Caption = "BT Radius Rod        ", .Dec = 3, .Col = 40, .Row = 19},
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    {.Field = &S.Mdl.Common.SteamChestPressure, .Slot = 21},
    {.Field = &S.Mdl.Common.ExhaustPressure, .Slot = 22},
    {.Field = &S.Mdl.Common.Gamma, .Slot = 24},
    {.Field = &S.Mdl.Common.MaxPlotPressure, .Slot = 30},
    {.Field = &S.Mdl.Common.Forward, .Slot = 32},
});

// The format mark in slot 25 and the unused slot 31; the graph range from slot 37, read (with
// APy) only below the format mark's limit.
const gearcommon::FixedSlot kFixed[] = {{.Slot = kFormatMarkSlot, .Value = kFormatMark},
                                        {.Slot = 31, .Value = 0.0}};

// Must stay below kParams and kFixed, since objects in one source file are initialized from top to
// bottom and this one takes in both. The graph range fills five slots from 37, which is why APy,
// flagged Marked, sits at 42. PackRecord writes -1.5 as the mark, and that is below the limit of
// -1.2999, so a record written here has its range and APy read back. A record holding 0 in slot 25
// does not pass, and APy is then derived as GVy + TV.
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber,
                                       .Params = kParams,
                                       .Fixed = kFixed,
                                       .GraphSlot = 37,
                                       .MarkSlot = kFormatMarkSlot,
                                       .MarkLimit = kFormatMarkLimit};

}  // namespace

// The span is a view that owns nothing. It stays valid because kParams is constant and lives as
// long as the program, but a static initializer in another source file could run before the table
// is filled.
std::span<const gearcommon::Param> Params() { return kParams; }
// PackRecord and UnpackRecord both go through this one layout, so a slot changed in the table
// moves for writing and reading together.
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace rux2
