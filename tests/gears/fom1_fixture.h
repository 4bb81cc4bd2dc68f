// The simple eccentric model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/fom1/fom1.h"

namespace geartest {

class Fom1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    fom1::S = fom1::State{};
    fom1::Model().InitGearModel();
  }
  fom1::ModelBlock& M() { return fom1::S.Mdl; }
  gearcommon::CommonModel& C() { return fom1::S.Mdl.Common; }
  fom1::RunTime& R() { return fom1::S.Rt; }
};

}  // namespace geartest
