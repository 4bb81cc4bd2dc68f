// The Stephenson swing-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/dun1/dun1.h"

namespace geartest {

class Dun1Test : public geartest::ModelTest<dun1::State, dun1::S, dun1::Definition> {
 protected:
  gearcommon::StephensonDims& D() { return dun1::S.Mdl.Dims; }
  gearcommon::StephensonLink& K() { return dun1::S.Rt.Link; }
};

}  // namespace geartest
