/*
 * Chooses between a model's own record routines and its parameter table. Packing and unpacking are
 * decided separately, so a model may state one and leave the other to the table.
 */
#include "gears/common/model_definition.h"

#include "gears/common/params.h"

namespace gearcommon {

void PackRecordOf(const ModelDefinition& Def, ModelFileRecord& Rec, PackStatus& Status) {
  if (Def.PackRecord) {
    Def.PackRecord(Rec, Status);
  } else {
    PackLayout(Def.Layout(), Def.Common->Description, Rec, Status);
  }
}

UnpackOutcome UnpackRecordOf(const ModelDefinition& Def, const ModelFileRecord& Rec) {
  return Def.UnpackRecord ? Def.UnpackRecord(Rec) : UnpackLayout(Def.Layout(), Rec, *Def.Common);
}

}  // namespace gearcommon
