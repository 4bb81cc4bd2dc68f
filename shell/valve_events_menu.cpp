#include "shell/valve_events_menu.h"

#include <algorithm>
#include <cmath>

#include "graphics/glib4.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "shell/family.h"
#include "shell/listings.h"
#include "shell/motion.h"
#include "toolkit/menu.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

ValveEventsState ValveEvents;

namespace {

const char* const kValveEventsItems = " ^Single | ^Family | ^Quit ";
const char* const kSingleGearItems = " ^Ind Diag | V^Motion | V^Gear | List^1 | List^2 | ^Quit ";

// The events may be used as indices and their figures shown.
bool EventsUsable(const EventRecord& E, int N) { return !E.Improper && EventsInRange(E, N); }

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

int StepsInRange(int N) { return std::clamp(N, 0, kMaxSteps); }

std::string EstimateText(int SolutionSteps, double SolutionTime) {
  return "      Estimated time " +
         plat::FormatFixed(static_cast<double>(SolutionSteps) * SolutionTime, 5, 1) + " Sec";
}

int CalcGearRevolution(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps,
                       StepArray& TopPressure, StepArray& BotPressure, EventRecord& Events) {
  const GearModel& Model = BoundModel();
  state::GlobalState& G = state::Global;
  Model.CalcRevolution(CrankAngles, PistonPercent, ValveDisps, G.SolutionSteps, Events);
  // A model that reports its last solution failed but counted no failed step still has a
  // failed sweep.
  if (Events.FailedSteps == 0 && Model.LastSolutionFailed()) Events.FailedSteps = 1;
  CalcValveEvents(PistonPercent, ValveDisps, TopPressure, BotPressure, Events, G.SolutionSteps,
                  ValveEvents.EventsImproper);
  return StepsInRange(G.SolutionSteps);
}

bool EndsPlotWait(bool IsKey, char Ch) {
  if (!IsKey) return true;  // a click counts as a space
  const unsigned char c = static_cast<unsigned char>(Ch);
  return Ch == windows::kReturn || Ch == windows::kEscape || (c >= ' ' && c <= '~');
}

void PlotWait() {
  bool IsKey = true, Ext = false;
  char Ch = 0;
  int X = 0, Y = 0;
  do {
    windows::GetKeyOrMouse(IsKey, Ext, Ch, X, Y);
  } while (!EndsPlotWait(IsKey, Ch));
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
  } else if (ShowText) {
    GearAndAdmissionTexts(PistonPercent, Events);
  }
  if (Wait) PlotWait();
}

void SingleGearEvents() {
  StepArray CrankAngles{}, PistonPercent{}, ValveDisps{}, TopPressure{}, BotPressure{};
  EventRecord Events;

  // The estimate two rows below the valve events menu bar; the revolution writes its progress
  // into the six blanks at the start of the row.
  windows::ScopedWindow Estimate(5, windows::AbsWhereY() + 2, 35, 0, 5);
  windows::WindTitle(Estimate, "Calculating..");
  plat::Write(EstimateText(state::Global.SolutionSteps, state::Global.SolutionTime));
  const int N =
      CalcGearRevolution(CrankAngles, PistonPercent, ValveDisps, TopPressure, BotPressure, Events);
  Estimate.Close();

  windows::ScopedWindow MenuWin(5, 7, 70, 0, 5);
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kSingleGearItems);
  for (;;) {
    menu::DrawMenuBar(Menu);
    const char Ch = plat::UpCase(menu::RunMenu(Menu));
    if (Ch == 'Q' || Ch == windows::kEscape) break;
    // Keeps the text screen for the return from a picture.
    windows::ScopedWindow Keep(3, 3, 35, 0, 1);
    switch (Ch) {
      case 'I':
        glib4::OpenGraphics();
        PlotIndicatorDiagram(PistonPercent, TopPressure, BotPressure, Events, N, true, true);
        glib4::CloseGraphics();
        Menu.Selected = 2;
        break;
      case 'M':
        PlotValvePosition(PistonPercent, ValveDisps, Events, N);
        Menu.Selected = 1;
        break;
      case 'G':
        DrawMotion();
        break;
      case '1':
        SummaryEventListing(Events, CrankAngles, PistonPercent, ValveDisps, N);
        break;
      case '2':
        DetailedListing(Events, CrankAngles, PistonPercent, ValveDisps, N);
        break;
      default:
        break;
    }
  }
}

void ValveEventsMenu() {
  ValveEvents.EventsImproper = false;
  windows::ScopedWindow W(3, 5, 40, 0, 5);
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kValveEventsItems);
  for (;;) {
    menu::DrawMenuBar(Menu);
    const char Ch = plat::UpCase(menu::RunMenu(Menu));
    if (Ch == 'Q' || Ch == windows::kEscape) break;
    if (Ch == 'S') SingleGearEvents();
    if (Ch == 'F') GearFamily();
  }
}

}  // namespace shell
