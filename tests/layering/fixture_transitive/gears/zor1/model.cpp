#include "gears/zor1/zor1.h"
