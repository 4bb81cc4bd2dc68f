// The Marshall model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/nuc1/nuc1.h"

namespace geartest {

class Nuc1Test : public geartest::ModelTest<nuc1::State, nuc1::S, nuc1::Definition> {
};

}  // namespace geartest
