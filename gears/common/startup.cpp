#include "gears/common/startup.h"

namespace gearcommon {

void InitGearModel(const ModelHooks& Hooks, const StartupForm& Form, StartSettings Settings) {
  if (Hooks.ExampleData) Hooks.ExampleData();
  Settings.Gear = Form.StartGear;
  Settings.CrankAngle = 0.0;
  Settings.SolutionSteps = 60;
  if (CommonModel* m = Hooks.Common) {
    m->WheelLift = 0.0;
    m->WheelDisplacement = 0.0;
    m->HalfBacklash = 0.0;
    m->ValveDispLast = 0.0;
    if (Form.WithAutoSetting) m->AutoSetting = -1.0;
  }
  if (Form.BeforeSetup) Form.BeforeSetup();
  if (Hooks.SetupGear) Hooks.SetupGear();
}

}  // namespace gearcommon
