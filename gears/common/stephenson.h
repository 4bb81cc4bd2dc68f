// The Stephenson link motion both Stephenson gear models share: crank and gudgeon, the two
// eccentrics, the lifting arm and the expansion link hung from it, settled by the link
// relaxation. What drives the valve from the die block is each model's own. Pure: no screen,
// no state.
#pragma once

#include "gears/common/operations.h"
#include "gears/common/solution.h"
#include "graphics/geometry.h"

namespace gearcommon {

// The stored dimensions of the link motion (lengths in the user's unit; EccentricAngle in
// degrees; the two lifting-arm angles in radians). T = (ValveRodHangX, ValveRodHangY) is the
// fixed pivot of the valve drive, ValveRodHang its first arm.
struct StephensonDims {
  double PistStroke = 0;          // the crank radius is half of it
  double ConRod = 0;
  double EccentricThrow = 0;      // radius of both eccentric centres about the axle
  double EccentricRodLength = 0;  // both eccentric rods
  double EccentricAngle = 0;      // degrees from the crank: E clockwise, J counter-clockwise
  double elEccRodX = 0;           // link frame: the rod pins F (y) and K (-y)
  double elEccRodY = 0;
  double elHangX = 0;             // link frame: the lifting-link eye M
  double elHangY = 0;
  double RevShX = 0;              // reversing shaft R, fixed
  double RevShY = 0;
  double MaxelLiftArmAng = 0;     // radians of arm turn per unit of gear
  double MidelLiftArmAng = 0;     // radians: arm direction at mid gear
  double elLiftArm = 0;           // arm R-L
  double elHanger = 0;            // lifting link L-M
  double elRadius = 0;            // slot arc about the link frame's origin
  double elChord = 0;             // length of the drawn slot along the arc
  double ValveRodHangX = 0;       // pivot T, fixed
  double ValveRodHangY = 0;
  double ValveRodHang = 0;
};

// The set-up and the link motion of the last solution.
struct StephensonLink {
  geom::Point O, A;               // origin; axle (set-up)
  geom::Point C, G, E, J, L, M, F, K;
  double LiftArmAng = 0;          // radians: direction of R-L
  double LinkRot = 0;             // radians: turn of the link about M
  double SolveTol = 0;            // PistStroke/1000
  double MarkSize = 0;            // PistStroke/2: unit of the drawn pin circles
  geom::Circle LinkArc;           // the slot arc in the world
  geom::Matrix LinkMat;           // link frame to world
};

// The relaxation stops after this many passes, closed or not; what the last pass gave stands.
inline constexpr int kLinkRelaxationPasses = 11;

// O, the axle (moved by the wheel), the tolerance and the pin unit.
void SetupStephensonLink(const StephensonDims& D, double WheelLift, double WheelDisplacement,
                         StephensonLink& W);

// The crank, gudgeon, eccentrics and lifting arm at crank angle a (radians) and gear g, into
// W, in closed form. False when the crank cannot reach the piston line or a value is not
// finite.
bool PlaceStephensonCrank(const StephensonDims& D, double a, double g, StephensonLink& W);

// The link after PlaceStephensonCrank: the eye M and the link's turn relaxed until both
// eccentric rods have their length. Passes: the passes taken. False when a divisor of the
// relaxation is 0 or a value is not finite.
bool RelaxStephensonLink(const StephensonDims& D, StephensonLink& W, int& Passes);

// The crank side and the link solved into the attempt's Link, each kept once placed (a later
// failure of the valve drive leaves them): PlaceStephensonCrank, then RelaxStephensonLink.
// False when the model's tolerance is not positive or either step fails.
template <class RunTime>
bool SettleStephensonLink(const StephensonDims& D, double a, double g, Attempt<RunTime>& Try,
                          int& Passes) {
  if (!(Try.W.Link.SolveTol > 0) || !PlaceStephensonCrank(D, a, g, Try.W.Link)) return false;
  Try.Settled();
  if (!RelaxStephensonLink(D, Try.W.Link, Passes)) return false;
  Try.Settled();
  return true;
}

// The direction of running that follows from the gear: forward at mid gear, and forward on
// the side of the gear that the admission gives (outside admission: gear 0 or more).
inline bool StephensonRunsForward(double Gear, double InsideAdm) {
  return (InsideAdm >= 0 && Gear <= 0) || (InsideAdm < 0 && Gear >= 0);
}

// The sweep's piston position of the link motion's last solution (O form).
inline double StephensonPistonPercent(const StephensonLink& W, const StephensonDims& D) {
  return PistonPercentOForm(W.G.X, W.O.X, D.PistStroke);
}

}  // namespace gearcommon
