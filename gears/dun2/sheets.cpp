// The model's sheets: the Stephenson forms, with no direction cell (the direction follows the
// gear).
#include "gears/common/stephenson_params.h"
#include "gears/dun2/dun2.h"

namespace dun2 {

void EditMain() { gearcommon::EditStephensonCurrentVariables(S.Mdl.Common, false); }
void EditGeometry() { gearcommon::EditStephensonGeometry(Params()); }

}  // namespace dun2
