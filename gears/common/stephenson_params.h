// The record slots and the Edit Geometry cells that both Stephenson models hold alike, the
// record layout they share and their sheets.
#pragma once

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
                                    std::span<const Param> Own);

// The record of a Stephenson model: the table's slots, 0 in slots 14 and 17, the graph range
// from GraphSlot, read only when slot 14 holds less than 0.001.
RecordLayout StephensonLayout(double ModelNumber, std::span<const Param> Params, int GraphSlot);

// One Stephenson model's table, record layout and data file slots.
class StephensonRecord {
 public:
  StephensonRecord(CommonModel& C, StephensonDims& D, std::span<const Param> Own,
                   double ModelNumber, int LinkSlot, int GraphSlot);
  std::span<const Param> Params() const { return Table; }
  const RecordLayout& Layout() const { return Lay; }
  // The model and the working graph range into the record, and back (the graph range only
  // from a record whose slot 14 is below 0.001; the working range then from the model's).
  void Pack(ModelFileRecord& Rec, PackStatus& Status) const;
  UnpackOutcome Unpack(const ModelFileRecord& Rec) const;

 private:
  CommonModel& Common;
  std::vector<Param> Table;
  RecordLayout Lay;
};

// The "Edit Geometry" sheet of the table.
void EditStephensonGeometry(std::span<const Param> Params);

// The "Edit Current Variables" sheet: gear, the direction of running where the model asks
// for it, crank angle, solution steps, wheel lift and displacement, backlash.
void EditStephensonCurrentVariables(CommonModel& C, bool WithDirection);

// The set-up's "Initialisation" window: opened and closed again, with nothing in it.
void ShowStephensonSetup(const SetupReport& Report);

// The sweep's piston position of the link motion's last solution (O form).
double StephensonPistonPercent(const StephensonLink& W, const StephensonDims& D);

}  // namespace gearcommon
