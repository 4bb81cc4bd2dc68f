// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/dun2/dun2.h"

namespace dun2 {

State S;

}  // namespace dun2
