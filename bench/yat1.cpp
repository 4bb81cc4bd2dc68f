// The Joy model: one linkage solution over the gear range at a spread of crank angles, and a
// whole 360-step revolution with the valve events at full and mid gear. No display is
// started: the solver needs none.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/yat1/yat1.h"
#include "toolkit/state.h"

namespace {

void StartExample() {
  yat1::S = yat1::State{};
  yat1::ExampleData();
  state::Global.Gear = 1.0;
  state::Global.SolutionSteps = 60;
  yat1::SetupGear();
}

// Arg: the gear in tenths.
void BM_Yat1CalcGear(benchmark::State& st) {
  StartExample();
  const double Gear = static_cast<double>(st.range(0)) / 10.0;
  long long Failed = 0;
  for (int Step = 0; auto _ : st) {
    yat1::CalcGear(Step * std::numbers::pi / 180.0, Gear);
    benchmark::DoNotOptimize(yat1::S.Mdl.Common.ValveDisp);
    Failed += yat1::S.Mdl.Common.SolutionFailed ? 1 : 0;
    Step = (Step + 11) % 360;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}
BENCHMARK(BM_Yat1CalcGear)->DenseRange(-10, 10, 5);

// Arg: the gear in tenths; the counter says whether the events came out improper.
void BM_Yat1Revolution360(benchmark::State& st) {
  const double Gear = static_cast<double>(st.range(0)) / 10.0;
  gearbench::Revolution360WithEvents(st, yat1::Definition(), yat1::Model(), &Gear);
}
BENCHMARK(BM_Yat1Revolution360)->Arg(10)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
