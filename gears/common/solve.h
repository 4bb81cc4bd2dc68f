// The steps every linkage solver takes: points, lines and circles made in one expression, the
// intersections a closing linkage needs (false when they do not exist or a value on the way
// is not finite, which the intersection routines cannot take), the nearer of two candidates
// and the test that a whole solution is finite. Pure: no screen, no state.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "graphics/geometry.h"

namespace gearcommon {

using geom::Circle;
using geom::Point;

inline bool Finite(const Point& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }
inline bool Finite(const Circle& C) { return std::isfinite(C.R) && Finite(C.Centre); }

// True when every point and every value given is finite.
inline bool AllFinite(std::initializer_list<Point> Points,
                      std::initializer_list<double> Values = {}) {
  for (const Point& P : Points)
    if (!Finite(P)) return false;
  for (double V : Values)
    if (!std::isfinite(V)) return false;
  return true;
}

inline Point Pt(double X, double Y) {
  Point P;
  geom::MakePoint(P, X, Y);
  return P;
}

inline geom::Line Ln(const Point& P1, const Point& P2) {
  geom::Line L;
  geom::MakeLine(L, P1, P2);
  return L;
}

inline Circle Circ(double R, const Point& Centre) {
  Circle C;
  C.R = R;
  C.Centre = Centre;
  return C;
}

// P + r(cos t, sin t): the point r from P in the direction t.
inline Point Polar(const Point& P, double r, double t) {
  return Pt(P.X + r * std::cos(t), P.Y + r * std::sin(t));
}

// P + (Q - P) * f: the point the fraction f of the way from P to Q.
inline Point Along(const Point& P, const Point& Q, double f) {
  return Pt(P.X + (Q.X - P.X) * f, P.Y + (Q.Y - P.Y) * f);
}

// The points where line L meets circle C; false when there are none.
inline bool MeetLineCircle(const Circle& C, const geom::Line& L, Point& P1, Point& P2) {
  if (!Finite(C) || !Finite(L.P1) || !Finite(L.P2)) return false;
  std::int16_t Count = 0;
  geom::LineCircle(C, L, P1, P2, Count);
  return Count > 0 && Finite(P1) && Finite(P2);
}

// The points where two circles meet (touching circles give one point twice); false when
// they do not meet.
inline bool MeetCircles(const Circle& C1, const Circle& C2, Point& P1, Point& P2) {
  if (!Finite(C1) || !Finite(C2)) return false;
  std::int16_t Status = 0;
  geom::CircleCircle(C1, C2, P1, P2, Status);
  return Status == 0 && Finite(P1) && Finite(P2);
}

// The point where two lines cross; false when they are parallel or a value is not finite.
inline bool MeetLines(const geom::Line& L1, const geom::Line& L2, Point& P) {
  if (!Finite(L1.P1) || !Finite(L1.P2) || !Finite(L2.P1) || !Finite(L2.P2)) return false;
  std::int16_t Status = 0;
  Point Q = P;
  geom::LineLine(L1, L2, Q, Status);
  if (Status != 0 || !Finite(Q)) return false;
  P = Q;
  return true;
}

// The nearer of two candidates to Ref; the second on a tie.
inline const Point& Nearer(const Point& P1, const Point& P2, const Point& Ref) {
  return geom::Distance(P1, Ref) < geom::Distance(P2, Ref) ? P1 : P2;
}

}  // namespace gearcommon
