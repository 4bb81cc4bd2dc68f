/*
 * Turns the gear through one revolution by solving the model at each crank step and copying the
 * results out of the shared CommonModel before the next solve overwrites them. The engine data
 * goes into the event record afterwards, and a failure report waits until the sweep has ended.
 */
#include "gears/common/revolution.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <numbers>

#include "gears/common/setup_report.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "toolkit/state.h"

namespace gearcommon {

void CalcRevolution(const ModelDefinition& Def, shell::StepArray& CrankAngles,
                    shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                    std::int16_t& Count, shell::EventRecord& Events) {
  const CommonModel& m = *Def.Common;
  const bool Forward = RunsForward(Def);
  std::vector<std::string> Report;
  const int N = std::clamp<int>(state::Global.SolutionSteps, 1, shell::kMaxSteps);
  const double Gear = state::Global.Gear;
  int Failed = 0;
  for (int i = 0; i <= N; ++i) {
    const double a = static_cast<double>(i) / N * 2 * std::numbers::pi;
    Def.CalcGear(a, Gear);
    bool StepFailed = m.SolutionFailed;
    // A later step that closes clears the model's report in AcceptSolution, so the first one is
    // copied while it still exists.
    if (StepFailed && Report.empty()) Report = m.FailureReport;
    double Piston = Def.PistonPercent();
    if (!std::isfinite(Piston)) {
      Piston = 0;
      StepFailed = true;
    }
    if (StepFailed) ++Failed;
    // Running backwards with N = 60, step 15 goes to entry 45 with its own angle of pi/2, so the
    // stored angles fall as the index rises.
    const int k = Forward ? i : N - i;
    PistonPercent[k] = Piston;
    ValveDisps[k] = m.ValveDisp;
    CrankAngles[k] = a;
    Events.Unsolved[k] = StepFailed;
    plat::GotoXY(1, 1);
    plat::Write(plat::FormatFixed(i * 100.0 / N, 4, 0) + "%");
  }
  Count = static_cast<std::int16_t>(N);
  Events.PortSpacing = m.PortSpacing;
  Events.PortWidth = m.PortWidth;
  Events.BobbinSpacing = m.BobbinSpacing;
  Events.BobbinWidth = m.BobbinWidth;
  Events.MaxPlotPressure = m.MaxPlotPressure;
  Events.SteamChestPressure = m.SteamChestPressure;
  Events.Gamma = m.Gamma;
  Events.Clearance = m.Clearance;
  Events.ExhaustPressure = m.ExhaustPressure;
  Events.InsideAdm = m.InsideAdm;
  Events.FailedSteps = static_cast<std::int16_t>(Failed);
  if (!Report.empty()) {
    // The model is const here and its report may have changed since, so the saved one travels in a
    // copy.
    CommonModel Shown = m;
    Shown.FailureReport = Report;
    ShowFailureReport(Shown);
  }
}

}  // namespace gearcommon
