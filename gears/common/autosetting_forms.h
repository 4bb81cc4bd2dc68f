// The forms the two Walschaerts models share around their automatic setting of the return
// crank: the "Edit Current Variables" questions with the "Auto setting" switch, and the
// reading of a data file that may lack the return crank (EX 0) with the caution it asks for.
#pragma once

#include <span>

#include "gears/common/model_definition.h"
#include "gears/common/params.h"
#include "gears/common/sheets.h"

namespace gearcommon {

// The eight questions: gear, direction, crank angle, solution steps, wheel lift, wheel
// displacement, the automatic setting and the backlash, the gear with one decimal.
std::span<const CurrentRow> AutoSettingCurrentRows();

// The fields of a Walschaerts model block the reader derives or checks.
struct ReturnCrankFields {
  double& GVy;
  double& TV;
  double& APy;
  double& PistStroke;
  double& AE;
  double& EX;
};

// The record into the model: the plain slots, APy := GVy + TV, then the marked slots (APy of
// the file and its graph range, when marked) and the working range. A record without an
// eccentric rod (EX 0) gets half the stroke for AE and the caution notice.
UnpackOutcome UnpackReturnCrankRecord(const RecordLayout& L, const ModelFileRecord& Rec,
                                      CommonModel& Common, const ReturnCrankFields& F);

}  // namespace gearcommon
