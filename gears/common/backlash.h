// The backlash dead band between a linkage and its valve.
#pragma once

namespace gearcommon {

// The valve follows the linkage (Raw) only once the linkage has moved more than Half beyond
// the valve's last position (Last): it lags Half behind a rising linkage, Half ahead of a
// falling one, and stays put inside the band. Half = 0 gives Raw.
inline double BacklashDeadBand(double Raw, double Last, double Half) {
  double d;
  if (Last < Raw) {
    d = Raw - Half;
    if (d < Last) d = Last;
  } else {
    d = Raw + Half;
    if (d > Last) d = Last;
  }
  return d;
}

}  // namespace gearcommon
