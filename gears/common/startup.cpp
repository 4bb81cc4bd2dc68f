#include "gears/common/startup.h"

#include "gears/common/setup_report.h"

namespace gearcommon {

void InitGearModel(const ModelSpec& Spec, StartSettings Settings) {
  const StartupForm& Form = Spec.Startup;
  if (Spec.ExampleData) Spec.ExampleData();
  Settings.Gear = Form.StartGear;
  Settings.CrankAngle = 0.0;
  Settings.SolutionSteps = 60;
  if (CommonModel* m = Spec.Common) {
    m->WheelLift = 0.0;
    m->WheelDisplacement = 0.0;
    m->HalfBacklash = 0.0;
    m->ValveDispLast = 0.0;
    if (Form.WithAutoSetting) m->AutoSetting = -1.0;
  }
  if (Form.BeforeSetup) Form.BeforeSetup();
  if (!Spec.SetupGear) return;
  const SetupReport Report = Spec.SetupGear();
  if (!Form.QuietFirstSetup) ShowSetup(Spec, Report);
}

}  // namespace gearcommon
