/*
 * Supplies a fixed table of sheet questions and turns a file record into model values, handing
 * back a caution when the record has no eccentric rod. The table and the notice are static, so the
 * span and the pointer given out stay valid after the calls return.
 */
#include "gears/common/autosetting_forms.h"

#include "gears/common/current_rows.h"

namespace gearcommon {

namespace {

const CurrentRow kRows[] = {
    GearRow(1),        kForwardRow,   kCrankAngleRow,
    kSolutionStepsRow, kWheelLiftRow, kWheelDisplacementRow,
    {"Automatic setting return crank & ecc rod length?", "Auto setting? +/-=Y/N ",
     CurrentVar::AutoSetting, 0},
    kBacklashRow,
};

const char* const kOldDataLines[] = {
    "Caution: old data. Setting required", "Go to Edit/Geom and fix AE, EX, EccLeads",
    "Alternatively, go to Edit/Main and set", "Autosetting to +1.  Then the program",
    "sets them up for you.      Key..."};
const NoticeForm kOldData{.Lines = kOldDataLines};

}  // namespace

std::span<const CurrentRow> AutoSettingCurrentRows() { return kRows; }

// F must refer to fields of the model that L fills, as values are read back through it between the
// two unpacking steps.
UnpackOutcome UnpackReturnCrankRecord(const RecordLayout& L, const ModelFileRecord& Rec,
                                      CommonModel& Common, const ReturnCrankFields& F) {
  UnpackPlain(L, Rec, Common);
  F.APy = F.GVy + F.TV;
  UnpackMarked(L, Rec, Common);
  if (F.EX != 0.0) return {};
  // Only AE is filled in, 12 for a stroke of 24; EX stays 0.
  F.AE = F.PistStroke / 2;
  return {.Notice = &kOldData};
}

}  // namespace gearcommon
