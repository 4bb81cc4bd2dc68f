// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include "gears/zor1/zor1.h"

namespace zor1 {

namespace {

using gearcommon::Param;

ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

constexpr bool kDegrees = true;

// A cell of the geometry sheet: its row and column, caption, variable, decimals, and the
// variable's record slot.
constexpr Param Cell(int Row, int Col, const char* Caption, double* Field, int Dec, int Slot,
                     bool Degrees = false) {
  return {.Field = Field, .Slot = Slot, .Sheet = 'G', .Caption = Caption, .Dec = Dec,
          .Col = Col, .Row = Row, .Degrees = Degrees};
}

const Param kParams[] = {
    Cell(2, 1, "PortWidth          ", &c.PortWidth, 3, 20),
    Cell(2, 40, "BobbinWidth        ", &c.BobbinWidth, 3, 18),
    Cell(3, 1, "PortSpacing        ", &c.PortSpacing, 3, 19),
    Cell(3, 40, "BobbinSpacing      ", &c.BobbinSpacing, 3, 17),
    Cell(4, 1, "Inside Adm? +/-=Y/N", &c.InsideAdm, 1, 25),
    Cell(6, 1, "Clearance %          ", &c.Clearance, 1, 23),
    Cell(7, 1, "PistStroke           ", &m.PistStroke, 3, 1),
    Cell(7, 40, "GVy PistRod2ValveRod ", &m.GVy, 3, 2),
    Cell(8, 1, "CG ConRod            ", &m.CG, 3, 3),
    Cell(8, 40, "CX Crank2Link        ", &m.CX, 3, 8),
    Cell(9, 1, "ATx Axle2CombLevPivot", &m.ATx, 3, 4),
    Cell(9, 40, "ATy Axle2CombLevPivot", &m.ATy, 3, 5),
    Cell(10, 1, "UXx Link2CombLev     ", &m.UXx, 3, 9),
    Cell(10, 40, "UXy Link2CombLev     ", &m.UXy, 3, 10),
    Cell(11, 1, "ARx Axle2RevArmPivot  ", &m.ARx, 3, 6),
    Cell(11, 40, "ARy Axle2RevArmPivot  ", &m.ARy, 3, 7),
    Cell(12, 1, "STx CombLevTop Offset ", &m.STx, 3, 13),
    Cell(12, 40, "STy CombLevTop Length ", &m.STy, 3, 14),
    Cell(13, 1, "SWx Explink. See help ", &m.SWx, 3, 27),
    Cell(13, 40, "SWy ExpLink. See help ", &m.SWy, 3, 28),
    Cell(14, 1, "ExpLink Length       ", &m.ExpLinkLength, 3, 39),
    Cell(14, 40, "WX Link              ", &m.WX, 3, 11),
    Cell(15, 1, "TU CombLever         ", &m.TU, 3, 12),
    Cell(15, 40, "BV Radius rod length ", &m.BV, 3, 15),
    Cell(16, 1, "ES ExpLink. See help ", &m.ES, 3, 16),
    Cell(16, 40, "LV ValveClevis2Lifter", &m.LV, 3, 29),
    Cell(17, 1, "KL Lift Link Length  ", &m.KL, 3, 30),
    Cell(17, 40, "MidLiftArmAngle      ", &m.MidLiftArmAngle, 3, 41, kDegrees),
    Cell(18, 1, "FullLiftArmAngle     ", &m.FullLiftArmAngle, 3, 40, kDegrees),
    Cell(18, 40, "KR Lift Arm Length   ", &m.KR, 3, 31),
    Cell(19, 1, "Adjust Valve Position", &m.AdjustValvePosition, 3, 38),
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
