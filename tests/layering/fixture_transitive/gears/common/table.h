#include "shell/gearmodel.h"
