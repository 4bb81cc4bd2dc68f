// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/yat1/yat1.h"

namespace yat1 {

State S;

}  // namespace yat1
