// The Marshall model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/nuc1/nuc1.h"

namespace geartest {

class Nuc1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    nuc1::S = nuc1::State{};
    nuc1::Model().InitGearModel();
  }
  nuc1::ModelBlock& M() { return nuc1::S.Mdl; }
  gearcommon::CommonModel& C() { return nuc1::S.Mdl.Common; }
  nuc1::RunTime& R() { return nuc1::S.Rt; }
};

}  // namespace geartest
