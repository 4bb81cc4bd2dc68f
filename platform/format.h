// Numbers as text: the one fixed-point formatter every layer above writes its figures with.
#pragma once

#include <string>

namespace plat {

// X in fixed point with `decimals` decimals (0..400), right-aligned in `width` columns (at most
// 255) and wider when the number needs more room; width 0 or 1 gives no leading blanks. A minus
// sign for negatives, but a zero is never signed, whether it was -0 or a small negative rounded
// away. A value that is not finite reads "NaN", "+Inf" or "-Inf". Whole numbers come out as
// integers with decimals 0.
std::string FormatFixed(double x, int width, int decimals);

}  // namespace plat
