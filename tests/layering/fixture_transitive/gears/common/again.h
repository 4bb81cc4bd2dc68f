#include "gears/common/pure.h"
