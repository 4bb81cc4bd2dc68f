// The Hackworth gear (program gox1, data files ".lo8", model number 8.0): one eccentric set
// opposite the crank drives a vibrating lever whose far end slides in a straight guide; the
// gear setting turns the guide about the weigh shaft.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), eccentric centre E on the line
// from C through A, slide block B in the guide through the weigh shaft R (drawn from S1 to
// S2), valve rod pin L on the lever, valve spindle V on the valve line.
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

namespace gox1 {

using geom::Point;

inline constexpr double kModelNumber = 8.0;
inline constexpr double kFiller = 1.1;  // the unused slots of a written file

// The stored variables. Common holds the description, the model number, the valve, port and
// pressure variables, the direction, the saved graph range and the run-time values the
// common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;     // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;            // height of the valve line above the gudgeon
  double GC = 0;             // connecting rod
  double CE = 0;             // crank pin to eccentric centre, along the crank through the axle
  double BE = 0;             // vibrating lever E-B
  double ARx = 0;            // weigh shaft offset from the axle
  double ARy = 0;
  double BL = 0;             // slide block to valve rod pin, along the lever towards E
  double LV = 0;             // valve rod
  double SliderLength = 0;   // drawn length of the guide
  double FullSliderAng = 0;  // radians of guide turn per unit of Gear
  double MidSliderAng = 0;   // radians: guide direction at mid gear
  double AdjustValvePosition = 0;  // added to V.x for the raw valve displacement
};

// Points of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point O, G, A, C, E, R, L, B, S1, S2, V;
  double MarkSize = 0;  // the crank radius: unit of the pin circles
};

struct State {
  ModelBlock Mdl;
  RunTime Rt;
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

std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

}  // namespace gox1
