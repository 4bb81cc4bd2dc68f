/*
 * Routes the shell's operations through a model's definition: where an optional entry is null the
 * common routine runs, otherwise the model's own. Failures travel through the model's common
 * block, where a solution leaves its flag and report for the later calls to read.
 */
#include "gears/common/gear_model.h"

#include "gears/common/movie.h"
#include "gears/common/revolution.h"
#include "gears/common/setup_report.h"
#include "gears/common/sheets.h"
#include "gears/common/startup.h"
#include "gears/common/transfer_data.h"
#include "toolkit/state.h"

namespace gearcommon {

void InitGearModelOf(const ModelDefinition& Def) {
  state::GlobalState& g = state::Global;
  InitGearModel(Def, {g.Gear, g.CrankAngle, g.SolutionSteps});
}

void SetupGearOf(const ModelDefinition& Def) { SetupGear(Def); }

void CalcGearOf(const ModelDefinition& Def, double CrankAngle, double Gear) {
  // The animation calls Def.CalcGear directly instead, so a frame that fails there does not bring
  // up this report in the middle of the drawing.
  Def.CalcGear(CrankAngle, Gear);
  if (Def.Common->SolutionFailed) ShowFailureReport(*Def.Common);
}

void RunMovieOf(const ModelDefinition& Def) {
  if (Def.RunMovie)
    Def.RunMovie();
  else
    RunMovie(Def);
}

void CalcRevolutionOf(const ModelDefinition& Def, shell::StepArray& CrankAngles,
                      shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                      std::int16_t& Count, shell::EventRecord& Events) {
  CalcRevolution(Def, CrankAngles, PistonPercent, ValveDisps, Count, Events);
}

void EditOtherOf(const ModelDefinition& Def) {
  if (Def.EditOther)
    Def.EditOther();
  else
    EditOther(*Def.Common, Def.OtherFooter);
}

void TransferDataOf(const ModelDefinition& Def) {
  if (Def.TransferData)
    Def.TransferData();
  else
    TransferData(Def);
}

// Does not test SolutionFailed itself; the table offers that flag separately as
// LastSolutionFailed.
shell::FailureNote LastFailureOf(const ModelDefinition& Def) {
  return {FailureWords(*Def.Common), Def.Common->FailurePauseMs};
}

}  // namespace gearcommon
