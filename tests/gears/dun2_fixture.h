// The Stephenson rocking-lever model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/dun2/dun2.h"

namespace geartest {

class Dun2Test : public geartest::ModelTest<dun2::State, dun2::S, dun2::Definition> {
 protected:
  gearcommon::StephensonDims& D() { return dun2::S.Mdl.Dims; }
};

}  // namespace geartest
