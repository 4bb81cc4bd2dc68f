// The parameter table: every stored variable of the model with its record slot and its cell
// on the "Edit Geometry" sheet, in the order the sheet's cursor moves.
#include <vector>

#include "gears/nuc1/nuc1.h"

namespace nuc1 {

namespace {

using gearcommon::Param;

ModelBlock& m = S.Mdl;
gearcommon::CommonModel& c = S.Mdl.Common;

// A cell of the geometry sheet in the left (column 1) or the right (column 40) half.
constexpr Param Left(double* Field, int Slot, const char* Caption, int Dec, int Row,
                     bool Degrees = false) {
  return {.Field = Field, .Slot = Slot, .Sheet = 'G', .Caption = Caption, .Dec = Dec, .Col = 1,
          .Row = Row, .Degrees = Degrees};
}
constexpr Param Right(double* Field, int Slot, const char* Caption, int Dec, int Row,
                      bool Degrees = false) {
  Param P = Left(Field, Slot, Caption, Dec, Row, Degrees);
  P.Col = 40;
  return P;
}
// Stored only: edited on the "Edit Current Variables" and "Edit Other" sheets.
constexpr Param Stored(double* Field, int Slot) { return {.Field = Field, .Slot = Slot}; }

// The valve geometry from row 3 (PortWidth 20, BobbinWidth 18, PortSpacing 19, BobbinSpacing
// 17, InsideAdm 29), then the model's own.
const std::vector<Param> kParams = gearcommon::WithValveGeometry(c, {20, 18, 19, 17, 29}, 3, {
    Left(&c.Clearance, 23, "Clearance %          ", 1, 7),
    Left(&m.PistStroke, 1, "PistStroke           ", 3, 8),
    Right(&m.GVy, 2, "GVy PistRod2ValveRod ", 3, 8),
    Left(&m.GC, 3, "GC ConRod            ", 3, 9),
    Right(&m.CE, 4, "CE Return Crank Len  ", 3, 9),
    Left(&m.BE, 5, "BE Ecc to vibr link  ", 3, 10),
    Right(&m.FullRevArmAng, 11, "FullRevArmAng        ", 1, 10, true),
    Left(&m.BL, 8, "BL Vibrating Link    ", 3, 11),
    Right(&m.VX, 9, "VX Valve Rod         ", 3, 11),
    Left(&m.ARx, 6, "ARx  Axle2WeighShft  ", 3, 12),
    Right(&m.ARy, 7, "ARy  Axle2WeighShft  ", 3, 12),
    Left(&m.EX, 10, "EX Eccentric Rod     ", 3, 13),
    Right(&m.MidRevArmAng, 12, "MidRevArmAng         ", 3, 13, true),
    Left(&m.LR, 13, "LR Reversing Arm     ", 3, 14),
    Right(&m.AdjustValvePosition, 38, "Adjust Valve Position", 3, 14),
    Stored(&c.SteamChestPressure, 21),
    Stored(&c.ExhaustPressure, 22),
    Stored(&c.Gamma, 24),
    Stored(&c.MaxPlotPressure, 26),
    Stored(&c.Forward, 28),
});

// The slots between the stored ones hold 1.0 in a written file; slots 39 to 49 stay zero.
constexpr int kUnusedSlots[] = {14, 15, 16, 25, 27, 30, 31, 32};

std::vector<gearcommon::FixedSlot> UnusedSlots() {
  std::vector<gearcommon::FixedSlot> F;
  for (int Slot : kUnusedSlots) F.push_back({Slot, kUnusedSlot});
  return F;
}

}  // namespace

std::span<const Param> Params() { return kParams; }

// Every file is read alike (there is no format mark): the graph range from slots 33 to 37.
const gearcommon::RecordLayout& Layout() {
  static const std::vector<gearcommon::FixedSlot> Unused = UnusedSlots();
  static const gearcommon::RecordLayout L{kModelNumber, kParams, Unused, 33};
  return L;
}

}  // namespace nuc1
