/*
 * Draws the Stephenson link motion from a solved StephensonLink and letters its joints; nothing is
 * solved here. The link picture comes first, because it draws the valve strip and then switches to
 * the mechanism window for the linkage. The model's own valve drive follows, and the finishing
 * step adds the reference pixel, axes and description.
 */
#include "gears/common/stephenson_draw.h"

#include <numbers>
#include <utility>

#include "gears/common/draw.h"
#include "gears/common/solve.h"
#include "graphics/glib4.h"

namespace gearcommon {

void DrawStephensonPin(const StephensonLink& W, const geom::Point& P, double Size) {
  // MarkSize is half the piston stroke, so pins scale with the engine: Size 0.1 at a stroke of 20
  // gives a radius of 1.
  CirclePt(P, Size * W.MarkSize);
}

void DrawStephensonLink(const CommonModel& C, const StephensonDims& D,
                        const StephensonLink& W, const StephensonPins& Pins) {
  DrawValveStrip(C, PortForm::Narrow);
  SetMechanismWindow();
  MoveToPt(W.O);
  glib4::LineW(W.O.X + D.PistStroke, 0);
  for (const geom::Point& P : {W.C, W.E, W.J}) Polyline({W.A, P});
  Polyline({W.C, W.G});
  for (const auto& [P, Size] : {std::pair{W.A, Pins.A}, {W.C, Pins.C}, {W.E, Pins.E},
                                {W.J, Pins.J}, {W.G, Pins.G}})
    DrawStephensonPin(W, P, Size);
  const geom::Point R = Pt(D.RevShX, D.RevShY);
  Polyline({R, W.L, W.M});
  for (const auto& [P, Size] : {std::pair{R, Pins.R}, {W.L, Pins.L}, {W.F, Pins.F},
                                {W.K, Pins.K}, {W.M, Pins.M}})
    DrawStephensonPin(W, P, Size);
  // An arc of length elChord on the side the link frame's negative x axis points to.
  const double h = D.elChord / D.elRadius / 2;
  // With elChord = 4 and elRadius = 10, h is 0.2, so an unturned link has its arc from pi - 0.2 to
  // pi + 0.2.
  const double Mid = W.LinkRot + std::numbers::pi;
  glib4::ArcW(W.LinkArc.Centre.X, W.LinkArc.Centre.Y, D.elRadius, Mid - h, Mid + h);
  Polyline({W.E, W.F});
  Polyline({W.J, W.K});
}

void FinishStephensonDrawing(const CommonModel& C, const geom::Point& Vref) {
  glib4::PlotW(Vref.X, Vref.Y);
  AxesAndDescription(0, C.Description);
}

void AnnotateStephenson(const StephensonDims& D, const StephensonLink& W,
                        const geom::Point& U, const geom::Point& B, const geom::Point& V) {
  for (const auto& [P, Letter] :
       {std::pair{W.A, "A"}, {W.C, "C"}, {W.E, "E"}, {W.J, "J"}, {W.G, "G"},
        {Pt(D.RevShX, D.RevShY), "R"}, {W.L, "L"}, {W.F, "F"}, {W.K, "K"}, {W.M, "M"},
        {Pt(D.ValveRodHangX, D.ValveRodHangY), "T"}, {U, "U"}, {B, "B"}, {V, "V"}})
    LabelPt(P, Letter);
}

}  // namespace gearcommon
