// The Stephenson link motion with a rocking lever (program dun2, data files ".lo5", model
// number 5.0). The direction of running follows the gear.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), eccentric centres E and J,
// their rods' pins F and K on the expansion link, the lifting link L-M from the lifting arm
// R-L; the die block B in the slot is the lower end of the rocking lever B-T-U about the fixed
// pivot T, and the valve rod U-V drives the valve spindle eye V along the valve line at the
// height PistRod2ValveRod; Vref is the valve reference.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition),
// params.cpp (the parameter table: record slots and the geometry sheet; the record is the
// layout alone), solver.cpp (SetupGear, CalcGear, PistonPercent; pure), draw.cpp (DrawGear,
// AnnotateGear), sheets.cpp (EditMain, EditGeometry).
// The link motion itself is gears/common/stephenson.h.
#pragma once

#include <span>

#include "gears/common/common_model.h"
#include "gears/common/operations.h"
#include "gears/common/params.h"
#include "gears/common/stephenson.h"
#include "graphics/geometry.h"

namespace gearcommon {
struct ModelDefinition;
}  // namespace gearcommon
namespace shell {
struct GearModel;
}  // namespace shell

namespace dun2 {

using geom::Point;

inline constexpr double kModelNumber = 5.0;

// The stored variables. Common holds the description, the model number, the valve, port,
// pressure and direction variables, the saved graph range and the shared run-time values;
// Dims.ValveRodHang is the lever's lower arm T-B.
struct ModelBlock {
  gearcommon::CommonModel Common;
  gearcommon::StephensonDims Dims;
  double ValveRodHangTop = 0;   // upper arm of the rocking lever T-U, in line with T-B
  double ValveRodLength = 0;    // valve rod U-V
  double PistRod2ValveRod = 0;  // height of the valve line
  double ModValveRodX = 0;      // x of the valve reference point
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  gearcommon::StephensonLink Link;
  Point Vref;  // (ModValveRodX, PistRod2ValveRod): the raw valve displacement is V.x - Vref.x
  Point B, U, V;
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LinkPasses = 0;  // link relaxation passes of the last CalcGear
};
extern State S;

// The model's own operations, which its definition (model.cpp) names.
void ExampleData();                             // model.cpp
// The set-up for the gear the program is at: the fixed points, the constants and the
// direction of running (the definition passes the gear).
gearcommon::SetupReport SetupGear(double Gear); // solver.cpp
void CalcGear(double CrankAngle, double Gear);  // solver.cpp
double PistonPercent();                         // solver.cpp
void DrawGear();                                // draw.cpp
void AnnotateGear();                            // draw.cpp
void EditMain();                                // sheets.cpp
void EditGeometry();                            // sheets.cpp
// model.cpp: the definition, and the operations table the common core builds from it.
const gearcommon::ModelDefinition& Definition();
const shell::GearModel& Model();

// params.cpp: the stored parameters and where the record and the geometry sheet hold them.
std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

}  // namespace dun2
