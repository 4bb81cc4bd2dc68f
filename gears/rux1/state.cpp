// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/rux1/rux1.h"

namespace rux1 {

State S;

}  // namespace rux1
