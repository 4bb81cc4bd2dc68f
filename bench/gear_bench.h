// What the gear-model benchmarks share: the model at its start-up state without any display,
// the crank angles a benchmark steps through, and the whole-revolution benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>

#include "gears/common/model_definition.h"
#include "shell/events.h"
#include "toolkit/state.h"

namespace gearbench {

// The model's state reset, its example, the start gear, 60 steps and its set-up; nothing is
// shown and no display is started.
inline void Start(const gearcommon::ModelDefinition& Def) {
  Def.ResetState();
  Def.ExampleData();
  state::Global.Gear = Def.Startup.StartGear;
  state::Global.SolutionSteps = 60;
  if (Def.Startup.BeforeSetup) Def.Startup.BeforeSetup();
  Def.SetupGear();
}

// The crank angle of call i: 7 degrees further each call, so that every whole degree comes.
inline double CrankAngle(int i) { return (i * 7 % 360) * std::numbers::pi / 180; }

// CalcGear at the gear of the benchmark's argument (in tenths), stepping through the crank
// angles; the counter says how many calls failed.
inline void CalcGearAtGear(benchmark::State& st, const gearcommon::ModelDefinition& Def) {
  Start(Def);
  const double Gear = st.range(0) / 10.0;
  int i = 0;
  long long Failed = 0;
  for (auto _ : st) {
    Def.CalcGear(CrankAngle(i++), Gear);
    benchmark::DoNotOptimize(Def.Common->ValveDisp);
    Failed += Def.Common->SolutionFailed;
  }
  st.counters["failed"] = static_cast<double>(Failed);
}

// A 360-step revolution through the operations table, with the valve events, at the start
// gear or the gear given; the counters say whether the events were improper and how many
// steps failed.
inline void Revolution360WithEvents(benchmark::State& st, const gearcommon::ModelDefinition& Def,
                                    const shell::GearModel& Model, const double* Gear = nullptr) {
  Start(Def);
  if (Gear) state::Global.Gear = *Gear;
  state::Global.SolutionSteps = 360;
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

}  // namespace gearbench
