// The valve events menu: events of the current gear (Single) and of a family of gears, and
// the two plots of one gear's revolution, the valve position plot and the indicator diagram.
//
// Files: valve_events_menu.cpp (the menus, the "Calculating.." estimate, the plots),
// listings.cpp (the two text listings), family.cpp (the gear family).
#pragma once

#include <string>

#include "shell/events.h"

namespace shell {

// Module state of the valve events (this menu, the listings and the gear family).
struct ValveEventsState {
  // Set by every CalcValveEvents call: the events of the last calculation are improper. Cleared
  // when the menu opens. The plots read the record's own flag (EventRecord::Improper), which
  // for a single gear is the same; a gear family keeps one record per gear, so that each
  // family gear is judged by its own events.
  bool EventsImproper = false;
};
extern ValveEventsState ValveEvents;

// The main menu's Valve events item.
void ValveEventsMenu();

// Single: one revolution at the current Gear, its events and pressures, then the single-gear
// menu of plots, motion display and listings. Computed afresh on every call.
void SingleGearEvents();

// The one revolution of the bound gear model at the current Gear into the three arrays and
// the record, followed by the valve events and pressures. A sweep any of whose solutions
// failed has improper events. Returns the step count of the revolution.
int CalcGearRevolution(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps,
                       StepArray& TopPressure, StepArray& BotPressure, EventRecord& Events);

// The text of the "Calculating.." window: the estimate of SolutionSteps x SolutionTime.
std::string EstimateText(int SolutionSteps, double SolutionTime);

// The step count a plot or listing walks: N within 0..kMaxSteps, so that no array is overrun.
int StepsInRange(int N);

// Valve and port edges against piston travel, one frame per half revolution. Opens and
// closes graphics mode; waits for a key or click.
void PlotValvePosition(const StepArray& PistonPercent, const StepArray& ValveDisps,
                       const EventRecord& Events, int N);

// Cylinder pressure against piston travel, top end left, bottom end right. Draws into
// graphics mode the caller has opened and leaves it open. Pressures are clamped to the plot
// range on a working copy. Wait: wait for a key or click at the end; ShowText: write the gear
// and admission figures.
void PlotIndicatorDiagram(const StepArray& PistonPercent, const StepArray& TopPressure,
                          const StepArray& BotPressure, const EventRecord& Events, int N,
                          bool Wait, bool ShowText);

// The wait that ends a plot: Return, Escape or a character from space to tilde (for an
// extended key its scan code), or a mouse click.
void PlotWait();

// True when the key ends a plot's wait.
bool EndsPlotWait(bool IsKey, char Ch);

}  // namespace shell
