// Showing what a set-up or a failed solution reported, and the notices a model's data file
// reader asks for: the one place where the solvers' results reach the screen.
#pragma once

#include <string>

#include "gears/common/model_definition.h"
#include "toolkit/windows.h"

namespace gearcommon {

// Writes the report into the current text window: its lines at the cursor, then its rows.
void WriteSetupReport(const SetupReport& Report);
// The model's own ShowSetup when it has one, else WriteSetupReport.
void ShowSetup(const ModelDefinition& Def, const SetupReport& Report);
// The set-up of the model, shown.
void SetupGear(const ModelDefinition& Def);

// The "Initialisation" window a model shows its set-up in: column 3, row 15, 60 by 5, colour
// set 6, footer "Hit any key..."; open while it lives.
class InitialisationWindow : public windows::ScopedWindow {
 public:
  InitialisationWindow();
};

// A notice window: opens, rings and writes as the form says, waits for a key or a click,
// closes.
void ShowNotice(const NoticeForm& Form);

// The report of a failed solution (Common.FailureReport): in a window of its own (column 3,
// two rows below the cursor where there is room, as wide as the longest line) for the pause
// the model asks for, polling the input as it waits; the window then closes. In graphics mode
// only its bells ring: the picture shows the words itself (FailureWords). Nothing when the
// report is empty.
void ShowFailureReport(const CommonModel& Common);

// The words a picture shows for a failed solution: the lines of the failure report one after
// the other, two blanks between them, the bells left out; shell::kCannotSolve when the model
// reported no words.
std::string FailureWords(const CommonModel& Common);
// Writes the words on the picture's bottom text row, the row of the graphics status line.
void DrawFailureRow(const std::string& Words);

}  // namespace gearcommon
