// Module state, example model, and what the model states about itself.
#include "gears/common/gear_model.h"
#include "gears/common/working_range.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

State S;

void ExampleData() {
  ModelBlock& b = S.Mdl;
  gearcommon::CommonModel& k = b.Common;
  k.Description = "Speedy, as per P D Vossel";
  b.PistStroke = 2.125;
  b.GVy = 1.5;
  b.TV = 0.469;
  b.UV = 2.313;
  b.GC = 7.25;
  b.CE = 1.344;
  b.DGy = -0.75;
  b.DGx = 0.0;
  b.PXx = 0.313;
  b.PXy = -1.595;
  b.DieBlockChord = 2.0;
  b.APx = -4.313;
  b.BT = 4.0;
  b.LR = 1.563;
  b.ARx = 2.125;
  b.FullLiftArmAng = 0.7;
  k.BobbinSpacing = 0.938;
  k.BobbinWidth = 0.344;
  k.PortSpacing = 1.25;
  k.PortWidth = 0.188;
  k.SteamChestPressure = 600.0;
  k.ExhaustPressure = 120.0;
  k.Clearance = 10.0;
  k.Gamma = 1.3;
  k.InsideAdm = 1.0;
  k.MaxPlotPressure = 800.0;
  k.Forward = 1.0;
  b.AE = 0.73;
  b.EX = 4.083;
  b.EccLeads = -1.0;
  k.SavedGraphRange = {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                       .GraphYMax = 7.0, .GraphXValve = 2.0};
  b.APy = b.GVy + b.TV;
  gearcommon::SetWorkingRange(k.SavedGraphRange);
}

namespace {

double PistonPercent() {
  return gearcommon::PistonPercentOForm(S.Rt.G.X, S.Rt.O.X, S.Mdl.PistStroke);
}

}  // namespace

const gearcommon::ModelSpec& Spec() {
  static const gearcommon::ModelSpec Self{
      .Facts = {.Name = "rux1",
                .Title = "Walschaerts Valve Gear Model [Rux1]",
                .DataExt = ".lo1",
                .SubVersion = 2.6,
                .Manual = "rux1.txt",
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
      .PackRecord = PackRecord,
      .UnpackRecord = UnpackRecord,
      .Startup = gearcommon::kAutoSettingStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc,
  };
  return Self;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Spec>(); }

}  // namespace rux1
