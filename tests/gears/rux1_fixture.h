// The Walschaerts model without lifting link at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/rux1/rux1.h"

namespace geartest {

class Rux1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    rux1::S = rux1::State{};
    rux1::Model().InitGearModel();
  }
  rux1::ModelBlock& M() { return rux1::S.Mdl; }
  gearcommon::CommonModel& C() { return rux1::S.Mdl.Common; }
  rux1::RunTime& R() { return rux1::S.Rt; }
};

}  // namespace geartest
