// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/gox1/gox1.h"

namespace gox1 {

State S;

}  // namespace gox1
