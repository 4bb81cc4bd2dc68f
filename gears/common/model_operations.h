// The operations every gear model defines under the same names in its own namespace, written
// once: their declarations (in the model's header, inside its namespace) and the part of its
// ModelSpec that points at them (in its Spec()). PistonPercent may be the model's own
// internal function, declared where it is defined.
#pragma once

#include "gears/common/model_spec.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

// Inside the model's namespace.
#define GEARCOMMON_DECLARE_OPERATIONS()                                              \
  void ExampleData();                                                                \
  gearcommon::SetupReport SetupGear();                                               \
  void CalcGear(double CrankAngle, double Gear);                                     \
  void DrawGear();                                                                   \
  void AnnotateGear();                                                               \
  void EditMain();                                                                   \
  void EditGeometry();                                                               \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status); \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);    \
  std::span<const gearcommon::Param> Params();                                       \
  const gearcommon::RecordLayout& Layout();                                          \
  const gearcommon::ModelSpec& Spec();                                               \
  const shell::GearModel& Model()

// Among the designated initializers of the model's ModelSpec, after .ResetState.
#define GEARCOMMON_OWN_OPERATIONS                                                       \
  .ExampleData = ExampleData, .SetupGear = SetupGear, .CalcGear = CalcGear,             \
  .PistonPercent = PistonPercent, .DrawGear = DrawGear, .AnnotateGear = AnnotateGear,   \
  .EditMain = EditMain, .EditGeometry = EditGeometry, .PackRecord = PackRecord,         \
  .UnpackRecord = UnpackRecord
