#include "shell/events.h"
