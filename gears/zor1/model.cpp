// The built-in example model, and what the model states about itself.
#include <numbers>

#include "gears/common/example_values.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/zor1/zor1.h"

namespace zor1 {

void ExampleData() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  constexpr double kPi = std::numbers::pi;
  c.Description = "Program Example";
  m.PistStroke = 30.0;
  m.GVy = 38.0;
  m.CG = 150.0;
  m.ATx = -80.0;
  m.ATy = 35.0;
  m.ARx = -80.0;
  m.ARy = 78.0;
  m.CX = 70.0;
  m.UXx = 10.0;
  m.UXy = 0.0;
  m.WX = 42.0;
  m.TU = 38.0;
  m.STx = 0.0;
  m.STy = 4.0;
  m.BV = 50.0;
  m.ES = 53.0;
  // With SWy zero, SetupGear gets SWLen 10 and SWAng pi, so the slot centre E lies opposite W, 53
  // from S.
  m.SWx = 10.0;
  m.SWy = 0.0;
  m.LV = 33.0;
  m.KL = 40.0;
  m.KR = 20.0;
  m.ExpLinkLength = 50.0;
  // Radians per unit of gear: the solver points the lifting arm at Gear * FullLiftArmAngle +
  // MidLiftArmAngle, so gear 1 gives 180 - 30 = 150 degrees and gear -1 gives 210.
  m.FullLiftArmAngle = -kPi / 6;
  m.MidLiftArmAngle = kPi;
  m.AdjustValvePosition = -32.0;
  c.Forward = 1.0;
  gearcommon::SetValveAndPressures(
      c, {.BobbinSpacing = 20.0, .BobbinWidth = 5.5, .PortSpacing = 20.0, .PortWidth = 4.0,
          .SteamChestPressure = 600.0, .ExhaustPressure = 200.0, .Clearance = 10.0,
          .Gamma = 1.41, .MaxPlotPressure = 800.0, .InsideAdm = -1.0});
  gearcommon::SetExampleRange(c, {.GraphXMin = 0.0, .GraphXMax = 180.0, .GraphYMin = -40.0,
                                  .GraphYMax = 110.0, .GraphXValve = 25.0});
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  // Built once, on the first call. It keeps a pointer to S.Mdl.Common, which stays valid because
  // ResetState assigns a fresh State into the same S instead of replacing the object; that also
  // clears the joints and LastPasses.
  static const gearcommon::ModelDefinition Defined{
      .Facts = gearcommon::ProgramFacts{.Name = "zor1",
                                        .Title = "Baguley Valve Gear Model [Zor1]",
                                        .DataExt = ".lob",
                                        .SubVersion = 1.0,
                                        .Manual = "Zor1.txt",
                                        .ModelNumber = kModelNumber},
      .Common = &S.Mdl.Common,
      .ResetState = [] { S = State{}; },
      .ExampleData = ExampleData,
      .SetupGear = SetupGear,
      .CalcGear = CalcGear,
      .PistonPercent = PistonPercent,
      .DrawGear = DrawGear,
      .AnnotateGear = AnnotateGear,
      .EditMain = EditMain,
      .EditGeometry = EditGeometry,
      .Layout = Layout,  // the record is the layout alone
      .Startup = gearcommon::kPlainStartup,
      .OtherFooter = gearcommon::EditOtherFooter::EscOrRtMouse};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace zor1
