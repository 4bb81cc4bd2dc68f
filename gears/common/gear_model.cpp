#include "gears/common/gear_model.h"

#include "gears/common/movie.h"
#include "gears/common/revolution.h"
#include "gears/common/setup_report.h"
#include "gears/common/sheets.h"
#include "gears/common/startup.h"
#include "gears/common/transfer_data.h"
#include "toolkit/state.h"

namespace gearcommon {

void InitGearModelOf(const ModelSpec& Spec) {
  state::GlobalState& g = state::Global;
  InitGearModel(Spec, {g.Gear, g.CrankAngle, g.SolutionSteps});
}

void SetupGearOf(const ModelSpec& Spec) { SetupGear(Spec); }

void CalcGearOf(const ModelSpec& Spec, double CrankAngle, double Gear) {
  Spec.CalcGear(CrankAngle, Gear);
  if (Spec.Common->SolutionFailed) ShowFailureReport(*Spec.Common);
}

void RunMovieOf(const ModelSpec& Spec) {
  if (Spec.RunMovie)
    Spec.RunMovie();
  else
    RunMovie(Spec);
}

void CalcRevolutionOf(const ModelSpec& Spec, shell::StepArray& CrankAngles,
                      shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                      std::int16_t& Count, shell::EventRecord& Events) {
  CalcRevolution(Spec, CrankAngles, PistonPercent, ValveDisps, Count, Events);
}

void EditOtherOf(const ModelSpec& Spec) {
  if (Spec.EditOther)
    Spec.EditOther();
  else
    EditOther(*Spec.Common, Spec.OtherFooter);
}

void TransferDataOf(const ModelSpec& Spec) {
  if (Spec.TransferData)
    Spec.TransferData();
  else
    TransferData(Spec);
}

}  // namespace gearcommon
