// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/dun1/dun1.h"

namespace dun1 {

State S;

}  // namespace dun1
