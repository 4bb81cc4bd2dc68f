// Valve events and cylinder pressures of one revolution.
//
// The gear model's CalcRevolution fills three step arrays (crank angle, piston per cent,
// valve displacement) and the model part of an EventRecord; CalcValveEvents then finds the
// eight valve events by cyclic searches of the valve displacements and computes the top and
// bottom cylinder pressures at every step. Pure computation: no I/O, no module state.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace shell {

// Highest step count of a revolution; a step array holds entries 0..kMaxSteps.
inline constexpr int kMaxSteps = 360;
inline constexpr int kMinSteps = 60;

// One value per solution step; entries 0 and N (the step count) are the same crank position.
using StepArray = std::array<double, kMaxSteps + 1>;

// An event step that was not found.
inline constexpr std::int16_t kNoEvent = -1;

// One gear's valve events. Fields from TopStmDisp to BotExhOff are written by
// CalcValveEvents, PortSpacing to InsideAdm by the gear model's CalcRevolution.
struct EventRecord {
  double TopStmDisp = 0;  // valve displacement at which the top steam edge opens/closes
  double BotStmDisp = 0;  // always -TopStmDisp
  double TopExhDisp = 0;  // valve displacement of the top exhaust edge
  double BotExhDisp = 0;  // always -TopExhDisp
  std::int16_t TopStmOn = kNoEvent;   // top admission starts
  std::int16_t TopStmOff = kNoEvent;  // top cut-off
  std::int16_t BotStmOn = kNoEvent;
  std::int16_t BotStmOff = kNoEvent;
  std::int16_t TopExhOn = kNoEvent;   // top release
  std::int16_t TopExhOff = kNoEvent;  // top exhaust closure (compression starts)
  std::int16_t BotExhOn = kNoEvent;
  std::int16_t BotExhOff = kNoEvent;
  double PortSpacing = 0;
  double PortWidth = 0;
  double BobbinSpacing = 0;
  double BobbinWidth = 0;
  double MaxPlotPressure = 0;
  double SteamChestPressure = 0;
  double Gamma = 0;
  double Clearance = 0;
  double ExhaustPressure = 0;
  double InsideAdm = 0;  // 0 or more: inside admission; below 0: outside admission
  // Written by CalcRevolution: how many steps of the sweep had a linkage solution that
  // failed (CommonModel::SolutionFailed / GearModel::LastSolutionFailed). Any failed step
  // makes the events improper.
  std::int16_t FailedSteps = 0;
  // Written by CalcRevolution with FailedSteps: the steps 0..N (in index order) whose
  // solution failed. Their entries in the step arrays are no result: the crank angle and
  // the piston are where the crank put them, the valve where it last was.
  std::bitset<kMaxSteps + 1> Unsolved;
  // Written by CalcValveEvents: the same as its EventsImproper result, kept with the record
  // so that a gear family can tell each gear's events apart. When it is true no event
  // field may be used as an index (some may be kNoEvent) and both pressure arrays are zero.
  bool Improper = false;
  // Written by CalcValveEvents: the events are usable but the cylinder pressures could not
  // be computed (a cylinder volume of zero or less met by the expansion law, as with a
  // clearance of 0 at a dead centre); both pressure arrays are then zero.
  bool PressuresUnknown = false;
};

// True when every one of the eight event steps lies in 0..N.
bool EventsInRange(const EventRecord& Events, int N);

// The events may be used as indices and their figures shown: not improper, and in 0..N.
bool EventsUsable(const EventRecord& Events, int N);

// The four edge displacements of CalcValveEvents' first step, from the record's port and
// bobbin dimensions and InsideAdm.
void CalcEdgeDisplacements(EventRecord& Events);

// The cyclic searches over ValveDisps[0..N]: the first step, counted from the first step on
// the other side of t, at which the valve displacement has risen above t (FindRise) or fallen
// below t (FindFall). kNoEvent when there is none (also when N is outside 1..kMaxSteps).
std::int16_t FindRise(const StepArray& ValveDisps, int N, double t);
std::int16_t FindFall(const StepArray& ValveDisps, int N, double t);

// Fills TopPressure and BotPressure[0..N] from the events and the piston positions. Writes
// zeros and returns false when the events are not usable (an event outside 0..N) or when a
// cylinder volume met by the expansion law is zero, negative or not finite, or a pressure
// comes out not finite; returns true otherwise.
bool CalcPressures(const StepArray& PistonPercent, const EventRecord& Events, int N,
                   StepArray& TopPressure, StepArray& BotPressure);

// The whole calculation: edge displacements, the eight searches, the pressures. Sets
// EventsImproper (and Events.Improper) when any event is not found, when the sweep reported
// failed steps, when N is outside 1..kMaxSteps, or when the pressures could not be computed;
// the pressure arrays are then zero.
void CalcValveEvents(const StepArray& PistonPercent, const StepArray& ValveDisps,
                     StepArray& TopPressure, StepArray& BotPressure, EventRecord& Events,
                     std::int16_t N, bool& EventsImproper);

}  // namespace shell
