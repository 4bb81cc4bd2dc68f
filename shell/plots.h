// The two plots of one gear's revolution: the valve position plot and the indicator diagram
// (the gear family draws its diagrams over each other with the same routine).
#pragma once

#include "shell/events.h"

namespace shell {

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
