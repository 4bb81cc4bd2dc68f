// The simple eccentric model: one linkage solution at a spread of crank angles (the gear is
// ignored, so the arguments only show that), and a whole 360-step revolution with the valve
// events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/fom1/fom1.h"
#include "shell/events.h"
#include "toolkit/state.h"

namespace {

void Start() { gearbench::Start(fom1::Definition()); }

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
  gearbench::Revolution360WithEvents(st, fom1::Definition(), fom1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
