// The data file slots of the model: the parameter table's slots and the graph range in slots
// 18 to 22, read only when slot 14 holds its mark (below 0.001). The direction of running is
// not stored: it follows from the eccentric angle.
#include "gears/common/params.h"
#include "gears/fom1/fom1.h"

namespace fom1 {

VALVEGEAR_RECORD_FROM_LAYOUT()

}  // namespace fom1
