// The Baguley model: one linkage solution (with its valve-clevis iteration) at a spread of
// crank angles and gears, and a whole 360-step revolution with the valve events. No display
// is started: the solver needs none.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/zor1/zor1.h"

namespace {

void Start() { gearbench::Start(zor1::Definition()); }

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int i = 0;
  long long Failed = 0, Passes = 0, Calls = 0;
  for (auto _ : st) {
    zor1::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(zor1::S.Mdl.Common.ValveDisp);
    Failed += zor1::S.Mdl.Common.SolutionFailed;
    Passes += zor1::S.LastPasses;
    ++Calls;
    i += 7;
  }
  st.counters["failed"] = static_cast<double>(Failed);
  st.counters["passes"] = Calls ? static_cast<double>(Passes) / Calls : 0;
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, zor1::Definition(), zor1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
