// The Stephenson rocking-lever model at its start-up state on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/dun2/dun2.h"

namespace geartest {

class Dun2Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  void Start(const std::string& script) {
    StartMachine(script);
    dun2::S = dun2::State{};
    dun2::Model().InitGearModel();
  }
  dun2::ModelBlock& M() { return dun2::S.Mdl; }
  gearcommon::StephensonDims& D() { return dun2::S.Mdl.Dims; }
  gearcommon::CommonModel& C() { return dun2::S.Mdl.Common; }
  dun2::RunTime& R() { return dun2::S.Rt; }
};

}  // namespace geartest
