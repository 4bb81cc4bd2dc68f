// The simple eccentric model: one linkage solution at a spread of crank angles (the gear is
// ignored, so the arguments only show that), and a whole 360-step revolution with the valve
// events.
#include <benchmark/benchmark.h>

#include <numbers>

#include "gears/fom1/fom1.h"
#include "shell/events.h"
#include "toolkit/state.h"

namespace {

// The model at its start-up state, without any display: the solver and the sweep write
// nothing but the sweep's progress into video memory.
void Start() {
  fom1::S = fom1::State{};
  fom1::ExampleData();
  state::Global.Gear = 0.0;
  state::Global.SolutionSteps = 60;
  fom1::SetupGear();
}

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int i = 0;
  long long Failed = 0;
  for (auto _ : st) {
    fom1::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(fom1::S.Mdl.Common.ValveDisp);
    Failed += fom1::S.Mdl.Common.SolutionFailed;
    i += 7;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  Start();
  state::Global.SolutionSteps = 360;
  shell::StepArray A{}, P{}, V{}, Top{}, Bot{};
  std::int16_t Count = 0;
  bool Improper = false;
  for (auto _ : st) {
    shell::EventRecord Ev;
    fom1::Model().CalcRevolution(A, P, V, Count, Ev);
    shell::CalcValveEvents(P, V, Top, Bot, Ev, Count, Improper);
    benchmark::DoNotOptimize(Ev.TopStmOff);
  }
  st.counters["improper"] = Improper;
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
