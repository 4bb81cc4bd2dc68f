#include "graphics/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>


namespace geom {

namespace {

constexpr double kPi = std::numbers::pi;

bool Finite(double v) { return std::isfinite(v); }
bool Finite(const Point& P) { return Finite(P.X) && Finite(P.Y); }
bool Finite(const Circle& C) { return Finite(C.R) && Finite(C.Centre); }

// Cosine of the angle opposite c from the three sides, for sides where the plain formula
// fails: a zero side (the angle opposite the longest side of a triangle with a vanishing
// side is a right angle in the limit of an isosceles triangle) and squares that overflow or
// underflow (computed on the sides scaled by the longest).
double CosOpposite(double a, double b, double c) {
  const double denom = 2 * a * b;
  double ratio = denom != 0 ? (a * a + b * b - c * c) / denom : 0.0;
  if (denom == 0 || !Finite(ratio)) {
    if (a == 0 || b == 0 || c == 0) return 0.0;
    const double as = a / c, bs = b / c;
    ratio = (as * as + bs * bs - 1.0) / (2 * as * bs);
  }
  return ratio;
}

}  // namespace

bool TriangleAngles(double a, double b, double c, bool FlatWhenOpen, double& A, double& B,
                    double& C) {
  const double m = MaxOf(MaxOf(a, b), c);
  int n = 0;
  // m is one of the three sides, so two turns bring it into c.
  for (int pass = 0; pass < 2 && c != m; ++pass) {
    ++n;
    const double t = a;
    a = b;
    b = c;
    c = t;
  }
  double alpha, beta, gamma;
  if (a + b < c) {
    if (!FlatWhenOpen) return false;
    alpha = 0.0;
    beta = 0.0;
    gamma = kPi;
  } else if (c == 0) {
    // All three sides zero: no shape; take the equilateral one.
    alpha = beta = gamma = kPi / 3;
  } else {
    gamma = ArcCos(CosOpposite(a, b, c));
    beta = ArcSin(std::sin(gamma) * b / c);
    alpha = ArcSin(std::sin(gamma) * a / c);
  }
  double x = alpha, y = beta, z = gamma;
  for (int i = 0; i < n; ++i) {
    const double t = z;
    z = y;
    y = x;
    x = t;
  }
  A = x;
  B = y;
  C = z;
  return true;
}

double ArcTanXY(double X, double Y) {
  if (X == 0) return Y >= 0 ? kPi / 2 : -kPi / 2;
  double a = std::fabs(std::atan(std::fabs(Y) / X));
  if (X < 0) a = kPi - a;
  if (Y < 0) a = -a;
  return a;
}

void MatMult(const Matrix& A, const Matrix& B, Matrix& C) {
  Matrix R;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += A.M[i][k] * B.M[k][j];
      R.M[i][j] = s;
    }
  C = R;
}

double Slope(const Line& L) {
  const double dx = L.P2.X - L.P1.X;
  const double dy = L.P2.Y - L.P1.Y;
  if (dx != 0) return dy / dx;
  if (dy == 0) return 1.0;
  return dy > 0 ? kVerticalSlope : -kVerticalSlope;
}

double Intercept(const Line& L) { return L.P1.Y - Slope(L) * L.P1.X; }

void SolveQuadratic(double A, double B, double C, double& X1, double& X2, std::int16_t& Count) {
  const double D = B * B - 4 * A * C;
  if (!Finite(A) || !Finite(B) || !Finite(C) || !Finite(D) || D < 0) {
    Count = 0;
  } else if (D == 0) {
    Count = 1;
    X1 = -B / (2 * A);
    X2 = X1;
  } else {
    Count = 2;
    const double s = std::sqrt(D);
    X1 = (-B - s) / (2 * A);
    X2 = (-B + s) / (2 * A);
  }
}

// The line is walked along its unit direction u (pointing towards larger x) from L.P1: the
// foot of the perpendicular from the centre lies at parameter t0 = (centre - P1).u, the centre
// at signed distance h from the line, and the points at t0 -+ sqrt(r^2 - h^2). Unlike the roots
// of the quadratic in x, this keeps its accuracy however steep the line is.
void LineCircle(const Circle& C, const Line& L, Point& P1, Point& P2, std::int16_t& Count) {
  const Circle c = C;
  const Line l = L;
  if (!Finite(c) || !Finite(l.P1) || !Finite(l.P2)) {
    Count = 0;
    return;
  }
  double ux = l.P2.X - l.P1.X;
  double uy = l.P2.Y - l.P1.Y;
  if (ux == 0) {
    // The direction of the line Slope stands for: (1, slope).
    uy = Slope(l);
    ux = 1.0;
  } else if (ux < 0) {
    ux = -ux;
    uy = -uy;
  }
  const double len = std::hypot(ux, uy);
  ux /= len;
  uy /= len;
  const double wx = c.Centre.X - l.P1.X;
  const double wy = c.Centre.Y - l.P1.Y;
  const double t0 = wx * ux + wy * uy;
  const double h = std::fabs(ux * wy - uy * wx);
  const double r = std::fabs(c.R);
  const double disc = (r - h) * (r + h);
  if (!Finite(t0) || !Finite(disc) || disc < 0) {
    Count = 0;
    return;
  }
  const double s = std::sqrt(disc);
  const Point Q1{l.P1.X + (t0 - s) * ux, l.P1.Y + (t0 - s) * uy};
  const Point Q2{l.P1.X + (t0 + s) * ux, l.P1.Y + (t0 + s) * uy};
  if (!Finite(Q1) || !Finite(Q2)) {
    Count = 0;
    return;
  }
  Count = disc == 0 ? 1 : 2;
  P1 = Q1;
  P2 = Q2;
}

