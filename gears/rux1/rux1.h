// The Walschaerts gear whose radius rod is laid through the reversing arm end (program rux1,
// data files ".lo1", model number 1.0): no lifting link, a closed-form solution.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), drop link pin D, return crank
// pin E, expansion link trunnion P with tail eye X and slot arc about Q, die block B, radius
// rod B-T, reversing shaft R level with P and its arm end L, combination lever T-V-U, valve
// spindle pin V on the horizontal valve line through Vref.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet), solver.cpp (SetupGear, CalcGear;
// pure), draw.cpp (DrawGear, AnnotateGear), sheets.cpp (EditMain, EditGeometry), slots.cpp
// (PackRecord, UnpackRecord).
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

namespace rux1 {

using geom::Circle;
using geom::Point;

inline constexpr double kModelNumber = 1.0;
inline constexpr int kFormatMarkSlot = 25;
inline constexpr double kFormatMark = -2.6;          // slot 25 as written
inline constexpr double kFormatMarkLimit = -2.399;   // later slots read when slot 25 is below

// The stored variables, in the order of the model block. Common holds the description, the
// model number, the valve, port and pressure variables, the saved graph range and the
// run-time values the common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;      // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;             // height of the horizontal valve line
  double TV = 0;              // combination lever: V up to the top pin T
  double UV = 0;              // combination lever: V down to the bottom pin U
  double GC = 0;              // connecting rod
  double CE = 0;              // crank pin to return crank pin (hand-set triangle, setretcrank)
  double DGy = 0, DGx = 0;    // drop link pin D from the gudgeon G
  double PXx = 0, PXy = 0;    // link tail eye X from the trunnion P, reference position
  double DieBlockChord = 0;   // chord of the drawn slot arc
  double APx = 0;             // trunnion offset from the axle
  double BT = 0;              // radius rod; also the radius of the slot arc
  double LR = 0;              // reversing arm
  double ARx = 0;             // reversing shaft offset from the trunnion (level with it)
  double FullLiftArmAng = 0;  // radians of arm turn per unit of Gear
  double AE = 0;              // return crank radius
  double EX = 0;              // eccentric rod
  double EccLeads = 0;        // below 0: hand-set eccentric angle negative
  double APy = 0;             // trunnion offset from the axle (vertical)
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point O, A, G, C, E, D, P, X, Vref, V, U, R, L, B, T;
  double PXLen = 0, UnionLink = 0;  // P-X; Vref.x - (PistStroke/2 + O.x)
  double DieBlockHalfAngle = 0;     // half the angle of the drawn slot arc
  double aCAE = 0;                  // eccentric angle, radians
  double MarkSize = 0;              // PistStroke/2: the unit of the drawn pin circles
  Circle LinkCircle;                // the slot arc: radius BT about Q
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  // What the last set-up found: the automatic setting no return crank, or the hand-set
  // triangle A-C-E no way to close (every solution then fails until the next set-up).
  bool SetretcrankFailed = false, CrankTriangleOpen = false;
};
extern State S;

// The stored parameters and where the record and the geometry sheet hold them.
std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

// The model's own operations, which its definition (model.cpp) names.
void ExampleData();                             // model.cpp
gearcommon::SetupReport SetupGear();            // solver.cpp
void CalcGear(double CrankAngle, double Gear);  // solver.cpp
double PistonPercent();                         // solver.cpp
void DrawGear();                                // draw.cpp
void AnnotateGear();                            // draw.cpp
void EditMain();                                // sheets.cpp
void EditGeometry();                            // sheets.cpp
// slots.cpp: the record and its reading.
void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);
// model.cpp: the definition, and the operations table the common core builds from it.
const gearcommon::ModelDefinition& Definition();
const shell::GearModel& Model();

}  // namespace rux1
