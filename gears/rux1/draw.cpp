// Drawing and lettering of the last solution, in two pens.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/common/working_range.h"
#include "gears/rux1/rux1.h"
#include "graphics/glib4.h"

namespace rux1 {

namespace {

using gearcommon::Pt;

// Pin circles about the joints, their radii in units of MarkSize.
void Pins(std::initializer_list<std::pair<Point, double>> Joints) {
  for (const auto& J : Joints) gearcommon::CirclePt(J.first, J.second * S.Rt.MarkSize);
}

}  // namespace

void DrawGear() {
  const ModelBlock& b = S.Mdl;
  const RunTime& s = S.Rt;

  gearcommon::DrawValveStrip(b.Common, gearcommon::PortForm::Wide);

  const gearcommon::GraphRange w = gearcommon::WorkingRange();
  glib4::SetFrame(10, 10, 110, 90);
  glib4::SetWorld(w.GraphXMin, w.GraphYMin, w.GraphXMax, w.GraphYMax);

  // Stroke line, crank and return crank; eccentric rod and connecting rod in pen 2.
  glib4::SetPen(1);
  gearcommon::Polyline({s.O, Pt(s.O.X + b.PistStroke, 0)});
  gearcommon::Polyline({s.A, s.C, s.E});
  glib4::SetPen(2);
  gearcommon::LineToPt(s.X);
  gearcommon::Polyline({s.C, s.G});

  glib4::SetPen(1);
  Pins({{s.A, 0.3}, {s.C, 0.15}, {s.E, 0.1}, {s.G, 0.2}, {s.D, 0.1}, {s.P, 0.1}, {s.L, 0.1},
        {s.R, 0.2}});
  gearcommon::Polyline({s.R, s.L});
  Pins({{s.X, 0.1}});
  const Point& Q = s.LinkCircle.Centre;
  glib4::PlotW(Q.X, Q.Y);

  // The slot arc about Q, centred on the trunnion's direction, and the link tail from its
  // lower end to the eye.
  glib4::SetPen(2);
  const double phi = geom::ArcTanXY(s.P.X - Q.X, s.P.Y - Q.Y);
  const double r = s.LinkCircle.R;
  glib4::ArcW(Q.X, Q.Y, r, phi + s.DieBlockHalfAngle, phi - s.DieBlockHalfAngle);
  const double End = phi - s.DieBlockHalfAngle;
  gearcommon::Polyline({Pt(Q.X + r * std::cos(End), Q.Y + r * std::sin(End)), s.X});

  glib4::SetPen(1);
  Pins({{s.U, 0.1}});
  glib4::PlotW(s.Vref.X, s.Vref.Y);
  Pins({{s.V, 0.1}, {s.B, 0.05}, {s.T, 0.05}});
  gearcommon::Polyline({s.G, s.D});

  // Union link, combination lever, radius rod to the arm end; the valve rod stub.
  glib4::SetPen(2);
  gearcommon::Polyline({s.D, s.U, s.T, s.L});
  gearcommon::Polyline({s.V, Pt(s.V.X - b.PistStroke / 3, s.V.Y)});

  gearcommon::AxesAndDescription(15, b.Common.Description);
}

void AnnotateGear() {
  const RunTime& s = S.Rt;
  const std::pair<const Point*, const char*> Letters[] = {
      {&s.G, "G"}, {&s.C, "C"}, {&s.A, "A"}, {&s.E, "E"}, {&s.D, "D"}, {&s.U, "U"}, {&s.T, "T"},
      {&s.L, "L"}, {&s.R, "R"}, {&s.V, "V"}, {&s.X, "X"}, {&s.B, "B"}, {&s.P, "P"}};
  for (const auto& [At, Letter] : Letters) gearcommon::LabelPt(*At, Letter);
}

}  // namespace rux1
