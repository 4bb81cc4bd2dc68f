#include "shell/events.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

bool StepCountValid(int N) { return N >= 1 && N <= kMaxSteps; }

// The cycle 0, 1, ..., N, 0, ...; the virtual start step N + 1 also has 0 as successor.
int Succ(int i, int N) { return i >= N ? 0 : i + 1; }
int Pred(int i, int N) { return i <= 0 ? N : i - 1; }

template <typename Start, typename Hit>
std::int16_t Search(const StepArray& V, int N, Start start, Hit hit) {
  if (!StepCountValid(N)) return kNoEvent;
  int s = 0;
  while (s <= N && !start(V[s])) ++s;  // bound tested before the read
  int i = s;
  for (int k = 0; k < N; ++k) {
    i = Succ(i, N);
    if (hit(V[i])) return static_cast<std::int16_t>(i);
  }
  return kNoEvent;
}

bool InRange(int step, int N) { return step >= 0 && step <= N; }

void ZeroSteps(StepArray& A, int N) {
  const int last = std::clamp(N, -1, kMaxSteps);
  for (int i = 0; i <= last; ++i) A[i] = 0.0;
}

// The four phases of one cylinder end. Volume(i) gives the cylinder volume at step i.
// Returns false when a volume met by the pressure law is not positive and finite.
template <typename Volume>
bool EndPressures(StepArray& P, int N, int StmOn, int StmOff, int ExhOn, int ExhOff,
                  const EventRecord& E, Volume volume) {
  // Admission: at least one move, so StmOn == StmOff sets the whole cycle.
  int i = StmOn;
  P[i] = E.SteamChestPressure;
  for (int k = 0; k <= N; ++k) {
    i = Succ(i, N);
    P[i] = E.SteamChestPressure;
    if (i == StmOff) break;
  }
  // Expansion from StmOff to ExhOn and compression from ExhOff to StmOn, each referred to
  // the step before its start.
  auto expand = [&](int from, int to) {
    const int j = Pred(from, N);
    const double vj = volume(j);
    if (!(vj > 0.0) || !std::isfinite(vj)) return false;
    int s = from;
    for (int k = 0; k <= N; ++k) {
      const double vs = volume(s);
      if (!(vs > 0.0) || !std::isfinite(vs)) return false;
      P[s] = P[j] * std::exp(E.Gamma * std::log(vj / vs));
      if (s == to) break;
      s = Succ(s, N);
    }
    return true;
  };
  if (!expand(StmOff, ExhOn)) return false;
  // Exhaust.
  int s = ExhOn;
  for (int k = 0; k <= N; ++k) {
    P[s] = E.ExhaustPressure;
    if (s == ExhOff) break;
    s = Succ(s, N);
  }
  return expand(ExhOff, StmOn);
}

}  // namespace

bool EventsInRange(const EventRecord& E, int N) {
  return StepCountValid(N) && InRange(E.TopStmOn, N) && InRange(E.TopStmOff, N) &&
         InRange(E.BotStmOn, N) && InRange(E.BotStmOff, N) && InRange(E.TopExhOn, N) &&
         InRange(E.TopExhOff, N) && InRange(E.BotExhOn, N) && InRange(E.BotExhOff, N);
}

bool EventsUsable(const EventRecord& E, int N) { return !E.Improper && EventsInRange(E, N); }

void CalcEdgeDisplacements(EventRecord& E) {
  const double s = (E.BobbinSpacing - E.PortSpacing) / 2.0;
  const double e = E.BobbinSpacing / 2.0 + E.BobbinWidth - E.PortSpacing / 2.0 - E.PortWidth;
  if (E.InsideAdm >= 0.0) {
    E.TopStmDisp = s;
    E.TopExhDisp = e;
  } else {
    E.TopStmDisp = e;
    E.TopExhDisp = s;
  }
  E.BotStmDisp = -E.TopStmDisp;
  E.BotExhDisp = -E.TopExhDisp;
}

std::int16_t FindRise(const StepArray& V, int N, double t) {
  return Search(V, N, [t](double v) { return v <= t; }, [t](double v) { return v > t; });
}

std::int16_t FindFall(const StepArray& V, int N, double t) {
  return Search(V, N, [t](double v) { return v >= t; }, [t](double v) { return v < t; });
}

bool CalcPressures(const StepArray& B, const EventRecord& E, int N, StepArray& Top,
                   StepArray& Bot) {
  ZeroSteps(Top, N);
  ZeroSteps(Bot, N);
  if (!EventsInRange(E, N)) return false;
  const double c = E.Clearance;
  bool ok = EndPressures(Top, N, E.TopStmOn, E.TopStmOff, E.TopExhOn, E.TopExhOff, E,
                         [&](int i) { return B[i] + c; }) &&
            EndPressures(Bot, N, E.BotStmOn, E.BotStmOff, E.BotExhOn, E.BotExhOff, E,
                         [&](int i) { return 100.0 - B[i] + c; });
  for (int i = 0; ok && i <= N; ++i)
    ok = std::isfinite(Top[i]) && std::isfinite(Bot[i]);
  if (!ok) {
    ZeroSteps(Top, N);
    ZeroSteps(Bot, N);
  }
  return ok;
}

void CalcValveEvents(const StepArray& PistonPercent, const StepArray& ValveDisps,
                     StepArray& TopPressure, StepArray& BotPressure, EventRecord& E,
                     std::int16_t N, bool& EventsImproper) {
  EventsImproper = false;
  CalcEdgeDisplacements(E);
  const bool inside = E.InsideAdm >= 0.0;
  auto find = [&](double t, bool riseWhenInside) {
    const std::int16_t r = riseWhenInside == inside ? FindRise(ValveDisps, N, t)
                                                    : FindFall(ValveDisps, N, t);
    if (r == kNoEvent) EventsImproper = true;
    return r;
  };
  // In this order: steam on, steam off, exhaust on, exhaust off, top before bottom.
  E.TopStmOn = find(E.TopStmDisp, false);
  E.BotStmOn = find(E.BotStmDisp, true);
  E.TopStmOff = find(E.TopStmDisp, true);
  E.BotStmOff = find(E.BotStmDisp, false);
  E.TopExhOn = find(E.TopExhDisp, true);
  E.BotExhOn = find(E.BotExhDisp, false);
  E.TopExhOff = find(E.TopExhDisp, false);
  E.BotExhOff = find(E.BotExhDisp, true);
  if (!StepCountValid(N) || E.FailedSteps != 0) EventsImproper = true;

  // Pressures that cannot be computed leave the events as found: only the indicator diagram
  // has nothing to show.
  E.PressuresUnknown = false;
  if (EventsImproper) {
    ZeroSteps(TopPressure, N);
    ZeroSteps(BotPressure, N);
  } else if (!CalcPressures(PistonPercent, E, N, TopPressure, BotPressure)) {
    E.PressuresUnknown = true;
  }
  E.Improper = EventsImproper;
}

}  // namespace shell
