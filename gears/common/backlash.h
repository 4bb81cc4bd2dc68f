// The backlash dead band between a linkage and its valve.
#pragma once

#include <cmath>

namespace gearcommon {

// The valve follows the linkage (Raw) only once the linkage has moved more than Half beyond
// the valve's last position (Last): it lags Half behind a rising linkage, Half ahead of a
// falling one, and stays put inside the band. Half = 0 gives Raw. A backlash acts by its
// size: a negative Half is the band of the same width.
inline double BacklashDeadBand(double Raw, double Last, double Half) {
  const double h = std::fabs(Half);
  double d;
  if (Last < Raw) {
    d = Raw - h;
    if (d < Last) d = Last;
  } else {
    d = Raw + h;
    if (d > Last) d = Last;
  }
  return d;
}

}  // namespace gearcommon
