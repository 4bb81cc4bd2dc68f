/*
 * Pins down the conversion between double and the six-byte real of the model files. Byte 0 is the
 * exponent plus 129, with 0 meaning the number zero; the other five hold the fraction, lowest byte
 * first, with the sign in the top bit of the last. EncodeReal6 returns an empty optional for what
 * the format cannot hold, while DecodeReal6 accepts any pattern. Fixed byte strings cover the
 * limits and the rounding, and random values then check that both directions agree.
 */
#include "gears/common/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

using gearcommon::DecodeReal6;
using gearcommon::EncodeReal6;
using gearcommon::Real6;

std::string Hex(const Real6& r) {
  std::string s;
  // Room for two digits, the space and the terminating null.
  char b[4];
  for (std::uint8_t x : r) {
    std::snprintf(b, sizeof b, "%02X ", x);
    s += b;
  }
  // Drops the trailing space; the string cannot be empty here, since a Real6 has six bytes.
  s.pop_back();
  return s;
}

TEST(Real6, EncodesToTheFileBytes) {
  struct Case {
    double v;
    const char* bytes;
  };
  // Worked case: -2.6 is -1.3 times 2^1, so the exponent byte is 129 + 1 = 0x82. The fraction 0.3
  // times 128 is 38.4, giving 0x26 in the last byte, and the sign bit turns that into 0xA6. Values
  // below 2^-128 become zero, and negative zero loses its sign.
  const Case cases[] = {
      {2.0, "82 00 00 00 00 00"},
      {-1.5, "81 00 00 00 00 C0"},
      {-2.6, "82 66 66 66 66 A6"},
      {11.0, "84 00 00 00 00 30"},
      {0.1, "7D CD CC CC CC 4C"},
      {0.0, "00 00 00 00 00 00"},
      {-0.0, "00 00 00 00 00 00"},
      {1e-39, "00 00 00 00 00 00"},
      {-1e-39, "00 00 00 00 00 00"},
      {std::ldexp(1.0, -128), "01 00 00 00 00 00"},                     // smallest
      {std::ldexp(1.0 - std::ldexp(1.0, -50), -128), "00 00 00 00 00 00"},  // just below it
      {std::ldexp(2.0 - std::ldexp(1.0, -39), 126), "FF FF FF FF FF 7F"},  // largest
      // rounding on the 41st bit, ties away from zero; lower bits play no part
      {1.0 + std::ldexp(1.0, -40), "81 01 00 00 00 00"},
      {-(1.0 + std::ldexp(1.0, -40)), "81 01 00 00 00 80"},
      {1.0 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52), "81 00 00 00 00 00"},
      // the carry out of the 40 bits goes into the exponent
      {2.0 - std::ldexp(1.0, -40), "82 00 00 00 00 00"},
      {-(2.0 - std::ldexp(1.0, -40)) * 8, "85 00 00 00 00 80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    const auto r = EncodeReal6(c.v);
    // Must be fatal, because the next line dereferences the optional.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(Hex(*r), c.bytes);
  }
}

TEST(Real6, ModelNumbersOneToEleven) {
  const char* bytes[] = {"81 00 00 00 00 00", "82 00 00 00 00 00", "82 00 00 00 00 40",
                         "83 00 00 00 00 00", "83 00 00 00 00 20", "83 00 00 00 00 40",
                         "83 00 00 00 00 60", "84 00 00 00 00 00", "84 00 00 00 00 10",
                         "84 00 00 00 00 20", "84 00 00 00 00 30"};
  for (int id = 1; id <= 11; ++id) {
    const auto r = EncodeReal6(id);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(Hex(*r), bytes[id - 1]) << id;
    // Exact equality is right here: small whole numbers fit into the 40 bits without rounding.
    EXPECT_EQ(DecodeReal6(*r), id);
  }
}

TEST(Real6, UnencodableValues) {
  const double inf = std::numeric_limits<double>::infinity();
  // 2^127 would need the exponent byte 129 + 127 = 256, one more than a byte holds. Infinities and
  // NaN have no pattern at all.
  for (double v : {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), 1e39, -1e300,
                   // rounds up to 2^127
                   std::ldexp(2.0 - std::ldexp(1.0, -40), 126), inf, -inf,
                   std::numeric_limits<double>::quiet_NaN(),
                   -std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(EncodeReal6(v).has_value()) << v;
  }
}

TEST(Real6, Decodes) {
  char text[32];
  // Seventeen significant digits identify a double uniquely, so the text shows the exact error
  // left by rounding 0.1 to 40 bits.
  std::snprintf(text, sizeof text, "%.17g", DecodeReal6({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
  EXPECT_STREQ(text, "0.10000000000002274");
  // A zero exponent byte means 0.0 whatever the other bytes contain.
  EXPECT_EQ(DecodeReal6({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0);
  EXPECT_EQ(DecodeReal6({0x82, 0x66, 0x66, 0x66, 0x66, 0xA6}), -0x1.4cccccccccp+1);
  EXPECT_EQ(DecodeReal6({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  EXPECT_EQ(DecodeReal6({0x01, 0x00, 0x00, 0x00, 0x00, 0x80}), -std::ldexp(1.0, -128));
}

TEST(Real6, RoundTripsOfRandomValues) {
  std::mt19937_64 rng(20240521);
  std::uniform_real_distribution<double> mant(1.0, 2.0);
  // The exponents the format can hold: -128 gives exponent byte 1 and 126 gives 255.
  std::uniform_int_distribution<int> expo(-128, 126);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 200000; ++n) {
    const double v = (n & 1 ? -1 : 1) * std::ldexp(mant(rng), expo(rng));
    const auto r = EncodeReal6(v);
    ASSERT_TRUE(r.has_value()) << v;
    const double d = DecodeReal6(*r);
    // The format has 39 fraction bits below the implied leading one, so rounding to nearest is off
    // by at most 2^-40 of the value.
    ASSERT_LE(std::fabs(d - v), std::ldexp(std::fabs(v), -40)) << v;
    const auto again = EncodeReal6(d);
    ASSERT_TRUE(again.has_value());
    // Encoding the decoded value must give the same bytes, otherwise numbers would drift with each
    // load and save.
    ASSERT_EQ(*again, *r) << v;
  }
  // every pattern with a nonzero exponent byte is a number that encodes back to itself
  for (int n = 0; n < 200000; ++n) {
    Real6 r;
    for (auto& b : r) b = static_cast<std::uint8_t>(byte(rng));
    // These patterns decode to 0.0 and encode as six zero bytes, so stray fraction bits would not
    // come back.
    if (r[0] == 0) continue;
    const auto again = EncodeReal6(DecodeReal6(r));
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(*again, r) << Hex(r);
  }
}

}  // namespace
