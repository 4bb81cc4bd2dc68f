// The data file slots of the model: the parameter table's slots, 1.0 in the unused slots up to
// 32, the graph range in slots 33 to 37. No slot is tested: a file of another gear model is
// read slot by slot like one of this model.
#include "gears/common/params.h"
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

VALVEGEAR_RECORD_FROM_LAYOUT()

}  // namespace nuc1
