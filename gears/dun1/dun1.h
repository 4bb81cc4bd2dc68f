// The Stephenson link motion with a swing-link valve rod (program dun1, data files ".lo4",
// model number 4.0).
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), eccentric centres E and J,
// their rods' pins F and K on the expansion link, the lifting link L-M from the lifting arm
// R-L, the die block B on the slot arc, the valve rod B-U-V carried at U by the swing link
// T-U, the valve spindle eye V on the piston line's height and the valve reference Vref.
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
#include "gears/common/record.h"
#include "gears/common/stephenson.h"
#include "graphics/geometry.h"

namespace gearcommon {
struct ModelDefinition;
}  // namespace gearcommon
namespace shell {
struct GearModel;
}  // namespace shell

namespace dun1 {

using geom::Point;

inline constexpr double kModelNumber = 4.0;

// Passes the valve-rod iteration may take before the solution counts as failed. The example
// model closes in at most 4 passes at any crank angle and gear; a swing link near the end of
// its reach closes slowly (the example's with ValveRodHang 3.0 takes up to 111), and a pass
// costs little, so the bound is generous.
inline constexpr int kMaxValveRodPasses = 1000;

// The stored variables. Common holds the description, the model number, the valve, port,
// pressure and direction variables, the saved graph range and the shared run-time values.
struct ModelBlock {
  gearcommon::CommonModel Common;
  gearcommon::StephensonDims Dims;
  double ValveEye2Hang = 0;  // valve rod from the eye V to the swing-link pin U
  double ValveHang2Die = 0;  // valve rod from U on to the die block B (0: B at U)
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  gearcommon::StephensonLink Link;
  Point Vref;  // valve reference: the raw valve displacement is V.x - Vref.x
  Point V, U, B;
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LinkPasses = 0;      // link relaxation passes of the last CalcGear
  int ValveRodPasses = 0;  // valve-rod passes of the last CalcGear
};
extern State S;

// The model's own operations, which its definition (model.cpp) names.
void ExampleData();                             // model.cpp
gearcommon::SetupReport SetupGear();            // solver.cpp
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

}  // namespace dun1
