// The Allan straight-link model: one linkage solution at a spread of crank angles and gears,
// each call starting its relaxations from the one before as a sweep does, and a whole 360-step
// revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <algorithm>
#include <numbers>

#include "gears/tuv1/tuv1.h"

namespace {

void Start() { gearbench::Start(tuv1::Definition()); }

void BM_CalcGear(benchmark::State& st) {
  Start();
  const double Gear = st.range(0) / 10.0;
  int i = 0, MostLink = 0, MostRod = 0, Failed = 0;
  for (auto _ : st) {
    tuv1::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(tuv1::S.Mdl.Common.ValveDisp);
    MostLink = std::max(MostLink, tuv1::S.LinkPasses);
    MostRod = std::max(MostRod, tuv1::S.RodPasses);
    Failed += tuv1::S.Mdl.Common.SolutionFailed;
    i += 7;
  }
  st.counters["max_link_passes"] = MostLink;
  st.counters["max_rod_passes"] = MostRod;
  st.counters["failed"] = Failed;
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, tuv1::Definition(), tuv1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
