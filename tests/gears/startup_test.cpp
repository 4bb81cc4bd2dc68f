/*
 * Runs InitGearModel on a fake model under three start-up forms and checks the order of the
 * model's calls and the values left behind. The fake's operations append to one shared log the
 * gear and step count they see, so a single string shows both sequence and timing. That state
 * outlives a case, so the loop resets it each time.
 */
#include "gears/common/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "gear_fixture.h"

namespace {

using namespace gearcommon;

// A model whose operations log their calls and what start-up had set when they ran.
namespace fake {
CommonModel Common;
std::string Log;
double Gear = -9, CrankAngle = -9;
std::int16_t Steps = -9;
void ExampleData() {
  // Start-up has not set the gear yet at this point, so the expected text holds the primed -9.
  Log += "example(gear " + std::to_string(static_cast<int>(Gear)) + ") ";
  Common.ValveDispLast = 0.7;  // start-up must clear what the example left
}
void BeforeSetup() { Log += "before "; }
SetupReport SetupGear() {
  // to_string prints a double with six decimals, hence "gear 1.000000" in the expected logs.
  Log += "setup(gear " + std::to_string(Gear) + ", steps " + std::to_string(Steps) + ")";
  return {};
}
}  // namespace fake

ModelDefinition FakeDefinition(const StartupForm& Form) {
  ModelDefinition h = geartest::DefinitionOver(fake::Common);
  h.Startup = Form;
  h.ExampleData = fake::ExampleData;
  h.SetupGear = fake::SetupGear;
  return h;
}

TEST(GearModelStartup, Forms) {
  struct Case {
    const char* what;
    StartupForm form;
    double gear;
    double autoSetting;
    const char* log;
  };
  const Case cases[] = {
      {"plain", kPlainStartup, 1.0, 5.0, "example(gear -9) setup(gear 1.000000, steps 60)"},
      {"automatic setting", kAutoSettingStartup, 1.0, -1.0,
       "example(gear -9) setup(gear 1.000000, steps 60)"},
      {"own step, gear 0", StartupForm{0.0, false, false, fake::BeforeSetup}, 0.0, 5.0,
       "example(gear -9) before setup(gear 0.000000, steps 60)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::Log.clear();
    fake::Gear = fake::CrankAngle = -9;
    fake::Steps = -9;
    // Primed non-zero, or the zero checks below would pass even if start-up left these fields
    // alone.
    fake::Common.WheelLift = fake::Common.WheelDisplacement = fake::Common.HalfBacklash = 3;
    // A 5 that survives shows the form left the field untouched; kAutoSettingStartup turns it into
    // -1.
    fake::Common.AutoSetting = 5;
    InitGearModel(FakeDefinition(c.form), {fake::Gear, fake::CrankAngle, fake::Steps});
    EXPECT_EQ(fake::Log, c.log);
    EXPECT_EQ(fake::Gear, c.gear);
    EXPECT_EQ(fake::CrankAngle, 0.0);
    EXPECT_EQ(fake::Steps, 60);
    EXPECT_EQ(fake::Common.WheelLift, 0.0);
    EXPECT_EQ(fake::Common.WheelDisplacement, 0.0);
    EXPECT_EQ(fake::Common.HalfBacklash, 0.0);
    EXPECT_EQ(fake::Common.ValveDispLast, 0.0);
    EXPECT_EQ(fake::Common.AutoSetting, c.autoSetting);
  }
}

}  // namespace
