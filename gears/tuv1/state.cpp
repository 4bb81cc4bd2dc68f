// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/tuv1/tuv1.h"

namespace tuv1 {

State S;

}  // namespace tuv1
