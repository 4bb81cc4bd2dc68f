// The geometry that writes or stops the program: the trace writers and the triangle of three
// sides, whose impossible sides end the program. The rest of geometry.h (geometry.cpp) is
// plain computation and links without the platform.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "graphics/geometry.h"
#include "platform/platform.h"

namespace geom {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Pascal-style fixed formatting: right-aligned in Width columns with Decimals decimals.
std::string Fixed(double v, int Width, int Decimals) {
  Width = std::clamp(Width, 0, 255);
  Decimals = std::clamp(Decimals, 0, 60);
  char buf[512];
  std::snprintf(buf, sizeof buf, "%*.*f", Width, Decimals, v);
  return buf;
}

[[noreturn]] void TriangleError() {
  plat::StdOutLn("Error in TRIabc");
  plat::Halt(0);
}

}  // namespace

void WritePoint(const Point& P, std::int16_t Width, std::int16_t Decimals) {
  plat::StdOut(" X" + Fixed(P.X, Width, Decimals) + " Y" + Fixed(P.Y, Width, Decimals));
}

void WriteCircle(const Circle& C, std::int16_t Width, std::int16_t Decimals) {
  WritePoint(C.Centre, Width, Decimals);
  plat::StdOut(" R" + Fixed(C.R, Width, Decimals));
}

void TRIabc(double a, double b, double c, double& A, double& B, double& C) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) TriangleError();
  double x, y, z;
  if (!TriangleAngles(a, b, c, false, x, y, z)) TriangleError();
  A = x;
  B = y;
  C = z;
}

}  // namespace geom
