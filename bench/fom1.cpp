// The simple eccentric model: one linkage solution at a spread of crank angles (the gear is
// ignored, so the arguments only show that), and a whole 360-step revolution with the valve
// events.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"
#include "gears/fom1/fom1.h"

namespace {

void BM_CalcGear(benchmark::State& st) { gearbench::CalcGearAtGear(st, fom1::Definition()); }
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, fom1::Definition(), fom1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
