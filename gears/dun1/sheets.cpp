// The "Edit Current Variables" sheet (with the direction of running) and "Edit Geometry".
#include "gears/common/stephenson_params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

void EditMain() { gearcommon::EditStephensonCurrentVariables(S.Mdl.Common, true); }

void EditGeometry() { gearcommon::EditStephensonGeometry(Params()); }

}  // namespace dun1
