#include "gears/common/real6.h"

#include <cmath>

namespace gearcommon {

namespace {
constexpr std::uint64_t kLeadingOne = std::uint64_t{1} << 39;  // the implied bit of 40
}

std::optional<Real6> EncodeReal6(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  Real6 r{};
  const double a = std::fabs(v);
  if (a == 0.0) return r;
  int e = 0;
  const double f = std::frexp(a, &e);  // a = f * 2^e, 0.5 <= f < 1, so m = 2f, x = e - 1
  int E = e - 1 + kReal6Bias;
  if (E <= 0) return r;
  if (E > 255) return std::nullopt;
  // 53 significant bits as an integer; the 40 leading ones are kept, the next one rounds.
  const auto M = static_cast<std::uint64_t>(std::ldexp(f, 53));
  std::uint64_t kept = (M >> 13) + ((M >> 12) & 1u);
  if (kept == (kLeadingOne << 1)) {  // carry out of the 40 bits
    kept = kLeadingOne;
    ++E;
    if (E > 255) return std::nullopt;
  }
  const std::uint64_t F = kept - kLeadingOne;
  r[0] = static_cast<std::uint8_t>(E);
  for (int k = 0; k < 4; ++k) r[1 + k] = static_cast<std::uint8_t>((F >> (8 * k)) & 0xFFu);
  r[5] = static_cast<std::uint8_t>(((F >> 32) & 0x7Fu) | (std::signbit(v) ? 0x80u : 0u));
  return r;
}

double DecodeReal6(const Real6& r) {
  if (r[0] == 0) return 0.0;
  std::uint64_t F = r[5] & 0x7Fu;
  for (int k = 3; k >= 0; --k) F = (F << 8) | r[1 + k];
  const double a = std::ldexp(static_cast<double>(kLeadingOne | F), r[0] - kReal6Bias - 39);
  return (r[5] & 0x80u) ? -a : a;
}

}  // namespace gearcommon
