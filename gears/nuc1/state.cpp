// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/nuc1/nuc1.h"

namespace nuc1 {

State S;

}  // namespace nuc1
