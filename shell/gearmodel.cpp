/*
 * Checks a model's operation table and turns its failure flag and optional failure words into the
 * note a picture shows.
 */
#include "shell/gearmodel.h"

namespace shell {

bool IsComplete(const GearModel& Model) {
  // LastFailure is not asked for, since LastFailureOf copes without it.
  return Model.Program != nullptr && Model.Program->Name != nullptr && Model.InitGearModel != nullptr && Model.SetupGear != nullptr &&
         Model.CalcGear != nullptr && Model.DrawGear != nullptr && Model.AnnotateGear != nullptr &&
         Model.RunMovie != nullptr && Model.CalcRevolution != nullptr &&
         Model.EditMain != nullptr && Model.EditGeometry != nullptr &&
         Model.EditOther != nullptr && Model.TransferData != nullptr &&
         Model.LastSolutionFailed != nullptr;
}

FailureNote LastFailureOf(const GearModel& Model) {
  if (Model.LastSolutionFailed == nullptr || !Model.LastSolutionFailed()) return {};
  FailureNote Note;
  if (Model.LastFailure != nullptr) Note = Model.LastFailure();
  // The pause survives the fallback: empty Text with PauseMs 500 becomes kCannotSolve with 500.
  if (Note.Text.empty()) Note.Text = kCannotSolve;
  return Note;
}

}  // namespace shell
