// Drawing and lettering of the last solution: the valve strip, then the mechanism with the
// expansion-link slot as an arc about its centre.
#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "gears/zor1/zor1.h"
#include "graphics/glib4.h"

namespace zor1 {

namespace {

// The pin circles in the order they are drawn, each in crank radii.
struct Pin {
  Point RunTime::*Joint;
  double Size;
};
constexpr Pin kPins[] = {{&RunTime::A, 0.3},  {&RunTime::C, 0.15}, {&RunTime::X, 0.1},
                         {&RunTime::G, 0.2},  {&RunTime::V, 0.1},  {&RunTime::B, 0.1},
                         {&RunTime::U, 0.1},  {&RunTime::S, 0.1},  {&RunTime::W, 0.1},
                         {&RunTime::L, 0.1},  {&RunTime::K, 0.1}};

// The joint letters in the order they are written (O and the slot middle carry none).
struct Letter {
  Point RunTime::*Joint;
  const char* Text;
};
constexpr Letter kLetters[] = {
    {&RunTime::G, "G"}, {&RunTime::C, "C"}, {&RunTime::A, "A"}, {&RunTime::E, "E"},
    {&RunTime::R, "R"}, {&RunTime::V, "V"}, {&RunTime::B, "B"}, {&RunTime::X, "X"},
    {&RunTime::T, "T"}, {&RunTime::U, "U"}, {&RunTime::W, "W"}, {&RunTime::S, "S"},
    {&RunTime::L, "L"}, {&RunTime::K, "K"}};

}  // namespace

void DrawGear() {
  using gearcommon::Polyline;
  const RunTime& r = S.Rt;
  const ModelBlock& m = S.Mdl;

  gearcommon::DrawValveStrip(m.Common, gearcommon::PortForm::Wide);
  gearcommon::SetMechanismWindow();
  glib4::SetPen(1);
  Polyline({r.O, gearcommon::Pt(r.O.X + m.PistStroke, 0)});  // stroke

  glib4::SetPen(2);
  Polyline({r.A, r.C, r.G});                       // crank, connecting rod
  Polyline({r.C, r.X, r.U, r.T, r.S, r.W, r.X});   // crank link, lever, expansion link, link
  Polyline({r.S, r.SlotMid});                      // expansion link down to the slot
  Polyline({r.B, r.L, r.V, gearcommon::Pt(r.V.X - r.MarkSize, r.V.Y)});  // radius rod, spindle
  Polyline({r.R, r.K, r.L});                       // lifting arm and link
  glib4::PlotW(r.E.X, r.E.Y);

  // The slot: centred on the direction from E to T's x at the mean height of T and S.
  const double p = geom::ArcTanXY(r.T.X - r.E.X, (r.T.Y + r.S.Y) / 2 - r.E.Y);
  const double h = geom::ArcTanXY(m.BV, m.ExpLinkLength / 2);
  glib4::ArcW(r.E.X, r.E.Y, m.BV, p + h, p - h);

  glib4::SetPen(1);
  for (const Pin& P : kPins) gearcommon::CirclePt(r.*P.Joint, P.Size * r.MarkSize);
  for (const Point& F : {r.A, r.R, r.T}) glib4::CrossW(F.X, F.Y, 1);  // the fixed points
  glib4::SetPen(1);
  glib4::DrawAxis(false, "");
  glib4::DrawAxis(true, "");
  gearcommon::DrawDescription(15, m.Common.Description);
}

void AnnotateGear() {
  for (const Letter& L : kLetters) gearcommon::LabelPt(S.Rt.*L.Joint, L.Text);
}

}  // namespace zor1
