// The data file slots, from the parameter table. No slot is tested on reading: a file of
// another gear model loads slot by slot, and its model number is kept in ModelId; there is
// no format mark, so the graph range is read from any file.
#include "gears/common/params.h"
#include "gears/yat1/yat1.h"

namespace yat1 {

VALVEGEAR_RECORD_FROM_LAYOUT()

}  // namespace yat1
