#include "shell/ok.h"
