// The Walschaerts model without lifting link at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/rux1/rux1.h"

namespace geartest {

class Rux1Test : public geartest::ModelTest<rux1::State, rux1::S, rux1::Definition> {
};

}  // namespace geartest
