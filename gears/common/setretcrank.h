// Automatic setting of the return crank of a Walschaerts gear: the return crank pin is put on
// the line through the axle at right angles to the line from the mid-gear link eye to the
// axle, so that the expansion link stands at mid gear whenever the crank is on a dead centre,
// and the eccentric rod is made as long as the distance from that pin to the eye.
//
// It reads no model state and writes nothing to the screen, so both Walschaerts models use it;
// the caller reports a count other than 2 as the line "Error in setretcrank".
#pragma once

#include "graphics/geometry.h"

namespace gearcommon {

// X0: link tail eye at mid gear; C0: crank pin at crank angle 0; A: axle; CE: crank pin to
// return crank pin; InsideAdm: only a value above 0 means inside admission.
// Returns the number of points where the line meets the circle of radius CE about C0 (0, 1
// or 2). With 1 point E is that point; with 0 points (or values that are not finite) AE,
// EX, aCAE and EccLeads keep the values they had.
int setretcrank(geom::Point X0, geom::Point C0, geom::Point A, double CE, double InsideAdm,
                double& AE, double& EX, double& aCAE, double& EccLeads);

}  // namespace gearcommon
