// Module state, example model, and what the model states about itself.
#include <utility>

#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/working_range.h"
#include "gears/rux1/rux1.h"

namespace rux1 {

State S;

namespace {

ModelBlock& B = S.Mdl;
gearcommon::CommonModel& K = S.Mdl.Common;

// Every stored number of the example, in the order of the model block.
const std::pair<double*, double> kExample[] = {
    {&B.PistStroke, 2.125},        {&B.GVy, 1.5},          {&B.TV, 0.469},
    {&B.UV, 2.313},                {&B.GC, 7.25},          {&B.CE, 1.344},
    {&B.DGy, -0.75},               {&B.DGx, 0.0},          {&B.PXx, 0.313},
    {&B.PXy, -1.595},              {&B.DieBlockChord, 2.0}, {&B.APx, -4.313},
    {&B.BT, 4.0},                  {&B.LR, 1.563},         {&B.ARx, 2.125},
    {&B.FullLiftArmAng, 0.7},      {&K.BobbinSpacing, 0.938}, {&K.BobbinWidth, 0.344},
    {&K.PortSpacing, 1.25},        {&K.PortWidth, 0.188},  {&K.SteamChestPressure, 600.0},
    {&K.ExhaustPressure, 120.0},   {&K.Clearance, 10.0},   {&K.Gamma, 1.3},
    {&K.InsideAdm, 1.0},           {&K.MaxPlotPressure, 800.0}, {&K.Forward, 1.0},
    {&B.AE, 0.73},                 {&B.EX, 4.083},         {&B.EccLeads, -1.0},
};

}  // namespace

void ExampleData() {
  K.Description = "Speedy, as per P D Vossel";
  for (const auto& [Field, Value] : kExample) *Field = Value;
  K.SavedGraphRange = {.GraphXMin = -2.0, .GraphXMax = 11.0, .GraphYMin = -2.0,
                       .GraphYMax = 7.0, .GraphXValve = 2.0};
  B.APy = B.GVy + B.TV;
  gearcommon::SetWorkingRange(K.SavedGraphRange);
}

// What the model states about itself: its facts, its own operations and the forms it varies.
const gearcommon::ModelDefinition& Definition() {
  static const gearcommon::ModelDefinition Defined{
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
      .Layout = Layout,
      .PackRecord = PackRecord,
      .UnpackRecord = UnpackRecord,
      .Startup = gearcommon::kAutoSettingStartup,
      .OtherFooter = gearcommon::EditOtherFooter::Esc};
  return Defined;
}

const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

}  // namespace rux1
