// The operations table the shell sees, built by the common core from a model's ModelDefinition.
//
// A model defines `const gearcommon::ModelDefinition& Definition();` in its namespace and gets its table
// with `gearcommon::GearModelOf<Definition>()`. Every operation of the table that the model does
// not state itself is the common one: the start-up of its StartupForm, the set-up shown
// where the model's report says, the animation, the revolution sweep, the Edit Other sheet
// with the model's footer, the data file transfer with the model's record, and the failure
// flag of its CommonModel.
#pragma once

#include <cstdint>

#include "gears/common/model_definition.h"
#include "shell/events.h"
#include "shell/gearmodel.h"

namespace gearcommon {

// The common forms of the operations, for one model.
void InitGearModelOf(const ModelDefinition& Def);
void SetupGearOf(const ModelDefinition& Def);
// One solution as the shell asks for it (speed test, motion display): a failure the model
// reports is shown at once.
void CalcGearOf(const ModelDefinition& Def, double CrankAngle, double Gear);
void RunMovieOf(const ModelDefinition& Def);
void CalcRevolutionOf(const ModelDefinition& Def, shell::StepArray& CrankAngles,
                      shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                      std::int16_t& Count, shell::EventRecord& Events);
void EditOtherOf(const ModelDefinition& Def);
void TransferDataOf(const ModelDefinition& Def);
// The model's words on its last failed solution and their pause.
shell::FailureNote LastFailureOf(const ModelDefinition& Def);

template <const ModelDefinition& (*Def)()>
const shell::GearModel& GearModelOf() {
  static const shell::GearModel Table{
      .Program = &Def().Facts,
      .InitGearModel = [] { InitGearModelOf(Def()); },
      .SetupGear = [] { SetupGearOf(Def()); },
      .CalcGear = [](double CrankAngle, double Gear) { CalcGearOf(Def(), CrankAngle, Gear); },
      .DrawGear = [] { Def().DrawGear(); },
      .AnnotateGear = [] { Def().AnnotateGear(); },
      .RunMovie = [] { RunMovieOf(Def()); },
      .CalcRevolution = [](shell::StepArray& CrankAngles, shell::StepArray& PistonPercent,
                           shell::StepArray& ValveDisps, std::int16_t& Count,
                           shell::EventRecord& Events) {
        CalcRevolutionOf(Def(), CrankAngles, PistonPercent, ValveDisps, Count, Events);
      },
      .EditMain = [] { Def().EditMain(); },
      .EditGeometry = [] { Def().EditGeometry(); },
      .EditOther = [] { EditOtherOf(Def()); },
      .TransferData = [] { TransferDataOf(Def()); },
      .LastSolutionFailed = [] { return Def().Common->SolutionFailed; },
      .LastFailure = [] { return LastFailureOf(Def()); },
  };
  return Table;
}

}  // namespace gearcommon
