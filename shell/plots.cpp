#include "shell/plots.h"

#include <cmath>

#include "graphics/glib4.h"
#include "shell/sweep.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

// The four port edges across the whole frame, dotted.
void PortEdges(const EventRecord& E) {
  const double q = E.PortSpacing / 2.0, r = q + E.PortWidth;
  glib4::SetStyle(1);
  for (const double d : {q, -q, r, -r}) {
    glib4::MoveW(0.0, d);
    glib4::LineW(100.0, d);
  }
  glib4::SetStyle(0);
}

// The four bobbin edges moving with the valve over the steps From to To.
void BobbinEdges(const StepArray& PistonPercent, const StepArray& ValveDisps,
                 const EventRecord& E, int From, int To) {
  const double q = E.BobbinSpacing / 2.0, r = q + E.BobbinWidth;
  for (const double d : {q, -q, r, -r}) {
    glib4::MoveW(PistonPercent[From], ValveDisps[From] + d);
    for (int i = From + 1; i <= To; ++i) glib4::LineW(PistonPercent[i], ValveDisps[i] + d);
  }
}

// Valve edges of the ports: the world window y range of the valve plot is twice the outer
// port edge either way.
double OuterPortEdge(const EventRecord& E) { return E.PortSpacing / 2.0 + E.PortWidth; }

// "Gear " and the admission per cent of both ends, under the plots.
void GearAndAdmissionTexts(const StepArray& PistonPercent, const EventRecord& E) {
  glib4::MovePage(15, 95);
  glib4::GText("Gear ");
  glib4::GReal(state::Global.Gear, 4, 2);
  glib4::MovePage(15, 90);
  glib4::GText("Top port admission ");
  glib4::GReal(std::fabs(PistonPercent[E.TopStmOn] - PistonPercent[E.TopStmOff]), 2, 0);
  glib4::GText("%.");
  glib4::MovePage(15, 85);
  glib4::GText("Bot port admission ");
  glib4::GReal(std::fabs(PistonPercent[E.BotStmOn] - PistonPercent[E.BotStmOff]), 2, 0);
  glib4::GText("%.");
}

// The working copy of a pressure: within 0 .. Max; a value that is not a number lies on the
// zero line.
double ClampPressure(double P, double Max) {
  if (std::isnan(P)) return 0.0;
  if (P > Max) P = Max;
  if (P < 0.0) P = 0.0;
  return P;
}

}  // namespace

bool EndsPlotWait(bool IsKey, char Ch) {
  if (!IsKey) return true;  // a click counts as a space
  const unsigned char c = static_cast<unsigned char>(Ch);
  return Ch == windows::kReturn || Ch == windows::kEscape || (c >= ' ' && c <= '~');
}

void PlotWait() {
  windows::KeyOrMouse K;
  do {
    K = windows::GetKeyOrMouse();
  } while (!EndsPlotWait(K.IsKey, K.Ch));
}

void PlotValvePosition(const StepArray& PistonPercent, const StepArray& ValveDisps,
                       const EventRecord& Events, int N) {
  N = StepsInRange(N);
  const int M = N / 2;
  glib4::OpenGraphics();

  // Left frame: the first half revolution.
  glib4::SetFrame(15, 12, 75, 80);
  double r = OuterPortEdge(Events);
  glib4::SetWorld(0, -2.0 * r, 100, 2.0 * r);
  PortEdges(Events);
  BobbinEdges(PistonPercent, ValveDisps, Events, 0, M);
  glib4::SetGrid(true);
  glib4::DrawAxis(false, "% Piston Displacement");
  glib4::SetGrid(false);
  glib4::DrawAxis(true, "Valve position");

  // Right frame: the second half, piston travel read from right to left.
  glib4::SetFrame(75, 12, 135, 80);
  r = OuterPortEdge(Events);
  glib4::SetWorld(100, -2.0 * r, 0, 2.0 * r);
  PortEdges(Events);
  BobbinEdges(PistonPercent, ValveDisps, Events, M, N);
  glib4::SetGrid(true);
  glib4::DrawAxis(false, "");
  glib4::SetGrid(false);

  if (EventsUsable(Events, N)) GearAndAdmissionTexts(PistonPercent, Events);
  PlotWait();
  glib4::CloseGraphics();
}

void PlotIndicatorDiagram(const StepArray& PistonPercent, const StepArray& TopPressure,
                          const StepArray& BotPressure, const EventRecord& Events, int N,
                          bool Wait, bool ShowText) {
  N = StepsInRange(N);
  const double Max = Events.MaxPlotPressure;

  // Top end, with both axes.
  glib4::SetPen(1);
  glib4::SetFrame(15, 12, 75, 80);
  glib4::SetWorld(0, 0, 100, Max);
  glib4::SetGrid(true);
  glib4::DrawAxis(false, "% Piston Displacement");
  glib4::SetGrid(false);
  glib4::DrawAxis(true, "Pressure");

  StepArray Top = TopPressure, Bot = BotPressure;
  for (int i = 0; i <= N; ++i) {
    Top[i] = ClampPressure(Top[i], Max);
    Bot[i] = ClampPressure(Bot[i], Max);
  }

  glib4::SetPen(2);
  glib4::MoveW(PistonPercent[0], Top[0]);
  for (int i = 1; i <= N; ++i) glib4::LineW(PistonPercent[i], Top[i]);

  // Bottom end: the same world window, an x axis only.
  glib4::SetPen(1);
  glib4::SetFrame(75, 12, 135, 80);
  glib4::SetWorld(0, 0, 100, Max);
  glib4::SetGrid(true);
  glib4::DrawAxis(false, "");
  glib4::SetGrid(false);

  glib4::SetPen(2);
  glib4::MoveW(PistonPercent[0], Bot[0]);
  for (int i = 1; i <= N; ++i) glib4::LineW(PistonPercent[i], Bot[i]);
  glib4::SetPen(1);

  if (!EventsUsable(Events, N)) {
    glib4::MovePage(0, 90);
    glib4::GText("Meaningless indicator diagram: Valve events are improper.");
  } else if (Events.PressuresUnknown) {
    glib4::MovePage(0, 90);
    glib4::GText("Meaningless indicator diagram: The cylinder volume reaches zero.");
  } else if (ShowText) {
    GearAndAdmissionTexts(PistonPercent, Events);
  }
  if (Wait) PlotWait();
}

}  // namespace shell
