/*
 * Builds report rows as fixed-width strings, so that a row printed over an earlier one covers it.
 */
#include "gears/common/report.h"

#include <cstdio>
#include <numbers>

namespace gearcommon {

std::string Fixed(double v, int Width, int Decimals) {
  char buf[64];
  // Width is a minimum: a longer number widens the field, and text beyond 63 characters is cut.
  std::snprintf(buf, sizeof buf, "%*.*f", Width, Decimals, v);
  return buf;
}

std::string PadTo(std::string s, std::size_t n) {
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

std::vector<std::string> AutoSettingRows(bool Failed, double AE, double EX, double aCAE) {
  constexpr double kPi = std::numbers::pi;
  // Both headings are 49 characters wide, so either one fully replaces the other.
  return {Failed ? PadTo("Autosetting failed: no return crank, values kept:", 49)
                 : "Autosetting results:" + std::string(29, ' '),
          "AE Radius of locus of eccentric pin " + Fixed(AE, 8, 3),
          "EX Eccentric rod length             " + Fixed(EX, 8, 3),
          "aCAE Eccentric angle                " + Fixed(aCAE / kPi * 180, 8, 2)};
}

std::vector<std::string> HandSetEccentricRows(double aCAE) {
  constexpr double kPi = std::numbers::pi;
  // The value rows take 36 + 8 = 44 characters, which 46 blanks cover.
  const std::string Blank(46, ' ');
  return {"aCAE Eccentric Angle is " + Fixed(aCAE * 180 / kPi, 8, 3), Blank, Blank, Blank};
}

}  // namespace gearcommon
