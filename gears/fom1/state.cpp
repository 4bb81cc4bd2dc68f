// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/fom1/fom1.h"

namespace fom1 {

State S;

}  // namespace fom1
