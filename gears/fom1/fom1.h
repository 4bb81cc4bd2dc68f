// The simple eccentric gear: one eccentric on the axle drives the valve spindle through one
// eccentric rod (program fom1, data files ".lo3", model number 3.0). There is no link and no
// gear setting: the gear is ignored, and the direction of running follows from the eccentric
// angle and the admission side.
//
// Joints: axle A, crank pin C, gudgeon G (O at crank angle 0), eccentric centre E, valve
// spindle eye V on the piston line O-A, and the valve reference point Vref.
//
// Files: state.cpp (the module state), model.cpp (example data, the model's definition), params.cpp
// (the parameter table: record slots and the geometry sheet; the record is the layout alone),
// solver.cpp (SetupGear, CalcGear, the direction of running; pure), setup_window.cpp (the
// "Initialisation" window), draw.cpp (DrawGear, AnnotateGear), sheets.cpp (EditMain, EditGeometry).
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

namespace fom1 {

using geom::Point;

inline constexpr double kModelNumber = 3.0;
inline constexpr int kGraphMarkSlot = 14;         // written as 0.0
inline constexpr double kGraphMarkLimit = 0.001;  // graph range read when slot 14 is below

// The stored variables. Common holds the description, the model number, the valve, port and
// pressure variables, the saved graph range and the run-time values the common core shares.
struct ModelBlock {
  gearcommon::CommonModel Common;
  double PistStroke = 0;          // piston stroke; the crank radius is PistStroke/2
  double ConRod = 0;              // connecting rod C-G
  double EccentricThrow = 0;      // radius of the eccentric centre E about the axle
  double EccentricRodLength = 0;  // eccentric rod E-V
  double EccentricAngle = 0;      // degrees, counter-clockwise from the crank, as typed
};

// Points and values of the set-up and of the last good solution (not stored in the file).
struct RunTime {
  Point O, A, C, G, E, V, Vref;
  double MarkSize = 0;    // unit of the drawn pin circles
  double SteamLap = 0;    // of the last set-up
  double ExhaustLap = 0;
  bool TravelNote = false;  // the last set-up's report starts with the three "Note!" lines
};

// The module state, all in one place.
struct State {
  ModelBlock Mdl;
  RunTime Rt;
};
extern State S;

// The eccentric angle in degrees reduced to (-180, 180]; NaN and infinity give NaN.
double ReducedAngle(double Degrees);
// The direction of running of an eccentric: 1.0 forward, -1.0 backward. Forward unless the
// reduced angle is above 0 with inside admission (InsideAdm 0 or more) or below 0 with
// outside admission.
double DirectionOf(double InsideAdm, double EccentricAngle);
// The model's direction as the sweep and the animation read it.
bool RunsForward();

// The model's own operations, which its definition (model.cpp) names. SetupGear finds the
// fixed points, the direction, the laps and the advice on the eccentric angle (it writes
// nothing); CalcGear does not use the gear.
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

// The set-up's report in its "Initialisation" window, waiting for a key or a click.
void ShowSetup(const gearcommon::SetupReport& Report);

// The stored parameters and where the record and the geometry sheet hold them.
std::span<const gearcommon::Param> Params();
const gearcommon::RecordLayout& Layout();

}  // namespace fom1
