/*
 * Runs two nested menus that lead from one computed revolution to its plots and listings. The
 * outer menu starts the single gear or the gear family from inside its callback, so its own window
 * stays open beneath them. The single gear fills its arrays and event record once, before its menu
 * opens; the plots and listings chosen there read those same locals by reference, while the motion
 * display takes none of them.
 */
#include "shell/valve_events_menu.h"

#include "graphics/glib4.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/family.h"
#include "shell/listings.h"
#include "shell/motion.h"
#include "shell/plots.h"
#include "shell/sweep.h"
#include "toolkit/menu.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

const char* const kValveEventsItems = " ^Single | ^Family | ^Quit ";
// The character after the caret is what the menu callback receives: V^Motion arrives as 'M' and
// List^1 as '1', so moving a caret means changing the matching case below.
const char* const kSingleGearItems = " ^Ind Diag | V^Motion | V^Gear | List^1 | List^2 | ^Quit ";

}  // namespace

std::string EstimateText(int SolutionSteps, double SolutionTime) {
  return "      Estimated time " +
         plat::FormatFixed(static_cast<double>(SolutionSteps) * SolutionTime, 5, 1) + " Sec";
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
  // Closed here and not left to the end of the function, so that the estimate is gone before the
  // menu window opens.
  Estimate.Close();

  windows::ScopedWindow MenuWin(5, 7, 70, 0, 5);
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kSingleGearItems);
  menu::MenuLoop(Menu, [&](char Ch) {
    // Keeps the text screen for the return from a picture.
    windows::ScopedWindow Keep(3, 3, 35, 0, 1);
    switch (Ch) {
      case 'I':
        // Only this picture needs the graphics mode opened and closed around it; the valve
        // position plot below does both itself.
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
  });
}

void ValveEventsMenu() {
  ValveEvents.EventsImproper = false;
  windows::ScopedWindow W(3, 5, 40, 0, 5);
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kValveEventsItems);
  menu::MenuLoop(Menu, [](char Ch) {
    if (Ch == 'S') SingleGearEvents();
    if (Ch == 'F') GearFamily();
  });
}

}  // namespace shell
