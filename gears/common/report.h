// Texts of the set-up reports that more than one gear model writes. Pure: the lines are
// returned, and the common core writes them (setup_report.h).
#pragma once

#include <string>
#include <vector>

namespace gearcommon {

// v in a field of Width characters with Decimals decimals, as the set-up lines print numbers
// (a negative zero keeps its sign: "-0.000").
std::string Fixed(double v, int Width, int Decimals);

// s filled with blanks to n characters (never cut).
std::string PadTo(std::string s, std::size_t n);

// The four rows of the automatic setting of the return crank: its results, or, when it found
// no return crank (Failed), the values it kept. aCAE in radians.
std::vector<std::string> AutoSettingRows(bool Failed, double AE, double EX, double aCAE);

// The four rows of a hand-set return crank: its eccentric angle (radians) and three blank
// rows over what an automatic setting wrote there before.
std::vector<std::string> HandSetEccentricRows(double aCAE);

}  // namespace gearcommon
