// Plane geometry: angles, slopes, intersections, triangles and transforms.
#include "graphics/geometry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

#include "platform/platform.h"

namespace {

using geom::Circle;
using geom::Line;
using geom::Point;

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Point Pt(double X, double Y) {
  Point P;
  geom::MakePoint(P, X, Y);
  return P;
}

Line Ln(Point A, Point B) {
  Line L;
  geom::MakeLine(L, A, B);
  return L;
}

Circle Circ(double R, Point C) { return Circle{R, C}; }

// A value after a trip through the 6-byte real of the model files: 39 stored fraction bits
// behind the implied leading one.
double RoundTo39FractionBits(double x) {
  int e = 0;
  const double m = std::frexp(x, &e);  // 0.5 <= |m| < 1
  return std::ldexp(std::round(std::ldexp(m, 40)), e - 40);
}

#define EXPECT_POINT(P, x, y, tol)  \
  do {                              \
    EXPECT_NEAR((P).X, (x), (tol)); \
    EXPECT_NEAR((P).Y, (y), (tol)); \
  } while (0)

TEST(ArcTanXY, QuadrantsAxesAndSignedZero) {
  struct Case {
    double X, Y, want;
  } cases[] = {
      {0, 0, kPi / 2},       {0, 2, kPi / 2},       {0, -2, -kPi / 2},    {-1, 0, kPi},
      {-1, -0.0, kPi},       {1, 0, 0},             {1, 1, kPi / 4},      {-1, 1, 3 * kPi / 4},
      {-1, -1, -3 * kPi / 4}, {1, -1, -kPi / 4},    {2, 1, std::atan2(1, 2)},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(geom::ArcTanXY(c.X, c.Y), c.want) << c.X << "," << c.Y;
}

TEST(ArcCosArcSin, EndsAndArgumentsRoundedPastOne) {
  EXPECT_DOUBLE_EQ(geom::ArcSin(1), kPi / 2);
  EXPECT_DOUBLE_EQ(geom::ArcSin(-1), -kPi / 2);
  EXPECT_DOUBLE_EQ(geom::ArcCos(-1), kPi);
  EXPECT_DOUBLE_EQ(geom::ArcCos(0.5), kPi / 3);
  EXPECT_DOUBLE_EQ(geom::ArcSin(0.5), kPi / 6);
  EXPECT_EQ(geom::ArcCos(1 + 1e-15), 0.0);
  EXPECT_DOUBLE_EQ(geom::ArcCos(-1 - 1e-15), kPi);
  EXPECT_DOUBLE_EQ(geom::ArcSin(1 + 1e-15), kPi / 2);
}

TEST(SlopeIntercept, OrdinaryCoincidentAndVertical) {
  EXPECT_DOUBLE_EQ(geom::Slope(Ln(Pt(1, 1), Pt(3, 5))), 2.0);
  EXPECT_DOUBLE_EQ(geom::Intercept(Ln(Pt(1, 1), Pt(3, 5))), -1.0);
  EXPECT_EQ(geom::Slope(Ln(Pt(2, 2), Pt(2, 2))), 1.0);
  EXPECT_EQ(geom::Slope(Ln(Pt(2, 0), Pt(2, 5))), 1000000.0);
  EXPECT_EQ(geom::Slope(Ln(Pt(2, 5), Pt(2, 0))), -1000000.0);
  EXPECT_EQ(geom::Intercept(Ln(Pt(2, 0), Pt(2, 5))), -2000000.0);
}

TEST(SolveQuadratic, CountsOrderAndUntouchedRootsWithoutSolution) {
  double X1 = 7, X2 = 8;
  std::int16_t n = -1;
  geom::SolveQuadratic(1, 0, 1, X1, X2, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(X1, 7);
  EXPECT_EQ(X2, 8);
  geom::SolveQuadratic(1, -2, 1, X1, X2, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(X1, 1);
  EXPECT_EQ(X2, 1);
  geom::SolveQuadratic(2, -2, -12, X1, X2, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(X1, -2);
  EXPECT_EQ(X2, 3);
  X1 = 7;
  geom::SolveQuadratic(1, kNaN, 1, X1, X2, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(X1, 7);
}

TEST(LineCircle, CountsAndOrderOfTheHorizontalLine) {
  const Line L = Ln(Pt(-3, 0), Pt(3, 0));
  Point P1 = Pt(9, 9), P2 = Pt(9, 9);
  std::int16_t n = -1;
  geom::LineCircle(Circ(1, Pt(0, 0)), L, P1, P2, n);
  EXPECT_EQ(n, 2);
  EXPECT_POINT(P1, -1, 0, 1e-15);
  EXPECT_POINT(P2, 1, 0, 1e-15);

  geom::LineCircle(Circ(1, Pt(0, 1)), L, P1, P2, n);
  EXPECT_EQ(n, 1);
  EXPECT_POINT(P1, 0, 0, 1e-15);
  EXPECT_POINT(P2, 0, 0, 1e-15);

  // A miss leaves both candidates as they were.
  P1 = Pt(-4, 6);
  P2 = Pt(5, -7);
  geom::LineCircle(Circ(1, Pt(0, 5)), L, P1, P2, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(P1.X, -4);
  EXPECT_EQ(P1.Y, 6);
  EXPECT_EQ(P2.X, 5);
  EXPECT_EQ(P2.Y, -7);
}

// The first candidate has the smaller x whatever the direction of the line; on a vertical line
// drawn upwards that is the lower point, drawn downwards the upper one.
TEST(LineCircle, FirstCandidateHasTheSmallerX) {
  struct Case {
    Line L;
    double y1, y2;
  } cases[] = {
      {Ln(Pt(3, 3), Pt(-1, -1)), -std::sqrt(0.5), std::sqrt(0.5)},
      {Ln(Pt(-1, 1), Pt(1, -1)), std::sqrt(0.5), -std::sqrt(0.5)},
      {Ln(Pt(0, -2), Pt(0, 2)), -1, 1},
      {Ln(Pt(0, 2), Pt(0, -2)), 1, -1},
  };
  for (const Case& c : cases) {
    Point P1, P2;
    std::int16_t n = 0;
    geom::LineCircle(Circ(1, Pt(0, 0)), c.L, P1, P2, n);
    EXPECT_EQ(n, 2);
    EXPECT_LT(P1.X, P2.X);
    EXPECT_NEAR(P1.Y, c.y1, 1e-9);
    EXPECT_NEAR(P2.Y, c.y2, 1e-9);
  }
}

// A vertical line is the steep line of slope +-1e6 through its first point.
TEST(LineCircle, VerticalLineIsTheSteepLineThroughItsFirstPoint) {
  Point P1, P2;
  std::int16_t n = 0;
  geom::LineCircle(Circ(1, Pt(0, 0)), Ln(Pt(0, 0), Pt(0, 5)), P1, P2, n);
  ASSERT_EQ(n, 2);
  for (const Point& P : {P1, P2}) {
    EXPECT_NEAR(P.Y, 1e6 * P.X, 1e-9);
    EXPECT_NEAR(P.X * P.X + P.Y * P.Y, 1.0, 1e-12);
  }
  EXPECT_NEAR(P1.X, -1e-6, 1e-12);
}

// For ordinary slopes the points are the roots of the quadratic in x.
TEST(LineCircle, AgreesWithTheQuadraticInXForOrdinarySlopes) {
  const struct {
    Line L;
    Circle C;
  } cases[] = {
      {Ln(Pt(-3, 1), Pt(4, 2.5)), Circ(2.5, Pt(0.5, 0.7))},
      {Ln(Pt(10, -4), Pt(2, 30)), Circ(12, Pt(5, 8))},
      {Ln(Pt(0, 63), Pt(1, 63)), Circ(368.3, Pt(354.9096, 83.6497))},
  };
  for (const auto& c : cases) {
    const double m = geom::Slope(c.L), k = geom::Intercept(c.L);
    const double cx = c.C.Centre.X, cy = c.C.Centre.Y, r = c.C.R;
    double x1 = 0, x2 = 0;
    std::int16_t want = 0, n = 0;
    geom::SolveQuadratic(1 + m * m, 2 * m * k - 2 * cx - 2 * m * cy,
                         cx * cx + k * k - 2 * cy * k + cy * cy - r * r, x1, x2, want);
    Point P1, P2;
    geom::LineCircle(c.C, c.L, P1, P2, n);
    ASSERT_EQ(n, want);
    ASSERT_EQ(n, 2);
    EXPECT_POINT(P1, x1, m * x1 + k, 1e-9);
    EXPECT_POINT(P2, x2, m * x2 + k, 1e-9);
  }
}

// The guide of a weigh shaft at mid gear stands at pi/2 after the angle has been through a
// model file: the line through its end and its centre has a slope near 1e12. The slide block
// on it, where the vibrating lever (120 about the eccentric centre (370, 0)) meets it, is the
// candidate nearer to the guide centre (350, 120).
TEST(LineCircle, SteepGuideOfTheWeighShaftAtMidGear) {
  const Point R = Pt(350, 120);
  const Circle Lever = Circ(120, Pt(370, 0));
  for (const double s : {RoundTo39FractionBits(kPi / 2), kPi / 2}) {
    SCOPED_TRACE(s);
    const Point S1 = Pt(R.X + 37.5 * std::cos(s), R.Y + 37.5 * std::sin(s));
    Point P1, P2;
    std::int16_t n = 0;
    geom::LineCircle(Lever, Ln(S1, R), P1, P2, n);
    ASSERT_EQ(n, 2);
    const Point& B = geom::Distance(P1, R) < geom::Distance(P2, R) ? P1 : P2;
    EXPECT_NEAR(B.X, 350.0000, 5e-5);
    EXPECT_NEAR(B.Y, 118.3216, 5e-5);
    const Point& Other = &B == &P1 ? P2 : P1;
    EXPECT_NEAR(Other.X, 350.0000, 1e-3);  // the slope 1e6 stand-in for a vertical line
    EXPECT_NEAR(Other.Y, -118.3216, 1e-3);
    EXPECT_LE(P1.X, P2.X);
    // On through the lever (the rod pin 35 from B towards the eccentric centre) and the valve
    // rod (368.3 to the valve line 63 above the gudgeon at the origin) to the raw valve
    // displacement of the example gear.
    const Point L = Pt(B.X + (Lever.Centre.X - B.X) * 35 / 120,
                       B.Y + (Lever.Centre.Y - B.Y) * 35 / 120);
    geom::LineCircle(Circ(368.3, L), Ln(Pt(0, 63), Pt(1, 63)), P1, P2, n);
    ASSERT_EQ(n, 2);
    const Point& V = geom::Distance(P1, Pt(0, 0)) < geom::Distance(P2, Pt(0, 0)) ? P1 : P2;
    EXPECT_NEAR(V.X + 17.681, 5.803, 5e-4);
  }
  EXPECT_NE(RoundTo39FractionBits(kPi / 2), kPi / 2);
}

// However steep, both candidates lie on the circle and on the line.
TEST(LineCircle, StableForSteepLines) {
  const Circle C = Circ(3, Pt(10, -2));
  for (const double slope : {1e6, -1e6, 1e9, 1e12, -1e12, 1e15}) {
    SCOPED_TRACE(slope);
    const Point A = Pt(11, 5);
    const Line L = Ln(A, Pt(A.X + 1 / slope, A.Y + 1));
    Point P1, P2;
    std::int16_t n = 0;
    geom::LineCircle(C, L, P1, P2, n);
    ASSERT_EQ(n, 2);
    for (const Point& P : {P1, P2}) {
      EXPECT_NEAR(geom::Distance(P, C.Centre), 3.0, 1e-9);
      EXPECT_NEAR(P.X, 11.0, 1e-5);
    }
    EXPECT_NEAR(std::fabs(P1.Y - P2.Y), 2 * std::sqrt(8.0), 1e-5);
  }
}

TEST(LineCircle, OutputsMayAliasInputs) {
  Line L = Ln(Pt(-3, 0), Pt(3, 0));
  std::int16_t n = 0;
  geom::LineCircle(Circ(1, Pt(0, 0)), L, L.P1, L.P2, n);
  EXPECT_EQ(n, 2);
  EXPECT_POINT(L.P1, -1, 0, 1e-15);
  EXPECT_POINT(L.P2, 1, 0, 1e-15);
}

TEST(LineCircle, NonFiniteInputCountsNoPoint) {
  const Line L = Ln(Pt(-3, 0), Pt(3, 0));
  for (const Circle& C : {Circ(kNaN, Pt(0, 0)), Circ(1, Pt(kInf, 0)), Circ(kInf, Pt(0, 0))}) {
    Point P1 = Pt(4, 4), P2 = Pt(5, 5);
    std::int16_t n = -1;
    geom::LineCircle(C, L, P1, P2, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(P1.X, 4);
    EXPECT_EQ(P2.Y, 5);
  }
  Point P1 = Pt(4, 4), P2 = Pt(5, 5);
  std::int16_t n = -1;
  geom::LineCircle(Circ(1, Pt(0, 0)), Ln(Pt(kNaN, 0), Pt(1, 0)), P1, P2, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(P1.X, 4);
}

TEST(CircleCircle, StatusesAndCandidates) {
  const Point Untouched = Pt(-99, -99);
  struct Case {
    Circle C1, C2;
    std::int16_t status;
    double x1, y1, x2, y2;  // when status 0
  } cases[] = {
      {Circ(1, Pt(0, 0)), Circ(1, Pt(1, 0)), 0, 0.5, std::sqrt(0.75), 0.5, -std::sqrt(0.75)},
      {Circ(1, Pt(1, 0)), Circ(1, Pt(0, 0)), 0, 0.5, -std::sqrt(0.75), 0.5, std::sqrt(0.75)},
      {Circ(1, Pt(0, 0)), Circ(1, Pt(0, 0)), -1, 0, 0, 0, 0},
      {Circ(1, Pt(0, 0)), Circ(2, Pt(0, 0)), -3, 0, 0, 0, 0},
      {Circ(1, Pt(0, 0)), Circ(1, Pt(3, 0)), -2, 0, 0, 0, 0},
      {Circ(1, Pt(0, 0)), Circ(4, Pt(1, 0)), -3, 0, 0, 0, 0},
      {Circ(1, Pt(0, 0)), Circ(1, Pt(2, 0)), 0, 1, 0, 1, 0},    // outer tangency
      {Circ(1, Pt(0, 0)), Circ(2, Pt(1, 0)), 0, -1, 0, -1, 0},  // inner tangency
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.C1.R);
    SCOPED_TRACE(c.C2.Centre.X);
    Point P1 = Untouched, P2 = Untouched;
    std::int16_t st = 99;
    geom::CircleCircle(c.C1, c.C2, P1, P2, st);
    EXPECT_EQ(st, c.status);
    if (c.status == 0) {
      EXPECT_POINT(P1, c.x1, c.y1, 1e-12);
      EXPECT_POINT(P2, c.x2, c.y2, 1e-12);
    } else {
      EXPECT_EQ(P1.X, Untouched.X);
      EXPECT_EQ(P2.Y, Untouched.Y);
    }
  }
}

// Cases that once ended the program (a stop ends the child with code 0) or hung it: each runs
// in a child that ends with code 7 when Status and both points are as expected.
void CircleCircleInChild(const Circle& C1, const Circle& C2, std::int16_t want, Point want1,
                         Point want2) {
  Point P1 = Pt(-99, -99), P2 = Pt(-99, -99);
  std::int16_t st = 99;
  geom::CircleCircle(C1, C2, P1, P2, st);
  const bool ok = st == want && std::fabs(P1.X - want1.X) < 1e-12 &&
                  std::fabs(P1.Y - want1.Y) < 1e-12 && std::fabs(P2.X - want2.X) < 1e-12 &&
                  std::fabs(P2.Y - want2.Y) < 1e-12;
  std::fprintf(stderr, "status %d P1 %.17g %.17g P2 %.17g %.17g\n", st, P1.X, P1.Y, P2.X, P2.Y);
  std::exit(ok ? 7 : 8);
}

// Touching circles whose triangle of radii and distance misses closing by a rounding error.
TEST(CircleCircleDeathTest, TouchingCirclesNeverStopTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CircleCircleInChild(Circ(0.2, Pt(0, 0)), Circ(0.9, Pt(0.7, 0)), 0, Pt(-0.2, 0),
                                  Pt(-0.2, 0)),
              ::testing::ExitedWithCode(7), "");
  EXPECT_EXIT(CircleCircleInChild(Circ(0.9, Pt(0, 0)), Circ(0.2, Pt(0.7, 0)), 0, Pt(0.9, 0),
                                  Pt(0.9, 0)),
              ::testing::ExitedWithCode(7), "");
  EXPECT_EXIT(CircleCircleInChild(Circ(0.9, Pt(0.7, 0)), Circ(0.2, Pt(0, 0)), 0, Pt(-0.2, 0),
                                  Pt(-0.2, 0)),
              ::testing::ExitedWithCode(7), "");
}

TEST(CircleCircleDeathTest, NonFiniteInputReportsFailureAndLeavesOutputs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Circle Ok = Circ(1, Pt(0, 0));
  for (const Circle& Bad : {Circ(kNaN, Pt(1, 0)), Circ(1, Pt(kNaN, 0)), Circ(1, Pt(0, kInf)),
                            Circ(kInf, Pt(1, 0)), Circ(-kInf, Pt(1, 0))}) {
    EXPECT_EXIT(CircleCircleInChild(Ok, Bad, -2, Pt(-99, -99), Pt(-99, -99)),
                ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(CircleCircleInChild(Bad, Ok, -2, Pt(-99, -99), Pt(-99, -99)),
                ::testing::ExitedWithCode(7), "");
  }
}

TEST(CircleCircle, OutputsMayAliasInputs) {
  Circle C1 = Circ(1, Pt(0, 0)), C2 = Circ(1, Pt(1, 0));
  std::int16_t st = 9;
  geom::CircleCircle(C1, C2, C1.Centre, C2.Centre, st);
  EXPECT_EQ(st, 0);
  EXPECT_POINT(C1.Centre, 0.5, std::sqrt(0.75), 1e-12);
  EXPECT_POINT(C2.Centre, 0.5, -std::sqrt(0.75), 1e-12);
}

TEST(LineLine, CrossingParallelVerticalAndNonFinite) {
  Point P = Pt(-5, -5);
  std::int16_t st = 9;
  geom::LineLine(Ln(Pt(0, 0), Pt(1, 1)), Ln(Pt(0, 2), Pt(2, 0)), P, st);
  EXPECT_EQ(st, 0);
  EXPECT_POINT(P, 1, 1, 1e-15);

  P = Pt(-5, -5);
  geom::LineLine(Ln(Pt(0, 0), Pt(1, 1)), Ln(Pt(0, 2), Pt(1, 3)), P, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(P.X, -5);
  EXPECT_EQ(P.Y, -5);

  geom::LineLine(Ln(Pt(0, 0), Pt(0, 1)), Ln(Pt(3, 0), Pt(3, 1)), P, st);
  EXPECT_EQ(st, -1);  // vertical, same direction: equal slopes
  geom::LineLine(Ln(Pt(0, 0), Pt(0, 1)), Ln(Pt(3, 1), Pt(3, 0)), P, st);
  EXPECT_EQ(st, 0);  // opposite directions: slopes +-1e6 meet
  EXPECT_NEAR(P.X, 1.5, 1e-6);

  P = Pt(-5, -5);
  geom::LineLine(Ln(Pt(0, kNaN), Pt(1, 1)), Ln(Pt(0, 2), Pt(2, 0)), P, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(P.X, -5);
}

TEST(TRIabc, AnglesOppositeTheirSidesInAnyOrder) {
  const double a345 = 0.6435011087932844, b345 = 0.9272952180016123;
  struct Case {
    double a, b, c, A, B, C;
  } cases[] = {
      {3, 4, 5, a345, b345, kPi / 2},
      {5, 3, 4, kPi / 2, a345, b345},
      {4, 5, 3, b345, kPi / 2, a345},
      {1, 1, 1, kPi / 3, kPi / 3, kPi / 3},
      {1, 2, 3, 0, 0, kPi},
      {3, 1, 2, kPi, 0, 0},
      {0, 2, 2, 0, kPi / 2, kPi / 2},
  };
  for (const Case& c : cases) {
    double A = -1, B = -1, C = -1;
    geom::TRIabc(c.a, c.b, c.c, A, B, C);
    EXPECT_NEAR(A, c.A, 1e-15) << c.a << " " << c.b << " " << c.c;
    EXPECT_NEAR(B, c.B, 1e-15) << c.a << " " << c.b << " " << c.c;
    EXPECT_NEAR(C, c.C, 2e-15) << c.a << " " << c.b << " " << c.c;
  }
  double A, B, C;
  geom::TRIabc(3, 4, 5, A, B, C);
  EXPECT_EQ(A, a345);
  EXPECT_EQ(B, b345);
  EXPECT_EQ(C, kPi / 2);
}

// The impossible triangle ends the program as a normal end does: the line on standard output,
// the exit handlers, exit code 0. Standard output is sent to the error stream the death test
// reads.
void TriangleInChild(double a, double b, double c) {
  std::fflush(stdout);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  plat::AddExitHandler([] { std::fputs("[exit handler]\n", stderr); });
  double A, B, C;
  geom::TRIabc(a, b, c, A, B, C);
  std::fputs("returned\n", stderr);
  std::exit(3);
}

TEST(TRIabcDeathTest, ImpossibleTriangleWritesErrorAndEndsWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(TriangleInChild(1, 1, 3), ::testing::ExitedWithCode(0),
              "^Error in TRIabc\n\\[exit handler\\]\n$");
  EXPECT_EXIT(TriangleInChild(3, 1, 1), ::testing::ExitedWithCode(0), "^Error in TRIabc\n");
}

TEST(TRIabcDeathTest, NonFiniteSidesEndWithTheErrorInsteadOfLooping) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(TriangleInChild(kNaN, 1, 1), ::testing::ExitedWithCode(0), "^Error in TRIabc\n");
  EXPECT_EXIT(TriangleInChild(1, 1, kNaN), ::testing::ExitedWithCode(0), "^Error in TRIabc\n");
  EXPECT_EXIT(TriangleInChild(1, kInf, 1), ::testing::ExitedWithCode(0), "^Error in TRIabc\n");
}

TEST(Matrices, TranslationAfterRotationMapsThePoint) {
  geom::Matrix T, Rm, M;
  geom::TransMatrix(2, 3, T);
  geom::RotMatrix(kPi / 2, Rm);
  geom::MatMult(T, Rm, M);
  EXPECT_POINT(geom::Apply(M, Pt(1, 0)), 2, 4, 1e-15);
  EXPECT_POINT(geom::Apply(Rm, Pt(0, 1)), -1, 0, 1e-15);
  EXPECT_EQ(M.M[2][0], 0);
  EXPECT_EQ(M.M[2][2], 1);
}

// C may be A or B; the result is still A*B of the matrices passed in.
TEST(Matrices, MatMultInPlace) {
  geom::Matrix T, Rm, Want;
  geom::TransMatrix(2, 3, T);
  geom::RotMatrix(0.7, Rm);
  geom::MatMult(T, Rm, Want);

  geom::Matrix B = Rm;
  geom::MatMult(T, B, B);  // over the right factor
  geom::Matrix A = T;
  geom::MatMult(A, Rm, A);  // over the left factor
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(B.M[i][j], Want.M[i][j]) << i << j;
      EXPECT_EQ(A.M[i][j], Want.M[i][j]) << i << j;
    }
  geom::Matrix S = T;
  geom::MatMult(S, S, S);  // T*T: a translation by (4, 6)
  EXPECT_POINT(geom::Apply(S, Pt(0, 0)), 4, 6, 0);
}

TEST(Trace, WritePointAndWriteCircleFormat) {
  testing::internal::CaptureStdout();
  geom::WritePoint(Pt(1.5, -2), 8, 3);
  geom::WriteCircle(Circ(12.3456, Pt(-100.25, 0)), 8, 3);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " X   1.500 Y  -2.000 X-100.250 Y   0.000 R  12.346");
}

TEST(Distance, AndMaxOf) {
  EXPECT_EQ(geom::Distance(Pt(1, 1), Pt(4, 5)), 5.0);
  EXPECT_EQ(geom::MaxOf(2, 3), 3);
  EXPECT_EQ(geom::MaxOf(3, 2), 3);
}

}  // namespace
