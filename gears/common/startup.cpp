/*
 * Brings a model to its starting state, loading the example data first so that the fixed starting
 * values overwrite whatever it set in the same fields.
 */
#include "gears/common/startup.h"

#include "gears/common/setup_report.h"

namespace gearcommon {

void InitGearModel(const ModelDefinition& Def, StartSettings Settings) {
  const StartupForm& Form = Def.Startup;
  if (Def.ExampleData) Def.ExampleData();
  Settings.Gear = Form.StartGear;
  Settings.CrankAngle = 0.0;
  Settings.SolutionSteps = 60;
  if (CommonModel* m = Def.Common) {
    m->WheelLift = 0.0;
    m->WheelDisplacement = 0.0;
    m->HalfBacklash = 0.0;
    m->ValveDispLast = 0.0;
    if (Form.WithAutoSetting) m->AutoSetting = -1.0;
  }
  if (Form.BeforeSetup) Form.BeforeSetup();
  // A model without a set-up has no report to show either.
  if (!Def.SetupGear) return;
  const SetupReport Report = Def.SetupGear();
  if (!Form.QuietFirstSetup) ShowSetup(Def, Report);
}

}  // namespace gearcommon
