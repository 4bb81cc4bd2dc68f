// Drawing and lettering of the last solution: the links, the curved slide as an arc about its
// centre of curvature, the pins, and crosses on the fixed pivots.
#include <cstddef>
#include <iterator>
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/yat1/yat1.h"
#include "graphics/geometry.h"
#include "graphics/glib4.h"

namespace yat1 {

namespace {

// The slide: an arc of radius TV about its centre of curvature, centred on the direction to
// the weigh shaft (so it passes through R) and RevSlideLength long along its chord's tangent.
void DrawSlide(const ModelBlock& m, const RunTime& r) {
  const double p = geom::ArcTanXY(r.R.X - r.SlideCentre.X, r.R.Y - r.SlideCentre.Y);
  const double h = geom::ArcTanXY(m.TV, m.RevSlideLength / 2);
  glib4::ArcW(r.SlideCentre.X, r.SlideCentre.Y, m.TV, p + h, p - h);
}

}  // namespace

void DrawGear() {
  const ModelBlock& m = S.Mdl;
  const RunTime& r = S.Rt;
  using gearcommon::Polyline;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);
  gearcommon::SetMechanismWindow();
  Polyline({r.O, gearcommon::Pt(r.O.X + m.PistStroke, 0)});  // the stroke

  glib4::SetPen(2);
  Polyline({r.A, r.C, r.F, r.G});  // crank, connecting rod with the pin F
  Polyline({r.D, r.E, r.U, r.F});  // anchor link, connecting link
  Polyline({r.U, r.B, r.T, r.V, gearcommon::Pt(r.V.X - r.MarkSize, r.V.Y)});  // combining link, valve rod, spindle
  glib4::PlotW(r.SlideCentre.X, r.SlideCentre.Y);
  DrawSlide(m, r);

  glib4::SetPen(1);
  for (const auto& [P, Size] : {std::pair{r.A, 0.3}, {r.C, 0.15}, {r.E, 0.1}, {r.G, 0.2},
                                {r.V, 0.1}, {r.B, 0.1}, {r.F, 0.1}, {r.R, 0.1}, {r.T, 0.1},
                                {r.U, 0.1}, {r.D, 0.1}})
    gearcommon::CirclePt(P, Size * r.MarkSize);
  for (const Point& P : {r.A, r.R, r.D}) glib4::CrossW(P.X, P.Y, 1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(15, m.Common.Description);
}

void AnnotateGear() {
  const RunTime& r = S.Rt;
  // Letter by letter, each at its joint in the order of the letters.
  constexpr char kLetters[] = "GCAERVBFTUD";
  const Point* const Joints[] = {&r.G, &r.C, &r.A, &r.E, &r.R, &r.V,
                                 &r.B, &r.F, &r.T, &r.U, &r.D};
  static_assert(sizeof kLetters - 1 == std::size(Joints));
  for (std::size_t i = 0; i < std::size(Joints); ++i) {
    const char Letter[2] = {kLetters[i], '\0'};
    gearcommon::LabelPt(*Joints[i], Letter);
  }
}

}  // namespace yat1
