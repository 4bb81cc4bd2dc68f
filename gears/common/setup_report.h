// Showing what a set-up or a failed solution reported, and the notices a model's data file
// reader asks for: the one place where the solvers' results reach the screen.
#pragma once

#include "gears/common/model_spec.h"

namespace gearcommon {

// Writes the report into the current text window: its lines at the cursor, then its rows.
void WriteSetupReport(const SetupReport& Report);
// The model's own ShowSetup when it has one, else WriteSetupReport.
void ShowSetup(const ModelSpec& Spec, const SetupReport& Report);
// The set-up of the model, shown.
void SetupGear(const ModelSpec& Spec);

// A notice window: opens, rings and writes as the form says, waits for a key or a click,
// closes.
void ShowNotice(const NoticeForm& Form);

// The report of a failed solution (Common.FailureReport), each line ended, at the cursor of
// the text screen, then the pause the model asks for, polling the input as it waits. In
// graphics mode the lines still go to the text screen (never onto the picture) and there is
// no pause. Nothing when the report is empty.
void ShowFailureReport(const CommonModel& Common);

}  // namespace gearcommon
