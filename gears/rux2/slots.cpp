// The data file slots of the model.
#include <array>
#include <utility>

#include "gears/rux2/rux2.h"
#include "platform/platform.h"
#include "gears/common/working_range.h"
#include "toolkit/windows.h"

namespace rux2 {

namespace {

// The slots read from every file (1..24, 26..30, 32..36), in slot order.
std::array<std::pair<int, double*>, 34> PlainSlots(ModelBlock& m) {
  gearcommon::CommonModel& c = m.Common;
  return {{{1, &m.PistStroke},
           {2, &m.GVy},
           {3, &m.TV},
           {4, &m.UV},
           {5, &m.GC},
           {6, &m.CE},
           {7, &m.DGy},
           {8, &m.DGx},
           {9, &m.PXx},
           {10, &m.PXy},
           {11, &m.DieBlockChord},
           {12, &m.APx},
           {13, &m.BT},
           {14, &m.LR},
           {15, &m.PRx},
           {16, &m.FullLiftArmAng},
           {17, &c.BobbinSpacing},
           {18, &c.BobbinWidth},
           {19, &c.PortSpacing},
           {20, &c.PortWidth},
           {21, &c.SteamChestPressure},
           {22, &c.ExhaustPressure},
           {23, &c.Clearance},
           {24, &c.Gamma},
           {26, &m.PRy},
           {27, &m.LM},
           {28, &m.BM},
           {29, &m.MidGearArmAng},
           {30, &c.MaxPlotPressure},
           {32, &c.Forward},
           {33, &c.InsideAdm},
           {34, &m.AE},
           {35, &m.EX},
           {36, &m.EccLeads}}};
}

// The slots read only from files that carry the format mark.
std::array<std::pair<int, double*>, 6> MarkedSlots(ModelBlock& m) {
  gearcommon::GraphRange& g = m.Common.SavedGraphRange;
  return {{{37, &g.GraphXMin},
           {38, &g.GraphXMax},
           {39, &g.GraphYMin},
           {40, &g.GraphYMax},
           {41, &g.GraphXValve},
           {42, &m.APy}}};
}

void CautionOldData() {
  windows::WindRec W;
  windows::WindProm(W, 5, 10, 45, 4, 1);
  plat::Write("\x07");
  plat::WriteLn("Caution: old data. Setting required");
  plat::WriteLn("Go to Edit/Geom and fix AE, EX, EccLeads");
  plat::WriteLn("Alternatively, go to Edit/Main and set");
  plat::WriteLn("Autosetting to +1.  Then the program");
  plat::Write("sets them up for you.      Key...");
  S.Mdl.AE = S.Mdl.PistStroke / 2;
  windows::WaitKeyOrClick();
  windows::WindClose(W);
}

}  // namespace

void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {
  ModelBlock Copy = S.Mdl;
  Copy.Common.SavedGraphRange = gearcommon::WorkingRange();
  gearcommon::ClearRecord(Rec);
  gearcommon::SetDescription(Rec, Copy.Common.Description);
  gearcommon::SetSlot(Rec, 0, kModelNumber, Status);
  for (const auto& [slot, v] : PlainSlots(Copy)) gearcommon::SetSlot(Rec, slot, *v, Status);
  gearcommon::SetSlot(Rec, kFormatMarkSlot, kFormatMark, Status);
  gearcommon::SetSlot(Rec, 31, 0.0, Status);
  for (const auto& [slot, v] : MarkedSlots(Copy)) gearcommon::SetSlot(Rec, slot, *v, Status);
}

void UnpackRecord(const gearcommon::ModelFileRecord& Rec) {
  ModelBlock& m = S.Mdl;
  m.Common.Description = gearcommon::GetDescription(Rec);
  m.Common.ModelId = gearcommon::GetSlot(Rec, 0);
  for (const auto& [slot, v] : PlainSlots(m)) *v = gearcommon::GetSlot(Rec, slot);
  m.APy = m.GVy + m.TV;
  if (gearcommon::GetSlot(Rec, kFormatMarkSlot) < kFormatMarkLimit)
    for (const auto& [slot, v] : MarkedSlots(m)) *v = gearcommon::GetSlot(Rec, slot);
  if (m.EX == 0.0) CautionOldData();
  gearcommon::SetWorkingRange(m.Common.SavedGraphRange);
}

}  // namespace rux2
