// The Walschaerts lifting-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/rux2/rux2.h"

namespace geartest {

class Rux2Test : public geartest::ModelTest<rux2::State, rux2::S, rux2::Definition> {
};

}  // namespace geartest
