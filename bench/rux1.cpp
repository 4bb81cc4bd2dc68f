// The Walschaerts model without lifting link: its closed-form solution at a spread of crank
// angles for gears across the range, and a whole 360-step revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/rux1/rux1.h"
#include "toolkit/state.h"

namespace {

// The example at its start-up state, without a display: the set-up's report is not shown.
void Begin() {
  rux1::S = rux1::State{};
  rux1::ExampleData();
  state::Global.Gear = 1.0;
  state::Global.SolutionSteps = 60;
  rux1::SetupGear();
}

void BM_CalcGear(benchmark::State& st) {
  Begin();
  const double Gear = static_cast<double>(st.range(0)) / 10.0;
  int Step = 0;
  long long Failures = 0;
  for (auto _ : st) {
    rux1::CalcGear((Step % 360) * std::numbers::pi / 180, Gear);
    benchmark::DoNotOptimize(rux1::S.Mdl.Common.ValveDisp);
    Failures += rux1::S.Mdl.Common.SolutionFailed;
    Step += 7;
  }
  st.counters["failed"] = static_cast<double>(Failures);
}
BENCHMARK(BM_CalcGear)->DenseRange(-10, 10, 5);

void BM_RevolutionWithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, rux1::Definition(), rux1::Model());
}
BENCHMARK(BM_RevolutionWithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
