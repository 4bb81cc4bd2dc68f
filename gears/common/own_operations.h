// The operations every gear model states itself, under the names the common core, the tests
// and the benchmarks know them by: declared once in the model's namespace, and set into its
// ModelSpec in the one order the spec's fields take.
#pragma once

#include "gears/common/model_spec.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

// In the model's namespace: ExampleData, SetupGear, CalcGear, DrawGear, AnnotateGear,
// EditMain, EditGeometry, PackRecord, UnpackRecord, Spec and Model.
#define GEARCOMMON_DECLARE_OWN_OPERATIONS()                                              \
  void ExampleData();                                                                    \
  gearcommon::SetupReport SetupGear();                                                   \
  void CalcGear(double CrankAngle, double Gear);                                         \
  void DrawGear();                                                                       \
  void AnnotateGear();                                                                   \
  void EditMain();                                                                       \
  void EditGeometry();                                                                   \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);     \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);        \
  const gearcommon::ModelSpec& Spec();                                                   \
  const shell::GearModel& Model()

// In a ModelSpec's initialiser, after .ResetState: the model's own operations (and its
// PistonPercent) by those names.
#define GEARCOMMON_OWN_OPERATIONS                                                         \
  .ExampleData = ExampleData, .SetupGear = SetupGear, .CalcGear = CalcGear,              \
  .PistonPercent = PistonPercent, .DrawGear = DrawGear, .AnnotateGear = AnnotateGear,    \
  .EditMain = EditMain, .EditGeometry = EditGeometry, .PackRecord = PackRecord,          \
  .UnpackRecord = UnpackRecord
