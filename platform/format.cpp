/*
 * Formats a double by measuring the text with one snprintf call, writing it with a second,
 * dropping the sign of a zero result and padding with blanks on the left.
 */
#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace plat {

namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 400;

}  // namespace

std::string FormatFixed(double x, int width, int decimals) {
  std::string body;
  if (std::isnan(x)) {
    body = "NaN";
  } else if (std::isinf(x)) {
    body = x < 0 ? "-Inf" : "+Inf";
  } else {
    const int dec = std::clamp(decimals, 0, kMaxDecimals);
    const int n = std::snprintf(nullptr, 0, "%.*f", dec, x);
    body.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(body.data(), body.size(), "%.*f", dec, x);
    body.resize(static_cast<std::size_t>(n));
    // Judged on the printed digits, not on x: -0.004 with 2 decimals prints "-0.00" and becomes
    // "0.00".
    if (!body.empty() && body[0] == '-' && body.find_first_of("123456789") == std::string::npos)
      body.erase(0, 1);
  }
  const int w = std::min(width, kMaxWidth);
  if (static_cast<int>(body.size()) < w)
    body.insert(0, static_cast<std::size_t>(w) - body.size(), ' ');
  return body;
}

}  // namespace plat
