// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/zor1/zor1.h"

namespace zor1 {

State S;

}  // namespace zor1
