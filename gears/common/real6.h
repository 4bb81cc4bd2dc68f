// The 6-byte real of the model data files.
//
// Byte 0 is the exponent biased by 129 (0 means the value 0); bytes 1..5 hold a 39-bit
// fraction, least significant byte first, with the sign in the top bit of byte 5 and a
// leading 1 implied: value = (-1)^sign * (1 + F / 2^39) * 2^(E - 129).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace gearcommon {

using Real6 = std::array<std::uint8_t, 6>;

inline constexpr int kReal6Bias = 129;

// Rounds to 40 significant bits, to nearest with ties away from zero. Magnitudes below 2^-128
// (and both zeros) give six zero bytes. Values that cannot be stored: magnitudes of 2^127 or
// more, or that round up to it, NaN and the infinities; the result is then empty.
std::optional<Real6> EncodeReal6(double v);

// Exact; any pattern with exponent byte 0 is 0.0. Never fails.
double DecodeReal6(const Real6& r);

}  // namespace gearcommon
