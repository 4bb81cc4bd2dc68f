/*
 * Builds the parameter table the Stephenson models share and opens the sheets that edit their
 * values. The table joins the valve geometry, the link entries and the caller's own entries, then
 * is sorted into cursor order, so one list serves both the record slots and the geometry sheet.
 * Its entries hold pointers into the caller's model, which must outlive the table and stay at the
 * same address. The current-variables sheet works instead from a fixed list of rows and the common
 * model.
 */
#include "gears/common/stephenson_params.h"

#include <algorithm>

#include "gears/common/current_rows.h"
#include "gears/common/setup_report.h"
#include "gears/common/sheets.h"

namespace gearcommon {

namespace {

// Row and column merge into one key, which orders correctly while columns stay below 100: row 7
// gives 701 and 740 for columns 1 and 40, both before row 8 at 801. A parameter without a geometry
// cell gets 1048576, far beyond these.
int CursorOrder(const Param& P) { return P.Sheet == 'G' ? P.Row * 100 + P.Col : 1 << 20; }

// The direction row must stay second, because EditStephensonCurrentVariables removes it by
// position.
const CurrentRow kWithDirection[] = {
    {"Set the expansion gear:", "Gear               ", CurrentVar::Gear, 1},
    {"Set direction of rotation:", "Fwd/Rev (=+/-)     ", CurrentVar::Forward, 1},
    kCrankAngleRow,
    kSolutionStepsRow,
    kWheelLiftRow,
    kWheelDisplacementRow,
    kBacklashRow,
};

}  // namespace

std::vector<Param> StephensonParams(CommonModel& C, StephensonDims& D, int LinkSlot,
                                    std::initializer_list<Param> Own) {
  const int k = LinkSlot;
  // The slots passed here, 6 to 9 and 16, are ones the link entries below leave free.
  std::vector<Param> T = WithValveGeometry(
      C, {.Row = 2, .PortWidth = 9, .BobbinWidth = 7, .PortSpacing = 8, .BobbinSpacing = 6, .InsideAdm = 16},
      {});
  // Listed by slot, not screen position: the sort later puts Eccentric Angle (key 440) ahead of
  // PistStroke (key 640). The last fifteen slots count from k, so LinkSlot 18 fills 18 to 32 and
  // the slots in Own must stay clear of them.
  const Param Link[] = {
      {.Field = &D.PistStroke, .Slot = 1, .Sheet = 'G', .Caption = "PistStroke         ", .Dec = 3, .Col = 40, .Row = 6},
      {.Field = &D.EccentricThrow, .Slot = 2, .Sheet = 'G', .Caption = "Eccentric throw    ", .Dec = 3, .Col = 40, .Row = 16},
      {.Field = &D.EccentricRodLength, .Slot = 3, .Sheet = 'G', .Caption = "Eccentric Rod leng ", .Dec = 3, .Col = 1, .Row = 17},
      {.Field = &D.EccentricAngle, .Slot = 4, .Sheet = 'G', .Caption = "Eccentric Angle    ", .Dec = 1, .Col = 40, .Row = 4},
      {.Field = &D.ConRod, .Slot = 5, .Sheet = 'G', .Caption = "ConRod             ", .Dec = 3, .Col = 1, .Row = 16},
      {.Field = &C.SteamChestPressure, .Slot = 10},
      {.Field = &C.ExhaustPressure, .Slot = 11},
      {.Field = &C.Clearance, .Slot = 12, .Sheet = 'G', .Caption = "Clearance %        ", .Dec = 1, .Col = 1, .Row = 6},
      {.Field = &C.Gamma, .Slot = 13},
      {.Field = &C.MaxPlotPressure, .Slot = 15},
      {.Field = &D.elEccRodX, .Slot = k, .Sheet = 'G', .Caption = "elEccRodX          ", .Dec = 3, .Col = 1, .Row = 7},
      {.Field = &D.elEccRodY, .Slot = k + 1, .Sheet = 'G', .Caption = "elEccRodY          ", .Dec = 3, .Col = 40, .Row = 7},
      {.Field = &D.elHangX, .Slot = k + 2, .Sheet = 'G', .Caption = "elHangX            ", .Dec = 3, .Col = 1, .Row = 8},
      {.Field = &D.elHangY, .Slot = k + 3, .Sheet = 'G', .Caption = "elHangY            ", .Dec = 3, .Col = 40, .Row = 8},
      {.Field = &D.RevShX, .Slot = k + 4, .Sheet = 'G', .Caption = "RevShX             ", .Dec = 3, .Col = 1, .Row = 9},
      {.Field = &D.RevShY, .Slot = k + 5, .Sheet = 'G', .Caption = "RevShY             ", .Dec = 3, .Col = 40, .Row = 9},
      {.Field = &D.MaxelLiftArmAng, .Slot = k + 6, .Sheet = 'G', .Caption = "MaxelLiftArmAng    ", .Dec = 3, .Col = 1, .Row = 10},
      {.Field = &D.MidelLiftArmAng, .Slot = k + 7, .Sheet = 'G', .Caption = "MidelLiftArmAng    ", .Dec = 3, .Col = 40, .Row = 10},
      {.Field = &D.elLiftArm, .Slot = k + 8, .Sheet = 'G', .Caption = "elLiftArm          ", .Dec = 3, .Col = 1, .Row = 11},
      {.Field = &D.elHanger, .Slot = k + 9, .Sheet = 'G', .Caption = "elHanger           ", .Dec = 3, .Col = 1, .Row = 12},
      {.Field = &D.elRadius, .Slot = k + 10, .Sheet = 'G', .Caption = "elRadius           ", .Dec = 3, .Col = 40, .Row = 12},
      {.Field = &D.elChord, .Slot = k + 11, .Sheet = 'G', .Caption = "elChord            ", .Dec = 3, .Col = 1, .Row = 13},
      {.Field = &D.ValveRodHangX, .Slot = k + 12, .Sheet = 'G', .Caption = "ValveRodHangX      ", .Dec = 3, .Col = 40, .Row = 13},
      {.Field = &D.ValveRodHangY, .Slot = k + 13, .Sheet = 'G', .Caption = "ValveRodHangY      ", .Dec = 3, .Col = 1, .Row = 14},
      {.Field = &D.ValveRodHang, .Slot = k + 14, .Sheet = 'G', .Caption = "ValveRodHang       ", .Dec = 3, .Col = 40, .Row = 14},
  };
  T.insert(T.end(), std::begin(Link), std::end(Link));
  T.insert(T.end(), Own.begin(), Own.end());
  // Parameters without a cell share one key, so the sort must be stable to keep them in the order
  // added, the link's slots 10, 11, 13 and 15 before the caller's own.
  std::stable_sort(T.begin(), T.end(), [](const Param& a, const Param& b) {
    return CursorOrder(a) < CursorOrder(b);
  });
  return T;
}

void EditStephensonGeometry(std::span<const Param> Params) {
  EditParams({.X = 3, .Y = 0, .Width = 75, .Height = 18, .Title = "Edit Geometry",
              .Texts = kGeometryHeadingsFromRow1},
             Params, 'G');
}

void EditStephensonCurrentVariables(CommonModel& C, bool WithDirection) {
  std::vector<CurrentRow> Rows(std::begin(kWithDirection), std::end(kWithDirection));
  // Erases from the local copy, so the shared list keeps its direction row for later calls.
  if (!WithDirection) Rows.erase(Rows.begin() + 1);
  EditCurrentVariables({.X = 3, .Y = 0, .Width = 45, .Height = 16, .Rows = Rows}, C);
}

// Opened and closed at once: nothing is written and no key awaited.
void ShowStephensonSetup(const SetupReport&) { InitialisationWindow W; }

}  // namespace gearcommon
