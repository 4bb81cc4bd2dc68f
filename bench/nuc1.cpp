// The Marshall model: CalcGear over the gear range (fixed gears from full backward to full
// forward, and the whole range swept), and a 360-step revolution with the valve events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"

#include <numbers>

#include "gears/nuc1/nuc1.h"
#include "toolkit/state.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The example model set up without any display; the sweep writes its progress into video
// memory only.
void ExampleSetUp(int Steps) {
  const gearcommon::ModelDefinition& m = nuc1::Definition();
  m.ResetState();
  m.ExampleData();
  state::Global.Gear = 1.0;
  state::Global.SolutionSteps = static_cast<std::int16_t>(Steps);
  m.SetupGear();
}

// One solution a step, the crank moving on 7 degrees a step; gear = argument / 4.
void BM_CalcGearAtGear(benchmark::State& st) {
  ExampleSetUp(60);
  const double g = static_cast<double>(st.range(0)) / 4;
  long long Failed = 0;
  int Angle = 0;
  for (auto _ : st) {
    nuc1::CalcGear(Angle * kDegree, g);
    benchmark::DoNotOptimize(nuc1::S.Mdl.Common.ValveDisp);
    Failed += nuc1::S.Mdl.Common.SolutionFailed;
    Angle = (Angle + 7) % 360;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}
BENCHMARK(BM_CalcGearAtGear)->DenseRange(-4, 4, 2);

// The gear swept from -1 to 1 in 201 steps against the crank in 360 steps.
void BM_CalcGearOverTheRange(benchmark::State& st) {
  ExampleSetUp(60);
  long long Failed = 0;
  int k = 0;
  for (auto _ : st) {
    nuc1::CalcGear((k % 360) * kDegree, (k % 201) / 100.0 - 1.0);
    benchmark::DoNotOptimize(nuc1::S.Rt.V);
    Failed += nuc1::S.Mdl.Common.SolutionFailed;
    ++k;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}
BENCHMARK(BM_CalcGearOverTheRange);

// The sweep of 360 steps and the events found in it, at full forward and at mid gear.
void BM_Revolution360AndEvents(benchmark::State& st) {
  const double Gear = static_cast<double>(st.range(0));
  gearbench::Revolution360WithEvents(st, nuc1::Definition(), nuc1::Model(), &Gear);
}
BENCHMARK(BM_Revolution360AndEvents)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
