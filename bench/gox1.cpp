// The Hackworth model: one linkage solution at a spread of crank angles and gears, and a whole
// 360-step revolution with the valve events. No display is started: the solver needs none.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/gox1/gox1.h"
#include "shell/events.h"
#include "toolkit/state.h"

namespace {

void Start() { gearbench::Start(gox1::Definition()); }

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int i = 0;
  long long Failed = 0;
  for (auto _ : st) {
    gox1::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(gox1::S.Mdl.Common.ValveDisp);
    Failed += gox1::S.Mdl.Common.SolutionFailed;
    i += 7;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, gox1::Definition(), gox1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
