// The start-up of a gear model (its InitGearModel), in the forms the gear models use.
#pragma once

#include <cstdint>

#include "gears/common/model_definition.h"

namespace gearcommon {

// The GlobalState fields start-up writes besides the graph range (which ExampleData sets).
struct StartSettings {
  double& Gear;
  double& CrankAngle;
  std::int16_t& SolutionSteps;
};

// ExampleData; Gear := form's gear, CrankAngle := 0, SolutionSteps := 60; WheelLift,
// WheelDisplacement, HalfBacklash, ValveDispLast := 0; AutoSetting := -1 with the automatic
// setting form; the form's own step; the set-up, shown unless the form keeps it quiet.
void InitGearModel(const ModelDefinition& Def, StartSettings Settings);

}  // namespace gearcommon
