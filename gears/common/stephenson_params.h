// The record slots and the Edit Geometry cells that both Stephenson models hold alike, the
// record layout they share and their sheets.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "gears/common/common_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/params.h"
#include "gears/common/stephenson.h"

namespace gearcommon {

// Slots 1 to 17 (the crank, eccentrics, valve, ports and pressures; 14 the graph-range mark,
// 17 unused), the fifteen link dimensions elEccRodX to ValveRodHang from LinkSlot on, and the
// model's own parameters: one table, the Edit Geometry cells in the order the cursor moves
// (row by row, left to right), the parameters without a cell after them.
std::vector<Param> StephensonParams(CommonModel& C, StephensonDims& D, int LinkSlot,
                                    std::initializer_list<Param> Own);

// The record of a Stephenson model around the table: 0 in slots 14 and 17, and the graph
// range read only when slot 14 holds less than 0.001.
inline constexpr FixedSlot kStephensonFixed[] = {{.Slot = 14, .Value = 0.0},
                                                 {.Slot = 17, .Value = 0.0}};
inline constexpr int kStephensonMarkSlot = 14;
inline constexpr double kStephensonMarkLimit = 0.001;

// The "Edit Geometry" sheet of the table.
void EditStephensonGeometry(std::span<const Param> Params);

// The "Edit Current Variables" sheet: gear, the direction of running where the model asks
// for it, crank angle, solution steps, wheel lift and displacement, backlash.
void EditStephensonCurrentVariables(CommonModel& C, bool WithDirection);

// The set-up's "Initialisation" window: opened and closed again, with nothing in it.
void ShowStephensonSetup(const SetupReport& Report);

}  // namespace gearcommon
