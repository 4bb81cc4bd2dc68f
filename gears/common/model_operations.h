// The operations every gear model defines in its own namespace, declared once, and the
// entries of its ModelSpec that name them.
#pragma once

#include "gears/common/model_spec.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

// Inside a model's namespace: its example data, set-up, solver, drawing, sheets, record
// slots, spec and operations table.
#define GEARCOMMON_MODEL_OPERATIONS()                                                   \
  void ExampleData();                                                                   \
  gearcommon::SetupReport SetupGear();                                                  \
  void CalcGear(double CrankAngle, double Gear);                                        \
  void DrawGear();                                                                      \
  void AnnotateGear();                                                                  \
  void EditMain();                                                                      \
  void EditGeometry();                                                                  \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);    \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);       \
  const gearcommon::ModelSpec& Spec();                                                  \
  const shell::GearModel& Model()

// In a ModelSpec's initialiser, after ResetState: the model's own operations by those names
// (and its PistonPercent).
#define GEARCOMMON_SPEC_OPERATIONS                                                      \
  .ExampleData = ExampleData, .SetupGear = SetupGear, .CalcGear = CalcGear,             \
  .PistonPercent = PistonPercent, .DrawGear = DrawGear, .AnnotateGear = AnnotateGear,   \
  .EditMain = EditMain, .EditGeometry = EditGeometry, .PackRecord = PackRecord,         \
  .UnpackRecord = UnpackRecord
