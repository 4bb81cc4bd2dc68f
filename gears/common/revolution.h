// The one-revolution sweep behind the valve events.
#pragma once

#include <cstdint>

#include "gears/common/model_definition.h"
#include "shell/events.h"

namespace gearcommon {

// Solves the linkage at SolutionSteps + 1 crank angles (step i at 2 pi i / N) with the Gear
// of GlobalState and fills entries 0..N of the three arrays (from the end, N - i, when the
// engine runs backwards, so that index order is the crank's travel), writing the progress in
// per cent at the top left of the current text window. Count := N; the model part of Events
// (PortSpacing .. InsideAdm), Events.FailedSteps and Events.Unsolved[0..N] are filled; the
// rest is left alone.
// An N outside 1..kMaxSteps is taken as the nearest bound, so the arrays are never overrun.
// A piston position that is not finite (a stroke of 0) counts as a failed step and is kept
// as 0. A failure report of the model is shown once, after the sweep.
void CalcRevolution(const ModelDefinition& Def, shell::StepArray& CrankAngles,
                    shell::StepArray& PistonPercent, shell::StepArray& ValveDisps,
                    std::int16_t& Count, shell::EventRecord& Events);

}  // namespace gearcommon
