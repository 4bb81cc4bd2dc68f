// The Stephenson swing-link model: one linkage solution at a spread of crank angles and
// gears, and a whole 360-step revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <algorithm>
#include <numbers>

#include "gears/dun1/dun1.h"

namespace {

void Start() { gearbench::Start(dun1::Definition()); }

// Each call moves the crank 7 degrees. As 7 and 360 share no factor, 360 calls in a row meet each
// whole degree once; call 52 is at 364 % 360 = 4 degrees.
void BM_CalcGear(benchmark::State& st) {
  Start();
  // The argument is the gear in tenths, because benchmark arguments are integers: -5 runs at gear
  // -0.5.
  const double Gear = st.range(0) / 10.0;
  int i = 0, MaxLink = 0, MaxRod = 0;
  long long Link = 0, Rod = 0, Calls = 0;
  for (auto _ : st) {
    dun1::CalcGear((i % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(dun1::S.Mdl.Common.ValveDisp);
    // The pass counts are read from the model's state right after the call they belong to, before
    // the next solution.
    MaxLink = std::max(MaxLink, dun1::S.LinkPasses);
    MaxRod = std::max(MaxRod, dun1::S.ValveRodPasses);
    Link += dun1::S.LinkPasses;
    Rod += dun1::S.ValveRodPasses;
    ++Calls;
    i += 7;
  }
  st.counters["max_link_passes"] = MaxLink;
  st.counters["max_rod_passes"] = MaxRod;
  // The cast comes before the division to keep the fraction: 7 passes in 2 calls give 3.5, not 3.
  // Without any calls the mean is 0.
  st.counters["mean_link_passes"] = Calls ? static_cast<double>(Link) / Calls : 0;
  st.counters["mean_rod_passes"] = Calls ? static_cast<double>(Rod) / Calls : 0;
}
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, dun1::Definition(), dun1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
