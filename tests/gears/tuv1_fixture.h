// The Allan straight-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/tuv1/tuv1.h"

namespace geartest {

class Tuv1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    tuv1::S = tuv1::State{};
    tuv1::Model().InitGearModel();
  }
  tuv1::ModelBlock& M() { return tuv1::S.Mdl; }
  gearcommon::CommonModel& C() { return tuv1::S.Mdl.Common; }
  tuv1::RunTime& R() { return tuv1::S.Rt; }
};

}  // namespace geartest
