// The Joy gear (program yat1, data files ".loa", model number 10.0): no eccentrics; a
// connecting link from a pin F on the connecting rod is held at E by an anchor link from the
// fixed anchor D; a combining link pinned at U on the connecting link carries at B a die in a
// curved reversing slide, which the gear setting turns about the weigh shaft R; the top T of
// the combining link drives the valve rod to the valve spindle V on the valve line.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), connecting-link pin F, anchor
// joint E, anchor D, combining-link pin U, die pin B, valve-rod pin T, weigh shaft R, the
// slide's centre of curvature SlideCentre (the valve rod's length from R), valve spindle V.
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

namespace yat1 {

using geom::Point;

inline constexpr double kModelNumber = 10.0;
inline constexpr double kFiller = 1.0;  // slots 29 to 32 of a written file

// The stored variables. Common holds the description, the model number, the valve, port and
// pressure variables, the direction, the saved graph range and the run-time values the
// common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;        // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;               // height of the valve line above the gudgeon
  double CG = 0;                // connecting rod
  double FG = 0;                // gudgeon to the connecting-link pin F, along the rod
  double DE = 0;                // anchor link
  double BU = 0;                // combining-link pin U to the die pin B
  double ARx = 0;               // weigh shaft offset from the axle
  double ARy = 0;
  double ADx = 0;               // anchor offset from the axle
  double ADy = 0;
  double TV = 0;                // valve rod; also the radius of the slide
  double TU = 0;                // U to the valve-rod pin T, along U-B
  double EF = 0;                // connecting link
  double EU = 0;                // E to the combining-link pin U, along E-F
  double RevSlideLength = 0;    // drawn length of the slide
  double FullRevSlideAng = 0;   // radians of slide turn per unit of Gear
  double MidRevSlideAngle = 0;  // radians: from R to the slide's centre at mid gear
  double AdjustValvePosition = 0;  // added to V.x for the raw valve displacement
};

// Points of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  double MarkSize = 0;  // the crank radius: unit of the pin circles
  Point O, A, R, D;     // fixed by the set-up
  Point G, C, F, E, U, SlideCentre, B, T, V;
};

// The module state, all in one place.
struct State { ModelBlock Mdl; RunTime Rt; };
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

}  // namespace yat1
