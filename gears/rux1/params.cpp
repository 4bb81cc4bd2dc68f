// The parameter table: every stored variable with its record slot and, for those on the
// "Edit Geometry" sheet, its cell, in the order the sheet's cursor moves (row by row, the
// left column first).
#include "gears/rux1/rux1.h"

namespace rux1 {

namespace {

using gearcommon::Param;

// A value kept only in the record.
constexpr Param Stored(double* F, int Slot) { return {.Field = F, .Slot = Slot}; }

// A cell of the geometry sheet in column 1 or 40 of a row.
constexpr Param Left(double* F, int Slot, const char* Caption, int Dec, int Row) {
  return {.Field = F, .Slot = Slot, .Sheet = 'G', .Caption = Caption, .Dec = Dec, .Col = 1,
          .Row = Row};
}
constexpr Param Right(double* F, int Slot, const char* Caption, int Dec, int Row) {
  return {.Field = F, .Slot = Slot, .Sheet = 'G', .Caption = Caption, .Dec = Dec, .Col = 40,
          .Row = Row};
}

const Param kParams[] = {
    Left(&S.Mdl.Common.PortWidth, 20, "PortWidth          ", 3, 3),
    Right(&S.Mdl.Common.BobbinWidth, 18, "BobbinWidth        ", 3, 3),
    Left(&S.Mdl.Common.PortSpacing, 19, "PortSpacing        ", 3, 4),
    Right(&S.Mdl.Common.BobbinSpacing, 17, "BobbinSpacing      ", 3, 4),
    Left(&S.Mdl.Common.InsideAdm, 29, "Inside Adm? +/-=Y/N", 1, 5),
    Left(&S.Mdl.Common.Clearance, 23, "Clearance %        ", 1, 7),
    Left(&S.Mdl.PistStroke, 1, "PistStroke         ", 3, 8),
    Right(&S.Mdl.GVy, 2, "GVy PistRod2ValveRod", 3, 8),
    Left(&S.Mdl.TV, 3, "TV CombLevTopExt   ", 3, 9),
    Right(&S.Mdl.UV, 4, "UV CombLevBotExt   ", 3, 9),
    Left(&S.Mdl.GC, 5, "GC Conrod          ", 3, 10),
    {.Field = &S.Mdl.FullLiftArmAng, .Slot = 16, .Sheet = 'G', .Caption = "FullLiftArmAng     ",
     .Dec = 1, .Col = 40, .Row = 10, .Degrees = true},
    Left(&S.Mdl.DGx, 8, "DGx Droplinkx      ", 3, 11),
    Right(&S.Mdl.DGy, 7, "DGy Droplinky      ", 3, 11),
    Left(&S.Mdl.PXx, 9, "PXx  ExpLinkEyex   ", 3, 12),
    Right(&S.Mdl.PXy, 10, "PXy  ExpLinkEyey   ", 3, 12),
    Left(&S.Mdl.DieBlockChord, 11, "DieBlockChord      ", 3, 13),
    Right(&S.Mdl.APx, 12, "APx AxleToRevShaft", 3, 13),
    {.Field = &S.Mdl.APy, .Slot = 38, .Sheet = 'G', .Caption = "APy Axle2ExpLinkTrun ", .Dec = 3,
     .Col = 1, .Row = 14, .Marked = true},
    Right(&S.Mdl.LR, 14, "LR  Rev arm length ", 3, 14),
    Left(&S.Mdl.ARx, 15, "ARx RevShaftPosit ", 3, 15),
    Right(&S.Mdl.CE, 6, "CE RetCrankLength  ", 3, 15),
    Left(&S.Mdl.AE, 30, "AE Ecc pin radius     ", 3, 16),
    Right(&S.Mdl.EX, 31, "EX Ecc rod length     ", 3, 16),
    Left(&S.Mdl.EccLeads, 32, "Ecc leads? +/- = Y/N", 1, 17),
    Right(&S.Mdl.BT, 13, "BT Radius Rod Leng ", 3, 17),
    // Stored, edited on the Edit Current Variables and Edit Other sheets.
    Stored(&S.Mdl.Common.SteamChestPressure, 21),
    Stored(&S.Mdl.Common.ExhaustPressure, 22),
    Stored(&S.Mdl.Common.Gamma, 24),
    Stored(&S.Mdl.Common.MaxPlotPressure, 26),
    Stored(&S.Mdl.Common.Forward, 28),
};

// The format mark and the unused slot 27; the graph range from slot 33; slots 39 to 49 stay
// zero.
const gearcommon::FixedSlot kFixed[] = {{kFormatMarkSlot, kFormatMark}, {27, 0.0}};
const gearcommon::RecordLayout kLayout{.ModelNumber = kModelNumber, .Params = kParams,
                                       .Fixed = kFixed, .GraphSlot = 33,
                                       .MarkSlot = kFormatMarkSlot,
                                       .MarkLimit = kFormatMarkLimit};

}  // namespace

std::span<const Param> Params() { return kParams; }
const gearcommon::RecordLayout& Layout() { return kLayout; }

}  // namespace rux1
