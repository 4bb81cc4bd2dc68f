// The Stephenson swing-link model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/dun1/dun1.h"

namespace geartest {

class Dun1Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    dun1::S = dun1::State{};
    dun1::Model().InitGearModel();
  }
  dun1::ModelBlock& M() { return dun1::S.Mdl; }
  gearcommon::StephensonDims& D() { return dun1::S.Mdl.Dims; }
  gearcommon::CommonModel& C() { return dun1::S.Mdl.Common; }
  dun1::RunTime& R() { return dun1::S.Rt; }
  gearcommon::StephensonLink& K() { return dun1::S.Rt.Link; }
};

}  // namespace geartest
