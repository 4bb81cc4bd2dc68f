// The Allan straight-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/tuv1/tuv1.h"

namespace geartest {

class Tuv1Test : public geartest::ModelTest<tuv1::State, tuv1::S, tuv1::Definition> {
};

}  // namespace geartest
