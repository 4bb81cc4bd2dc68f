// The Stephenson rocking-lever model: one linkage solution over the gear range, and a whole
// 360-step revolution with the valve events in both directions of running.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <algorithm>
#include <numbers>

#include "gears/dun2/dun2.h"
#include "toolkit/state.h"

namespace {

void Start(double Gear) {
  dun2::S = dun2::State{};
  dun2::ExampleData();
  state::Global.Gear = Gear;
  state::Global.SolutionSteps = 360;
  dun2::SetupGear();
}

void BM_CalcGear(benchmark::State& st) {
  Start(1.0);
  const double Gear = st.range(0) / 10.0;
  int Step = 0, Most = 0;
  double Sum = 0;
  for (auto _ : st) {
    dun2::CalcGear(Step * std::numbers::pi / 90, Gear);
    benchmark::DoNotOptimize(dun2::S.Mdl.Common.ValveDisp);
    Most = std::max(Most, dun2::S.LinkPasses);
    Sum += dun2::S.LinkPasses;
    Step = (Step + 11) % 180;
  }
  st.counters["max_link_passes"] = Most;
  st.counters["mean_link_passes"] = benchmark::Counter(Sum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalcGear)->DenseRange(-10, 10, 5);

void BM_Revolution360WithEvents(benchmark::State& st) {
  const double Gear = st.range(0) / 10.0;
  gearbench::Revolution360WithEvents(st, dun2::Definition(), dun2::Model(), &Gear);
}
BENCHMARK(BM_Revolution360WithEvents)->Arg(10)->Arg(-5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
