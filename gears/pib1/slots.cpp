// The data file slots of the model: the parameter table's slots, the graph range mark in
// slot 36 (written 0) and the graph range in slots 41 to 45, read only when the mark is below
// 0.001.
#include "gears/common/params.h"
#include "gears/pib1/pib1.h"

namespace pib1 {

VALVEGEAR_RECORD_FROM_LAYOUT()

}  // namespace pib1
