// The model's sheets: the Stephenson forms, with the direction of running on the Edit Current
// Variables sheet.
#include "gears/common/stephenson_params.h"
#include "gears/dun1/dun1.h"

namespace dun1 {

// The direction of running is this model's own setting.
void EditMain() { gearcommon::EditStephensonCurrentVariables(S.Mdl.Common, true); }
void EditGeometry() { gearcommon::EditStephensonGeometry(Params()); }

}  // namespace dun1
