// The Walschaerts gear with a lifting link carrying the radius rod (program rux2, data files
// ".lo2", model number 2.0).
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), drop link pin D, return crank
// pin E, expansion link trunnion P with tail eye X and slot arc about Q, die block B, radius
// rod B-T with the lifting-link eye M, reversing shaft R with arm end L, combination lever
// T-V-U, valve spindle pin V and valve reference point Vref.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet), solver.cpp (SetupGear, CalcGear;
// pure), draw.cpp (DrawGear, AnnotateGear), sheets.cpp (EditMain, EditGeometry), slots.cpp
// (PackRecord, UnpackRecord).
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

namespace rux2 {

using geom::Circle;
using geom::Point;

inline constexpr double kModelNumber = 2.0;
inline constexpr double kFormatMark = -1.5;        // slot 25 as written
inline constexpr double kFormatMarkLimit = -1.2999;  // later slots read when slot 25 is below
inline constexpr int kFormatMarkSlot = 25;

// Passes the radius-rod relaxation may take before the solution counts as failed. The example
// model closes in at most 5 passes at any crank angle and gear.
inline constexpr int kMaxRodPasses = 100;

// The stored variables. Common holds the description, the model number, the valve, port and
// pressure variables, the saved graph range and the run-time values the common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;      // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;             // height of the valve reference point
  double TV = 0;              // combination lever: V to top pin T, positive away from U
  double UV = 0;              // combination lever: V to bottom pin U
  double GC = 0;              // connecting rod
  double CE = 0;              // crank pin to return crank pin
  double DGy = 0;             // drop link pin offset from the gudgeon
  double DGx = 0;
  double PXx = 0;             // link tail eye relative to the trunnion, design position
  double PXy = 0;
  double DieBlockChord = 0;   // chord of the drawn slot arc
  double APx = 0;             // trunnion offset from the axle
  double BT = 0;              // radius rod; also the radius of the slot arc
  double LR = 0;              // reversing arm
  double PRx = 0;             // reversing shaft offset from the trunnion
  double FullLiftArmAng = 0;  // radians of arm turn per unit of Gear
  double PRy = 0;
  double LM = 0;              // lifting link
  double BM = 0;              // die block to lifting-link eye along the radius rod
  double MidGearArmAng = 0;   // radians: reversing arm direction at mid gear
  double AE = 0;              // return crank radius
  double EX = 0;              // eccentric rod
  double EccLeads = 0;        // below 0: hand-set eccentric angle negative
  double APy = 0;             // trunnion offset from the axle (vertical)
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point O, A, G, C, E, D, P, X, Vref, V, U, R, B, T, M, L, RodEnd;
  double PXLen = 0;
  double UnionLink = 0;          // Vref.x - (PistStroke/2 + O.x)
  double DieBlockHalfAngle = 0;  // half the angle of the drawn slot arc
  double Correction = 0;         // RodEnd.x - B.x of the relaxation's last pass
  double aCAE = 0;               // eccentric angle, radians
  double MarkSize = 0;           // unit of the drawn pin circles
  Circle LinkCircle;             // the slot arc: radius BT about Q
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LastPasses = 0;         // relaxation passes of the last CalcGear (0 if it never ran)
  bool SetretcrankFailed = false;  // the last automatic setting found no return crank
  bool CrankTriangleOpen = false;  // the hand-set triangle A-C-E cannot close: no solution
                                   // closes until the next set-up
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
// slots.cpp: the record and its reading.
void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);
gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);
// model.cpp: the definition, and the operations table the common core builds from it.
const gearcommon::ModelDefinition& Definition();
const shell::GearModel& Model();

std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

}  // namespace rux2
