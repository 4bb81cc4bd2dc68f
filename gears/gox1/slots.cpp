// The data file slots of the model, from the parameter table; nothing is tested on reading.
#include "gears/common/params.h"
#include "gears/gox1/gox1.h"

namespace gox1 {

VALVEGEAR_RECORD_FROM_LAYOUT()

}  // namespace gox1
