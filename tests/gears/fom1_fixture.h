// The simple eccentric model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/fom1/fom1.h"

namespace geartest {

class Fom1Test : public geartest::ModelTest<fom1::State, fom1::S, fom1::Definition> {
};

}  // namespace geartest
