// The start-up of a gear model (its InitGearModel), in the forms the gear models use.
#pragma once

#include <cstdint>

#include "gears/common/common_model.h"

namespace gearcommon {

// What differs between the forms.
struct StartupForm {
  double StartGear = 1.0;         // Gear after start-up
  bool WithAutoSetting = false;   // also switch the automatic setting off (AutoSetting -1)
  void (*BeforeSetup)() = nullptr;  // a model's own step just before SetupGear, if any
};

inline constexpr StartupForm kPlainStartup{1.0, false, nullptr};
inline constexpr StartupForm kAutoSettingStartup{1.0, true, nullptr};

// The GlobalState fields start-up writes besides the graph range (which ExampleData sets).
struct StartSettings {
  double& Gear;
  double& CrankAngle;
  std::int16_t& SolutionSteps;
};

// ExampleData; Gear := form's gear, CrankAngle := 0, SolutionSteps := 60; WheelLift,
// WheelDisplacement, HalfBacklash, ValveDispLast := 0; AutoSetting := -1 with the automatic
// setting form; the form's own step; SetupGear.
void InitGearModel(const ModelHooks& Hooks, const StartupForm& Form, StartSettings Settings);

}  // namespace gearcommon
