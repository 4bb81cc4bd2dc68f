// The Baguley gear (program zor1, data files ".lob", model number 11.0): a rigid crank link
// pinned at the crank pin carries the pins X and U; U is held by a combining lever swinging
// about the fixed pivot T, whose top S carries the expansion link; a link from X turns the
// expansion link about S at W; a radius rod from the valve clevis V on the valve line ends in
// the die block B in the slot (an arc about the slot centre E), and is held at L by a lifting
// link from the lifting arm R-K, which the gear setting turns.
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

namespace zor1 {

using geom::Point;

inline constexpr double kModelNumber = 11.0;
inline constexpr double kFiller = 1.0;  // slot 42 of a written file
// The valve-clevis iteration settles in one to three passes on a sound gear; one that has not
// settled after this many never will.
inline constexpr int kMaxClevisPasses = 200;
// What the solver reports when the crank link cannot reach the combining lever, and when the
// valve clevis does not settle.
inline constexpr const char* kNoU = "Can't find UUU. Check TU,CX,UX,ATx,ATy";
inline constexpr const char* kNoV = "Can't settle VVV. Check BV,LV,KL,KR,GVy,PortWidth";
inline constexpr int kReportPauseMs = 1000;

// The stored variables. Common holds the description, the model number, the valve, port and
// pressure variables, the direction, the saved graph range and the run-time values the
// common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;  // piston stroke; the crank radius is PistStroke/2
  double GVy = 0;         // height of the valve line (absolute, not above the gudgeon)
  double CG = 0;          // connecting rod
  double ATx = 0;         // combining-lever pivot T from the axle
  double ATy = 0;
  double ARx = 0;         // lifting-arm pivot R from the axle
  double ARy = 0;
  double CX = 0;          // crank pin to X on the crank link
  double UXx = 0;         // where U sits on the crank link beyond X
  double UXy = 0;
  double WX = 0;          // link X-W
  double TU = 0;          // combining lever T-U
  double STx = 0;         // S sideways from the lever line
  double STy = 0;         // lever beyond T towards S
  double BV = 0;          // radius rod; also the slot radius about E
  double ES = 0;          // S to the slot centre E on the expansion link
  double SWx = 0;         // where W sits on the expansion link from S
  double SWy = 0;
  double LV = 0;          // valve clevis to the lifting-link pin, along the radius rod
  double KL = 0;          // lifting link
  double KR = 0;          // lifting arm
  double ExpLinkLength = 0;     // drawn length of the slot
  double FullLiftArmAngle = 0;  // radians of lifting-arm turn per unit of Gear
  double MidLiftArmAngle = 0;   // radians: lifting-arm direction at mid gear
  double AdjustValvePosition = 0;  // added to V.x for the raw valve displacement
};

// Points of the set-up and of the last solution (not stored in the file). Every joint starts
// at the origin, so that a picture drawn before any solution has closed is defined.
struct RunTime {
  Point O, G, A, C, X, U, W, S, B, L, K, V, T, R, E, SlotMid;
  double MarkSize = 0;  // the crank radius: unit of the pin circles
  double ValveTol = 0;  // end test of the valve-clevis iteration
  double CULen = 0;     // crank link C-U, and the angle from C-U to C-X
  double CUAng = 0;
  double TSLen = 0;     // combining lever U-S, and the angle from U-T to U-S
  double TSAng = 0;
  double SWLen = 0;     // expansion link S-W, and the angle from S-W to S-E
  double SWAng = 0;
};

struct State {
  ModelBlock Mdl;
  RunTime Rt;
  int LastPasses = 0;  // valve-clevis passes of the last solution that reached the clevis
};
extern State S;

// params.cpp: the parameter table and the record it lays out.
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
// model.cpp: the definition, and the operations table the common core builds from it.
const gearcommon::ModelDefinition& Definition();
const shell::GearModel& Model();

}  // namespace zor1
