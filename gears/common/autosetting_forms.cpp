#include "gears/common/autosetting_forms.h"

namespace gearcommon {

namespace {

const CurrentRow kRows[] = {
    {"Set the expansion gear:", "Gear               ", CurrentVar::Gear, 1},
    {"Set the direction of running:", "Forward?  +/-=Y/N  ", CurrentVar::Forward, 1},
    {"Set crank angle for static display:", "CrankAngle         ", CurrentVar::CrankAngle, 1},
    {"Set the solution resolution:", "Solution steps?    ", CurrentVar::SolutionSteps, 0},
    {"See effect of wheel lift?", "WheelLift          ", CurrentVar::WheelLift, 3},
    {"See the effect of wheel horizontal movement?", "WheelDisplacement  ",
     CurrentVar::WheelDisplacement, 3},
    {"Automatic setting return crank & ecc rod length?", "Auto setting? +/-=Y/N ",
     CurrentVar::AutoSetting, 0},
    {"See the effect of backlash in the mechanism?", "Backlash at valve  ", CurrentVar::Backlash,
     3},
};

const char* const kOldDataLines[] = {
    "Caution: old data. Setting required", "Go to Edit/Geom and fix AE, EX, EccLeads",
    "Alternatively, go to Edit/Main and set", "Autosetting to +1.  Then the program",
    "sets them up for you.      Key..."};
const NoticeForm kOldData{.Lines = kOldDataLines};

}  // namespace

std::span<const CurrentRow> AutoSettingCurrentRows() { return kRows; }

const NoticeForm& OldReturnCrankNotice() { return kOldData; }

UnpackOutcome UnpackReturnCrankRecord(const RecordLayout& L, const ModelFileRecord& Rec,
                                      CommonModel& Common, const ReturnCrankFields& F) {
  UnpackPlain(L, Rec, Common);
  F.APy = F.GVy + F.TV;
  UnpackMarked(L, Rec, Common);
  if (F.EX != 0.0) return {};
  F.AE = F.PistStroke / 2;
  return {.Notice = &kOldData};
}

}  // namespace gearcommon
