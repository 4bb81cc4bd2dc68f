// Every gear model that is built, each at its example's start-up state without any display:
// CalcGear at fixed gears across the range and with the gear swept over it, and a whole
// 360-step revolution with the valve events. The benchmarks of one model are named after it
// (--benchmark_filter=rux2/ runs those of rux2 alone).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>
#include <string>

#include "gears/common/model_definition.h"
#include "programs/models.h"
#include "shell/events.h"
#include "shell/gearmodel.h"
#include "toolkit/state.h"

namespace {

using suite::kModels;
using suite::ModelEntry;

// The model's state reset, its example, the start gear, 60 steps and its set-up; nothing is
// shown and no display is started.
void Start(const gearcommon::ModelDefinition& Def) {
  Def.ResetState();
  Def.ExampleData();
  state::Global.Gear = Def.Startup.StartGear;
  state::Global.SolutionSteps = 60;
  if (Def.Startup.BeforeSetup) Def.Startup.BeforeSetup();
  Def.SetupGear();
}

// The crank angle of call i: 7 degrees further each call, so that every whole degree comes.
double CrankAngle(long long i) { return static_cast<double>(i * 7 % 360) * std::numbers::pi / 180; }

// The gear of a benchmark's argument, given in tenths.
double GearOf(const benchmark::State& st) { return static_cast<double>(st.range(0)) / 10.0; }

// CalcGear at the gear of the argument, stepping through the crank angles; the counter says
// how many calls failed.
void CalcGearAtGear(benchmark::State& st, const ModelEntry& M) {
  const gearcommon::ModelDefinition& Def = M.Definition();
  Start(Def);
  const double Gear = GearOf(st);
  long long i = 0, Failed = 0;
  for (auto _ : st) {
    Def.CalcGear(CrankAngle(i++), Gear);
    benchmark::DoNotOptimize(Def.Common->ValveDisp);
    Failed += Def.Common->SolutionFailed;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}

// CalcGear with the gear swept from -1 to 1 in 201 steps against the crank in 360 steps, so
// that each call starts from a solution at another gear.
void CalcGearOverTheRange(benchmark::State& st, const ModelEntry& M) {
  const gearcommon::ModelDefinition& Def = M.Definition();
  Start(Def);
  long long k = 0, Failed = 0;
  for (auto _ : st) {
    Def.CalcGear(static_cast<double>(k % 360) * std::numbers::pi / 180,
                 static_cast<double>(k % 201) / 100.0 - 1.0);
    benchmark::DoNotOptimize(Def.Common->ValveDisp);
    Failed += Def.Common->SolutionFailed;
    ++k;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}

// A 360-step revolution through the operations table, with the valve events, at the gear of
// the argument; the counters say whether the events were improper and how many steps failed.
void Revolution360WithEvents(benchmark::State& st, const ModelEntry& M) {
  Start(M.Definition());
  state::Global.Gear = GearOf(st);
  state::Global.SolutionSteps = 360;
  const shell::GearModel& Model = M.Model();
  int Failed = 0;
  shell::StepArray A{}, P{}, V{}, Top{}, Bot{};
  std::int16_t Count = 0;
  bool Improper = false;
  for (auto _ : st) {
    shell::EventRecord Ev;
    Model.CalcRevolution(A, P, V, Count, Ev);
    shell::CalcValveEvents(P, V, Top, Bot, Ev, Count, Improper);
    Failed = Ev.FailedSteps;
    benchmark::DoNotOptimize(Ev.TopStmOff);
  }
  st.counters["improper"] = Improper;
  st.counters["failed_steps"] = Failed;
}

void RegisterModel(const ModelEntry& M) {
  const std::string Name = M.Name;
  benchmark::RegisterBenchmark((Name + "/CalcGear").c_str(), CalcGearAtGear, M)
      ->DenseRange(-10, 10, 5);
  benchmark::RegisterBenchmark((Name + "/CalcGearOverTheRange").c_str(), CalcGearOverTheRange, M);
  // full forward, mid gear and half backward
  benchmark::RegisterBenchmark((Name + "/Revolution360WithEvents").c_str(),
                               Revolution360WithEvents, M)
      ->Arg(10)
      ->Arg(0)
      ->Arg(-5)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  for (const ModelEntry& M : kModels) RegisterModel(M);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
