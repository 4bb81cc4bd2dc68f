// The Baker gear (program pib1, data files ".lo6", model number 6.0): no expansion link; an
// eccentric pin E drives the eccentric rod E-X to the sickle X-Y-Z, which hangs by Y from the
// radius bar Y-R on the reverse yoke L-R and drives the bell crank Z-P-B; the valve rod B-T
// goes to the top T of the combination lever T-V-U, whose bottom U the union link joins to
// the drop link pin D below the gudgeon G. The cylinder lies at -x: the gudgeon at crank
// angle 0 is G0, the stroke twice the crank radius AC.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet; the record is the layout alone),
// solver.cpp (SetupGear, CalcGear; pure), draw.cpp (DrawGear, AnnotateGear), sheets.cpp (EditMain,
// EditGeometry).
#pragma once

#include <span>

#include "gears/common/common_model.h"
#include "gears/common/operations.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "graphics/geometry.h"

namespace gearcommon {
struct ModelDefinition;
}  // namespace gearcommon
namespace shell {
struct GearModel;
}  // namespace shell

namespace pib1 {

using geom::Point;

inline constexpr double kModelNumber = 6.0;
inline constexpr int kGraphRangeMarkSlot = 36;      // written 0
inline constexpr double kGraphRangeMarkLimit = 0.001;  // graph range read when below
inline constexpr int kGraphSlot = 41;

// Passes the bell crank relaxation may take before the solution counts as failed. The example
// model settles in at most 4 passes at any crank angle, and in at most 18 at gears within -2
// to 2.
inline constexpr int kMaxBellPasses = 1000;

// How long a failure report stays on the screen.
inline constexpr int kFailurePauseMs = 5000;

// The stored variables in the order of their record slots (after Common's description and
// model number). Angles in radians.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double GVy = 0;               // valve line above the piston line
  double UV = 0;                // combination lever, V down to U
  double TV = 0;                // combination lever, V up to T
  double DU = 0;                // union link
  double DGx = 0;               // drop link pin D from the gudgeon G
  double DGy = 0;               // depth of D below G
  double CG = 0;                // connecting rod
  double AC = 0;                // crank radius; the stroke is 2 AC
  double APx = 0;               // bell crank pivot P behind the axle
  double APy = 0;               // and above it
  double ALx = 0;               // reverse yoke pivot L behind the axle
  double ALy = 0;               // and above it
  double AE = 0;                // eccentric pin radius
  double CAE = 0;               // direction A-E: A-C turned by CAE (counter-clockwise)
  double BP = 0;                // bell crank lower arm
  double PZ = 0;                // bell crank upper arm
  double BPZ = 0;               // P-B is P-Z turned clockwise by BPZ
  double EX = 0;                // eccentric rod
  double RY = 0;                // radius bar
  double BT = 0;                // valve rod
  double LR = 0;                // reverse yoke radius
  double XYx = 0;               // sickle: X off the line Z-Y, to its left
  double XYy = 0;               // sickle: X beyond Y along Z-Y
  double YZ = 0;                // sickle: Z to Y
  double AdjustValvePosition = 0;  // x of the valve reference on the valve line
  double FullRevYokeAngle = 0;  // yoke turn per unit of gear
  double MidRevYokeAngle = 0;   // yoke direction at mid gear
};

// Points and values of the set-up and of the last solution (not stored in the file).
struct RunTime {
  Point G0, G, A, O, C, E, D, U, V, T, B, Z, Y, X, R, L, P;
  double XZ = 0;          // sickle: X to Z
  double SickleSkew = 0;  // angle between the sickle lines Z-X and Z-Y
  double BellTol = 0;     // closure tolerance of the bell crank relaxation
  double MarkSize = 0;    // unit of the drawn pin circles: the crank radius
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LastPasses = 0;     // relaxation passes of the last CalcGear (0 if it never ran)
  double LastBeta = 0;    // bell crank angle of the last relaxation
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

// The stored parameters and where the record and the geometry sheet hold them.
std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

}  // namespace pib1
