// The module state of the model. It lives beside the solver, in the library that builds
// without the shell and the screen.
#include "gears/pib1/pib1.h"

namespace pib1 {

State S;

}  // namespace pib1
