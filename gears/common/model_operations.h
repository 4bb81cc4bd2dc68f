// The operations every gear model states for itself, by the names each model gives them in
// its own namespace: declared once here, and named once in the model's ModelSpec.
#pragma once

#include "gears/common/model_spec.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

// Declares, in the namespace where it stands, the model's operations, its parameter table and
// layout, its spec and its operations table.
#define GEARCOMMON_DECLARE_MODEL_OPERATIONS                                         \
  void ExampleData();                                                               \
  gearcommon::SetupReport SetupGear();                                              \
  void CalcGear(double CrankAngle, double Gear);                                    \
  void DrawGear();                                                                  \
  void AnnotateGear();                                                              \
  void EditMain();                                                                  \
  void EditGeometry();                                                              \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status); \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);   \
  std::span<const gearcommon::Param> Params();                                      \
  const gearcommon::RecordLayout& Layout();                                         \
  const gearcommon::ModelSpec& Spec();                                              \
  const shell::GearModel& Model()

// The model's own operations in a ModelSpec's designated initialiser, after .ResetState;
// PistonPercent is the model's own piston position.
#define GEARCOMMON_MODEL_OPERATIONS                                                  \
  .ExampleData = ExampleData, .SetupGear = SetupGear, .CalcGear = CalcGear,          \
  .PistonPercent = PistonPercent, .DrawGear = DrawGear, .AnnotateGear = AnnotateGear, \
  .EditMain = EditMain, .EditGeometry = EditGeometry, .PackRecord = PackRecord,      \
  .UnpackRecord = UnpackRecord
