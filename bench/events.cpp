// Valve events and cylinder pressures of one revolution at 60 and at 360 steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "shell/events.h"

namespace {

// The input is synthetic, so no gear model is needed: B runs from 0 to 100 and back, and V is a
// sine 20 degrees ahead of it, already about -0.41 at step 0.
void BM_CalcValveEvents(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  shell::StepArray B{}, V{}, Top{}, Bot{};
  const double advance = 20 * std::numbers::pi / 180;
  // Step N repeats the angle of step 0 to close the revolution, so N + 1 entries are filled, 361
  // for N = 360.
  for (int i = 0; i <= N; ++i) {
    const double a = 2 * std::numbers::pi * i / N;
    B[i] = 50 - 50 * std::cos(a);
    V[i] = -1.2 * std::sin(a + advance);
  }
  shell::EventRecord E;
  E.PortSpacing = 2.0, E.PortWidth = 0.5, E.BobbinSpacing = 2.8, E.BobbinWidth = 0.9;
  E.SteamChestPressure = 200, E.ExhaustPressure = 15, E.Gamma = 1.3, E.Clearance = 8;
  E.MaxPlotPressure = 250, E.InsideAdm = 1;
  // Starts true, so the benchmark reports an error unless the call clears it.
  bool improper = true;
  for (auto _ : state) {
    shell::CalcValveEvents(B, V, Top, Bot, E, static_cast<std::int16_t>(N), improper);
    benchmark::DoNotOptimize(Top.data());
    benchmark::DoNotOptimize(Bot.data());
    benchmark::ClobberMemory();
  }
  if (improper) state.SkipWithError("events improper");
  state.SetItemsProcessed(state.iterations() * (N + 1));
}
BENCHMARK(BM_CalcValveEvents)->Arg(60)->Arg(360);

}  // namespace

BENCHMARK_MAIN();
