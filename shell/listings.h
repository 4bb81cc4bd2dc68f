// The two text listings of one gear's valve events: the one-screen summary (List 1) and the
// paged table of every solution step (List 2). Each opens its own window, waits for a key or
// click and closes it again.
#pragma once

#include <string>

#include "shell/events.h"

namespace shell {

// Edge displacements and the eight events with piston position, crank angle and valve
// displacement. Improper events (not usable, EventsUsable) show no figures: the event rows'
// place says "Valve events are improper.".
void SummaryEventListing(const EventRecord& Events, const StepArray& CrankAngles,
                         const StepArray& PistonPercent, const StepArray& ValveDisps, int N);

// Every step 0..N, 19 to a page, the events tagged on their steps, then the valve's travel.
// A step that could not be solved (Events.Unsolved) shows "not solved" in place of its piston
// and valve figures. The title says when the events are improper.
void DetailedListing(const EventRecord& Events, const StepArray& CrankAngles,
                     const StepArray& PistonPercent, const StepArray& ValveDisps, int N);

// One event line of the summary: the label, then the figures of step Step, or blanks when
// Step is not a step of 0..N.
std::string SummaryEventLine(const std::string& Label, int Step, const StepArray& CrankAngles,
                             const StepArray& PistonPercent, const StepArray& ValveDisps, int N);

}  // namespace shell
