// The Hackworth model: one linkage solution at a spread of crank angles and gears, and a whole
// 360-step revolution with the valve events. No display is started: the solver needs none.
#include <benchmark/benchmark.h>

#include "bench/gear_bench.h"
#include "gears/gox1/gox1.h"

namespace {

void BM_CalcGear(benchmark::State& st) { gearbench::CalcGearAtGear(st, gox1::Definition()); }
BENCHMARK(BM_CalcGear)->Arg(10)->Arg(5)->Arg(0)->Arg(-5)->Arg(-10);

void BM_Revolution360WithEvents(benchmark::State& st) {
  gearbench::Revolution360WithEvents(st, gox1::Definition(), gox1::Model());
}
BENCHMARK(BM_Revolution360WithEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