void RotMatrix(double Angle, Matrix& M) {
  const double c = std::cos(Angle), s = std::sin(Angle);
  M.M[0][0] = c;
  M.M[0][1] = -s;
  M.M[0][2] = 0.0;
  M.M[1][0] = s;
  M.M[1][1] = c;
  M.M[1][2] = 0.0;
  M.M[2][0] = 0.0;
  M.M[2][1] = 0.0;
  M.M[2][2] = 1.0;
}

void TransMatrix(double DX, double DY, Matrix& M) {
  M.M[0][0] = 1.0;
  M.M[0][1] = 0.0;
  M.M[0][2] = DX;
  M.M[1][0] = 0.0;
  M.M[1][1] = 1.0;
  M.M[1][2] = DY;
  M.M[2][0] = 0.0;
  M.M[2][1] = 0.0;
  M.M[2][2] = 1.0;
}

Point Apply(const Matrix& M, const Point& P) {
  return {M.M[0][0] * P.X + M.M[0][1] * P.Y + M.M[0][2],
          M.M[1][0] * P.X + M.M[1][1] * P.Y + M.M[1][2]};
}

void MakePoint(Point& P, double X, double Y) {
  P.X = X;
  P.Y = Y;
}

void MakeLine(Line& L, const Point& P1, const Point& P2) {
  const Point a = P1, b = P2;
  L.P1 = a;
  L.P2 = b;
}

double Distance(const Point& P1, const Point& P2) {
  const double dx = P1.X - P2.X, dy = P1.Y - P2.Y;
  return std::sqrt(dx * dx + dy * dy);
}

double MaxOf(double A, double B) { return A > B ? A : B; }

// sqrt(1 - X^2) for X clamped into [-1, 1]; as (1 - X)(1 + X), which keeps the digits that
// 1 - X*X loses to rounding.
namespace {
double CoSide(double& X) {
  if (X > 1) X = 1;
  if (X < -1) X = -1;
  return std::sqrt((1 - X) * (1 + X));
}
}  // namespace

double ArcCos(double X) {
  const double s = CoSide(X);
  return ArcTanXY(X, s);
}

double ArcSin(double X) {
  const double s = CoSide(X);
  return ArcTanXY(s, X);
}

double Degrees(double Radians) { return Radians * 180.0 / std::numbers::pi; }

void CircleCircle(const Circle& C1, const Circle& C2, Point& P1, Point& P2, std::int16_t& Status) {
  const Circle c1 = C1, c2 = C2;
  if (!Finite(c1) || !Finite(c2)) {
    Status = kStatusTooFar;
    return;
  }
  const double d = Distance(c1.Centre, c2.Centre);
  const double r1 = c1.R, r2 = c2.R;
  std::int16_t st = kStatusOk;
  if (d == 0) st = kStatusCoincident;
  if (r1 + r2 < d) st = kStatusTooFar;
  if (std::fabs(r2 - r1) > d) st = kStatusInside;
  if (st != kStatusOk) {
    Status = st;
    return;
  }
  // The tests above accept touching circles; the triangle of radii and distance may then miss
  // closing by a rounding error, and is taken as flat (the circles touch).
  double alpha, beta, gamma;
  TriangleAngles(r2, r1, d, true, alpha, beta, gamma);
  const double b = ArcTanXY(c2.Centre.X - c1.Centre.X, c2.Centre.Y - c1.Centre.Y);
  const Point Q1{c1.Centre.X + r1 * std::cos(b + alpha), c1.Centre.Y + r1 * std::sin(b + alpha)};
  const Point Q2{c1.Centre.X + r1 * std::cos(b - alpha), c1.Centre.Y + r1 * std::sin(b - alpha)};
  Status = kStatusOk;
  P1 = Q1;
  P2 = Q2;
}

void LineLine(const Line& L1, const Line& L2, Point& P, std::int16_t& Status) {
  const Line a = L1, b = L2;
  if (!Finite(a.P1) || !Finite(a.P2) || !Finite(b.P1) || !Finite(b.P2)) {
    Status = kStatusCoincident;
    return;
  }
  const double m1 = Slope(a), k1 = Intercept(a);
  const double m2 = Slope(b), k2 = Intercept(b);
  if (m1 == m2) {
    Status = kStatusCoincident;
    return;
  }
  const double x = (k2 - k1) / (m1 - m2);
  const double y = m1 * x + k1;
  if (!Finite(x) || !Finite(y)) {
    Status = kStatusCoincident;
    return;
  }
  Status = kStatusOk;
  P.X = x;
  P.Y = y;
}

void GeometryInit() {}

}  // namespace geom
