// The Baker model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/pib1/pib1.h"

namespace geartest {

class Pib1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    pib1::S = pib1::State{};
    pib1::Model().InitGearModel();
  }
  pib1::ModelBlock& M() { return pib1::S.Mdl; }
  gearcommon::CommonModel& C() { return pib1::S.Mdl.Common; }
  pib1::RunTime& R() { return pib1::S.Rt; }
};

}  // namespace geartest
