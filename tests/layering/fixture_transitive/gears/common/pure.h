#include "graphics/geometry.h"
#include "gears/common/again.h"
