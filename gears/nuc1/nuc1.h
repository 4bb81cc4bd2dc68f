// The Marshall gear (program nuc1, data files ".lo9", model number 9.0): one eccentric on the
// crank line drives an eccentric rod whose middle pin hangs from a vibrating link; the link's
// upper pin is carried by a reversing arm that the gear setting turns about the weigh shaft.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), eccentric centre E on the line
// C-A, weigh shaft R with reversing arm end L, vibrating-link pin B, eccentric rod end X and
// valve spindle V on the valve line GVy above the gudgeon.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet; the record is the layout alone),
// solver.cpp (SetupGear, CalcGear, PistonPercent; pure), draw.cpp (DrawGear, AnnotateGear),
// sheets.cpp (EditMain, EditGeometry).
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

namespace nuc1 {

using geom::Point;

inline constexpr double kModelNumber = 9.0;
// The value a written file holds in the slots this model does not use (before slot 39).
inline constexpr double kUnusedSlot = 1.0;

// The stored variables, in the order of the model block. Common holds the description, the
// model number, the valve, port and pressure variables, the direction, the saved graph range
// and the run-time values the common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;           // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;                  // valve line above the gudgeon
  double GC = 0;                   // connecting rod C-G
  double CE = 0;                   // crank pin to eccentric centre, along the crank to A
  double BE = 0;                   // eccentric centre to the vibrating-link pin
  double ARx = 0;                  // weigh shaft offset from the axle
  double ARy = 0;
  double VX = 0;                   // valve rod X-V
  double EX = 0;                   // eccentric rod E-X (X on the line E-B)
  double BL = 0;                   // vibrating link B-L
  double LR = 0;                   // reversing arm R-L
  double FullRevArmAng = 0;        // radians of arm turn per unit of Gear
  double MidRevArmAng = 0;         // radians: direction of R-L at mid gear
  double AdjustValvePosition = 0;  // added to V.x for the raw valve displacement
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point O, G, A, C, E, R, L, B, X, V;
  double MarkSize = 0;  // the crank radius: unit of the pin circles and of the eccentric place
};

// The stored parameters and where the record and the geometry sheet hold them.
std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

// The module state, all in one place.
struct State { ModelBlock Mdl; RunTime Rt; };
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

}  // namespace nuc1
