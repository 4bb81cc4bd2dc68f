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

// Takes a solution the linkage found (Ok) or not: sets the solver-failure flag, and for a
// solution found the raw valve displacement and the displacement after the dead band. True
// when the caller is to keep the new joints; false leaves the last good solution as it is.
template <typename Common>
bool AcceptSolution(Common& C, bool Ok, double Raw) {
  C.SolutionFailed = !Ok;
  if (!Ok) return false;
  C.ValveDispRaw = Raw;
  C.ValveDisp = BacklashDeadBand(Raw, C.ValveDispLast, C.HalfBacklash);
  C.ValveDispLast = C.ValveDisp;
  return true;
}

}  // namespace gearcommon
