// The valve events menu: events of the current gear (Single) and of a family of gears.
//
// Files: valve_events_menu.cpp (the menus, the "Calculating.." estimate), sweep.cpp (the one
// revolution), plots.cpp (the two plots), listings.cpp (the two text listings), family.cpp
// (the gear family).
#pragma once

#include <string>

namespace shell {

// The main menu's Valve events item.
void ValveEventsMenu();

// Single: one revolution at the current Gear, its events and pressures, then the single-gear
// menu of plots, motion display and listings. Computed afresh on every call.
void SingleGearEvents();

// The text of the "Calculating.." window: the estimate of SolutionSteps x SolutionTime.
std::string EstimateText(int SolutionSteps, double SolutionTime);

}  // namespace shell
