// The fixed-point formatter every layer above writes its figures with.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/format.h"

namespace {

TEST(Format, FixedPoint) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double x;
    int width, decimals;
    const char* want;
  } cases[] = {
      {1.5, 6, 3, " 1.500"},       // a sheet cell
      {-123.456, 6, 3, "-123.456"},  // wider when the number needs it
      {0.25, 0, 3, "0.250"},       // width 0: no leading blanks (an entry prompt)
      {2.5, 1, 0, "2"},            // halves to the even neighbour, as printf rounds
      {3.5, 1, 0, "4"},
      {42, 2, 0, "42"},            // integers through the same routine
      {7, 3, 0, "  7"},
      {-0.0, 4, 1, " 0.0"},        // a zero is never signed
      {-0.0004, 6, 3, " 0.000"},
      {-0.0006, 6, 3, "-0.001"},
      {1.0, 1, -2, "1"},           // no negative count of decimals
      {1.0, -5, 0, "1"},           // nor a negative width
      {kNaN, 5, 2, "  NaN"},
      {kInf, 1, 2, "+Inf"},
      {-kInf, 6, 2, "  -Inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::FormatFixed(c.x, c.width, c.decimals), c.want)
        << c.x << ":" << c.width << ":" << c.decimals;
  EXPECT_EQ(plat::FormatFixed(1.0, 1000, 0).size(), 255u);  // the width is capped
  EXPECT_EQ(plat::FormatFixed(1e300, 1, 2).size(), 304u);   // the whole text is kept
}

}  // namespace
