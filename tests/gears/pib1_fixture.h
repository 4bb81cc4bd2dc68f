// The Baker model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/pib1/pib1.h"

namespace geartest {

class Pib1Test : public geartest::ModelTest<pib1::State, pib1::S, pib1::Definition> {
};

}  // namespace geartest
