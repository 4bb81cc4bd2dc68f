// The operations every gear model states itself, by the names they have in the model's
// namespace: declared once for a model's header, and listed once for its ModelSpec, so that
// no model writes the list out again.
#pragma once

#include "gears/common/model_spec.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

// In the model's namespace, in its header.
#define VALVEGEAR_OWN_OPERATION_DECLS                                                     \
  /* Example model; the working graph range becomes its saved range. */                  \
  void ExampleData();                                                                     \
  gearcommon::SetupReport SetupGear();                                                    \
  void CalcGear(double CrankAngle, double Gear);                                          \
  /* Piston displacement of the last solution, per cent of stroke. */                     \
  double PistonPercent();                                                                 \
  void DrawGear();                                                                        \
  void AnnotateGear();                                                                    \
  void EditMain();                                                                        \
  void EditGeometry();                                                                    \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);      \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);         \
  /* What the model states about itself, and the operations table built from it. */       \
  const gearcommon::ModelSpec& Spec();                                                    \
  const shell::GearModel& Model();

// In the model's ModelSpec, after .ResetState.
#define VALVEGEAR_OWN_OPERATIONS                                                         \
  .ExampleData = ExampleData, .SetupGear = SetupGear, .CalcGear = CalcGear,              \
  .PistonPercent = PistonPercent, .DrawGear = DrawGear, .AnnotateGear = AnnotateGear,    \
  .EditMain = EditMain, .EditGeometry = EditGeometry, .PackRecord = PackRecord,          \
  .UnpackRecord = UnpackRecord
