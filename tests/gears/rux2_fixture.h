// The Walschaerts lifting-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/rux2/rux2.h"

namespace geartest {

class Rux2Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    rux2::S = rux2::State{};
    rux2::Model().InitGearModel();
  }
  rux2::ModelBlock& M() { return rux2::S.Mdl; }
  gearcommon::CommonModel& C() { return rux2::S.Mdl.Common; }
  rux2::RunTime& R() { return rux2::S.Rt; }
};

}  // namespace geartest
