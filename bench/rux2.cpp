// The lifting-link Walschaerts model: one linkage solution at a spread of crank angles and
// gears, and a whole 360-step revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <algorithm>
#include <numbers>

#include "gears/rux2/rux2.h"

namespace {

void Start() { gearbench::Start(rux2::Definition()); }

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int i = 0, MaxPasses = 0;
  long long Passes = 0, Calls = 0;
  for (auto _ : st) {
    rux2::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(rux2::S.Mdl.Common.ValveDisp);
    MaxPasses = std::max(MaxPasses, rux2::S.LastPasses);
    Passes += rux2::S.LastPasses;
    ++Calls;
    i += 7;
  }
  st.counters["max_passes"] = MaxPasses;
  st.counters["mean_passes"] = Calls ? static_cast<double>(Passes) / Calls : 0;
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, rux2::Definition(), rux2::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
