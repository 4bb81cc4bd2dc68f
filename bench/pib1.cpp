// The Baker model: one linkage solution over the gear range, and a whole 360-step
// revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <algorithm>
#include <numbers>

#include "gears/pib1/pib1.h"

namespace {

// Leaves the global gear at the definition's start gear; BM_CalcGear passes its own gear to each
// solution instead.
void Start() { gearbench::Start(pib1::Definition()); }

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int Step = 0, MaxPasses = 0;
  // Wide sums, since they grow with the iteration count, which the library chooses.
  long long Passes = 0, Calls = 0, Failed = 0;
  for (auto _ : st) {
    pib1::CalcGear((Step % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(pib1::S.Mdl.Common.ValveDisp);
    // The maximum shows the hardest crank angle, which the mean over the revolution would hide.
    MaxPasses = std::max(MaxPasses, pib1::S.LastPasses);
    Passes += pib1::S.LastPasses;
    Failed += pib1::S.Mdl.Common.SolutionFailed;
    ++Calls;
    Step += 7;
  }
  st.counters["max_passes"] = MaxPasses;
  st.counters["mean_passes"] = Calls ? static_cast<double>(Passes) / Calls : 0;
  // A share of the calls, not a count: 3 failures in 200 calls give 0.015, so runs of different
  // length compare directly.
  st.counters["failed"] = Calls ? static_cast<double>(Failed) / Calls : 0;
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  // No gear is passed, so the revolution runs at the model's start gear.
  gearbench::Revolution360WithEvents(st, pib1::Definition(), pib1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
