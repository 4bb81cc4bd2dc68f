// Plane geometry for the linkage solvers: points, infinite lines, circles, 3x3 homogeneous
// transforms, the angle of a vector, the angles of a triangle from its sides and the
// intersections of a line with a circle, of two circles and of two lines.
//
// All arithmetic is in double precision, angles in radians. The module keeps no state; every
// routine may be called at any time. Out arguments are written only after every input has been
// read, so an output may be the same variable as an input.
#pragma once

#include <cstdint>

namespace geom {

struct Point {
  double X = 0.0;
  double Y = 0.0;
};

// The infinite line through P1 and P2. The direction P1 -> P2 matters only for a vertical line
// (see Slope); P1 equal to P2 is the line of slope 1.0 through that point.
struct Line {
  Point P1;
  Point P2;
};

// Radius first, then centre.
struct Circle {
  double R = 0.0;
  Point Centre;
};

// 3x3 homogeneous plane transform acting on column vectors (x, y, 1), stored row by row:
// element (i, j) of the usual 1-based notation is M[i-1][j-1]. A point maps to
// (M11 x + M12 y + M13, M21 x + M22 y + M23); the product A*B applies B first.
struct Matrix {
  double M[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
};

// Intersection statuses of CircleCircle and LineLine.
inline constexpr std::int16_t kStatusOk = 0;
inline constexpr std::int16_t kStatusCoincident = -1;  // same centres / equal slopes
inline constexpr std::int16_t kStatusTooFar = -2;      // circles too far apart (or not finite)
inline constexpr std::int16_t kStatusInside = -3;      // one circle inside the other

// Slope standing for a vertical line (sign: the direction P1 -> P2).
inline constexpr double kVerticalSlope = 1000000.0;

// Angle of the vector (X, Y), -pi < result <= pi; X comes first. (0, 0) gives +pi/2 and
// (X < 0, -0.0) gives +pi.
double ArcTanXY(double X, double Y);

// C := A*B. C may be the same variable as A or B.
void MatMult(const Matrix& A, const Matrix& B, Matrix& C);

// Trace writers (standard output, no line end; with TRIabc in geometry_output.cpp, the part of
// the geometry that needs the platform): " X", X in Width columns with Decimals
// decimals, " Y", Y likewise; WriteCircle adds " R" and the radius.
void WritePoint(const Point& P, std::int16_t Width, std::int16_t Decimals);
void WriteCircle(const Circle& C, std::int16_t Width, std::int16_t Decimals);

// Slope of L: dy/dx; 1.0 when both points coincide; +-1 000 000 for a vertical line, by the
// sign of dy.
double Slope(const Line& L);
// y at x = 0 of the line of slope Slope(L) through L.P1.
double Intercept(const Line& L);

// Real roots of A x^2 + B x + C = 0 (A must not be 0). Count 0: X1, X2 unchanged; Count 1:
// X1 = X2 = -B/2A; Count 2: X1 = (-B - sqrt D)/2A, X2 = (-B + sqrt D)/2A. Non-finite
// coefficients or discriminant give Count 0.
void SolveQuadratic(double A, double B, double C, double& X1, double& X2, std::int16_t& Count);

// Intersections of L with C (circle first). Count 2: P1 has the smaller x, P2 the larger; 1: the
// tangent point in both; 0 (line misses, or a non-finite input): P1 and P2 are left unchanged.
// A vertical line is taken as the line of slope +-1 000 000 through L.P1, as Slope says.
void LineCircle(const Circle& C, const Line& L, Point& P1, Point& P2, std::int16_t& Count);

// Counter-clockwise rotation about the origin; translation.
void RotMatrix(double Angle, Matrix& M);
void TransMatrix(double DX, double DY, Matrix& M);

// The point P mapped by M.
Point Apply(const Matrix& M, const Point& P);

// Result first.
void MakePoint(Point& P, double X, double Y);
void MakeLine(Line& L, const Point& P1, const Point& P2);

double Distance(const Point& P1, const Point& P2);
double MaxOf(double A, double B);  // A when A > B, else B

// Arc cosine 0..pi and arc sine -pi/2..pi/2 through ArcTanXY; arguments a rounding error outside
// [-1, 1] are taken as -1 or 1.
double ArcCos(double X);
double ArcSin(double X);

// An angle in radians as degrees, for display.
double Degrees(double Radians);

// Angles A, B, C opposite the sides a, b, c. A triangle that cannot close (a + b < c with c the
// longest side) or a side that is not finite writes the line "Error in TRIabc" to standard
// output and ends the program with exit code 0. A flat triangle (a + b = c) gives C = pi,
// A = B = 0.
void TRIabc(double a, double b, double c, double& A, double& B, double& C);
// The angles opposite a, b, c of finite sides. Returns false when the sides cannot close
// (a + b < c once the longest side has been turned into c); with FlatWhenOpen such sides are
// taken as the flat triangle instead (the angle opposite the longest side pi, the others 0),
// which is what sides off a flat triangle by rounding mean.
bool TriangleAngles(double a, double b, double c, bool FlatWhenOpen, double& A, double& B,
                    double& C);

// Intersections of two circles. Status 0: P1 lies left of the direction from C1's centre to
// C2's, P2 right (equal for touching circles, which never stop the program). Otherwise P1, P2
// are unchanged and Status is -1 (same centre), -2 (too far apart, or an input not finite) or
// -3 (one inside the other), the last test that holds winning in that order.
void CircleCircle(const Circle& C1, const Circle& C2, Point& P1, Point& P2, std::int16_t& Status);

// Intersection of two lines by their slopes. Status -1 (P unchanged) for equal slopes, for a
// non-finite input and for an intersection too far away to represent.
void LineLine(const Line& L1, const Line& L2, Point& P, std::int16_t& Status);

// Module start-up: nothing to do.
void GeometryInit();

}  // namespace geom
