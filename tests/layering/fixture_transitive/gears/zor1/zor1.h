#include "gears/common/pure.h"
#include "gears/common/table.h"
