// The Allan straight-link gear (program tuv1, data files ".lo7", model number 7.0).
//
// Joints: axle A (O at rest), crank pin C, gudgeon G (G0 at crank angle 0), eccentric centres
// E and J, the straight expansion link hung at its pin M with the rod pins F and K and the slot
// line Q1-Q2, lifting link L-M, reversing lever L-R-T about the shaft R, lift link T-U, radius
// rod V-U-B from the valve spindle eye V to the die block B in the slot.
//
// The link frame: the along-link direction LinkAng points from M towards the pins, the
// across-link direction is LinkAng + pi/2; a pin (x, y) of the frame lies at
// M + y u(LinkAng) + x u(LinkAng + pi/2).
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet; the record is the layout alone),
// solver.cpp (SetupGear, CalcGear, PistonPercent; pure), draw.cpp (DrawGear, AnnotateGear),
// sheets.cpp (EditMain, EditGeometry).
#pragma once

#include <span>
#include <string>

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

namespace tuv1 {

using geom::Point;

inline constexpr double kModelNumber = 7.0;
inline constexpr int kGraphRangeMarkSlot = 36;     // written 0
inline constexpr double kGraphRangeMarkLimit = 0.001;  // graph range read when below

// Passes each relaxation may take before the solution counts as failed. The example model
// settles in a few passes at any crank angle between full backward and full forward gear;
// near the limits of closure the valve-rod relaxation creeps and would need thousands.
inline constexpr int kMaxPasses = 200;

// The stored variables, in the order of the model block. Common holds the description, the
// model number, the valve, port and pressure variables and the saved graph range.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double GVy = 0;                  // valve line above the piston line
  double CG = 0;                   // connecting rod
  double AC = 0;                   // crank radius; the stroke is 2 AC
  double ARx = 0;                  // reversing shaft from the axle at rest
  double ARy = 0;
  double AE = 0;                   // throw of both eccentrics
  double aCAE = 0;                 // radians: A-E is A-C turned by this
  double aCAJ = 0;                 // radians: A-J is A-C turned by this
  double EF = 0;                   // eccentric rods
  double JK = 0;
  double BMx = 0;                  // slot line across the link from M
  double FMx = 0;                  // rod pins in the link frame (across, along)
  double FMy = 0;
  double KMx = 0;
  double KMy = 0;
  double BV = 0;                   // radius rod, valve eye to die block
  double BU = 0;                   // die block back to the lift link pin
  double TU = 0;                   // lift link
  double LM = 0;                   // link lifting link
  double RT = 0;                   // reversing lever arms
  double RY = 0;
  double aLRT = 0;                 // radians: R-T is R-L turned by this
  double AdjustValvePosition = 0;  // valve reference: raw displacement is V.x minus this
  double FullRevArmAngle = 0;      // radians of lever turn per unit of Gear
  double MidRevArmAngle = 0;       // radians: direction of R-L at mid gear
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point C, O, A, E, J, M, F, K, B, L, R, T, U, V, G, G0, Q1, Q2;
  double LinkTol = 0;    // closure tolerance of both relaxations
  double LinkAng = 0;    // radians: along-link direction, kept from solution to solution
  double LinkAcross = 0; // LinkAng + pi/2
  double LinkShift = 0;  // shift of the line M is sought on, kept from solution to solution
  double MarkSize = 0;   // unit of the drawn pin circles
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LinkPasses = 0;  // passes of the last CalcGear's link relaxation
  int RodPasses = 0;   // passes of its valve-rod relaxation
};
extern State S;

// The model's own operations, which its definition (model.cpp) names. SetupGear reports nothing.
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

}  // namespace tuv1
