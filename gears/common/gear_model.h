// The operations table the shell sees, built by the common core from a model's ModelSpec.
//
// A model defines `const gearcommon::ModelSpec& Spec();` in its namespace and gets its table
// with `gearcommon::GearModelOf<Spec>()`. Every operation of the table that the model does
// not state itself is the common one: the start-up of its StartupForm, the set-up shown
// where the model's report says, the animation, the revolution sweep, the Edit Other sheet
// with the model's footer, the data file transfer with the model's record, and the failure
// flag of its CommonModel.
#pragma once

#include <cstdint>

#include "gears/common/model_spec.h"
#include "shell/events.h"
#include "shell/gearmodel.h"

namespace gearcommon {

// The common forms of the operations, for one model.
void InitGearModelOf(const ModelSpec& Spec);
void SetupGearOf(const ModelSpec& Spec);
// One solution as the shell asks for it (speed test, motion display): a failure the model
// reports is shown at once.
void CalcGearOf(const ModelSpec& Spec, double CrankAngle, double Gear);
void RunMovieOf(const ModelSpec& Spec);
void CalcRevolutionOf(const ModelSpec& Spec, shell::StepArray& CrankAngles,
                      shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                      std::int16_t& Count, shell::EventRecord& Events);
void EditOtherOf(const ModelSpec& Spec);
void TransferDataOf(const ModelSpec& Spec);

template <const ModelSpec& (*Spec)()>
const shell::GearModel& GearModelOf() {
  static const shell::GearModel Table{
      .Name = Spec().Facts.Name,
      .InitGearModel = [] { InitGearModelOf(Spec()); },
      .SetupGear = [] { SetupGearOf(Spec()); },
      .CalcGear = [](double CrankAngle, double Gear) { CalcGearOf(Spec(), CrankAngle, Gear); },
      .DrawGear = [] { Spec().DrawGear(); },
      .AnnotateGear = [] { Spec().AnnotateGear(); },
      .RunMovie = [] { RunMovieOf(Spec()); },
      .CalcRevolution = [](shell::StepArray& CrankAngles, shell::StepArray& PistonPercent,
                           shell::StepArray& ValveDisps, std::int16_t& Count,
                           shell::EventRecord& Events) {
        CalcRevolutionOf(Spec(), CrankAngles, PistonPercent, ValveDisps, Count, Events);
      },
      .EditMain = [] { Spec().EditMain(); },
      .EditGeometry = [] { Spec().EditGeometry(); },
      .EditOther = [] { EditOtherOf(Spec()); },
      .TransferData = [] { TransferDataOf(Spec()); },
      .LastSolutionFailed = [] { return Spec().Common->SolutionFailed; },
  };
  return Table;
}

}  // namespace gearcommon
