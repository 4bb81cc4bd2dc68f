// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/yat1/yat1.h"

namespace yat1 {

namespace {

using gearcommon::Param;

// A cell of the Edit Geometry sheet: field, record slot, row and column of the caption, the
// caption and its decimals; an angle is held in radians and shown in degrees.
constexpr bool kDegrees = true;
constexpr Param Cell(double* Field, int Slot, int Row, int Col, const char* Caption, int Dec,
                     bool Degrees = false) {
  return {.Field = Field, .Slot = Slot, .Sheet = 'G', .Caption = Caption, .Dec = Dec,
          .Col = Col, .Row = Row, .Degrees = Degrees};
}

ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

const Param kParams[] = {
    Cell(&c.PortWidth, 20, 3, 1, "PortWidth          ", 3),
    Cell(&c.BobbinWidth, 18, 3, 40, "BobbinWidth        ", 3),
    Cell(&c.PortSpacing, 19, 4, 1, "PortSpacing        ", 3),
    Cell(&c.BobbinSpacing, 17, 4, 40, "BobbinSpacing      ", 3),
    Cell(&c.InsideAdm, 27, 5, 1, "Inside Adm? +/-=Y/N", 1),
    Cell(&c.Clearance, 23, 7, 1, "Clearance %          ", 1),
    Cell(&m.PistStroke, 1, 8, 1, "PistStroke           ", 3),
    Cell(&m.GVy, 2, 8, 40, "GVy PistRod2ValveRod ", 3),
    Cell(&m.CG, 3, 9, 1, "CG ConRod            ", 3),
    Cell(&m.FG, 4, 9, 40, "FG XheadPin2ConLink  ", 3),
    Cell(&m.DE, 5, 10, 1, "DE Anchor Link       ", 3),
    Cell(&m.FullRevSlideAng, 11, 10, 40, "FullRevSlideAng      ", 1, kDegrees),
    Cell(&m.BU, 6, 11, 1, "BU Combining Link    ", 3),
    Cell(&m.TV, 13, 11, 40, "TV Valve Rod         ", 3),
    Cell(&m.ARx, 7, 12, 1, "ARx  Axle2WeighShft  ", 3),
    Cell(&m.ARy, 8, 12, 40, "ARy  Axle2WeighShft  ", 3),
    Cell(&m.ADx, 9, 13, 1, "ADx  Axle2AnchorLink ", 3),
    Cell(&m.ADy, 10, 13, 40, "ADy  Axle2AnchorLink ", 3),
    Cell(&m.TU, 14, 14, 1, "TU Combining Link Top", 3),
    Cell(&m.MidRevSlideAngle, 12, 14, 40, "MidRevSlideAngle     ", 3, kDegrees),
    Cell(&m.EF, 15, 15, 1, "EF Connecting Link   ", 3),
    Cell(&m.EU, 16, 15, 40, "EU Connecting Link   ", 3),
    Cell(&m.RevSlideLength, 25, 16, 1, "Rev Slide length     ", 3),
    Cell(&m.AdjustValvePosition, 38, 16, 40, "Adjust Valve Position", 3),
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
