// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/rux2/rux2.h"

namespace rux2 {

State S;

}  // namespace rux2
