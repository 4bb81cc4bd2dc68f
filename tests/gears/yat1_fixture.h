// The Joy model started as its program starts it, on a headless machine.
#pragma once

#include <string>

#include "gear_fixture.h"
#include "gears/yat1/yat1.h"
#include "shell/events.h"

namespace yat1test {

class Yat1Test : public geartest::ModelTest<yat1::State, yat1::S, yat1::Definition> {
 protected:

  // One sweep at the given gear and its valve events: the failed steps and whether the
  // events came out improper.
  struct Sweep {
    int Failed = 0;
    bool Improper = false;
    shell::EventRecord Ev;
    shell::StepArray Piston{};
  };
  Sweep SweepAt(double Gear) {
    state::Global.Gear = Gear;
    shell::StepArray A{}, V{}, Top{}, Bot{};
    std::int16_t Count = 0;
    Sweep s;
    shell::StepArray& P = s.Piston;
    yat1::Model().CalcRevolution(A, P, V, Count, s.Ev);
    shell::CalcValveEvents(P, V, Top, Bot, s.Ev, Count, s.Improper);
    s.Failed = s.Ev.FailedSteps;
    return s;
  }
};

inline void ExpectPoint(const geom::Point& P, double X, double Y, const char* What,
                        double Tol = 5e-4) {
  EXPECT_NEAR(P.X, X, Tol) << What;
  EXPECT_NEAR(P.Y, Y, Tol) << What;
}

}  // namespace yat1test
