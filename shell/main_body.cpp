/*
 * Starts the toolkit and the gear model, then runs the main menu until Quit halts the program.
 * StartModules has to come before ShellMain, which works on the model bound there. The menu loop
 * hands each key to a model operation or a shell display, and these share state::Global for gear,
 * crank angle and file state. The module's own state sits in M, including the clock that SpeedTest
 * reads.
 */
#include "shell/main_body.h"

#include <string>

#include "graphics/geometry.h"
#include "graphics/glib4.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "shell/edit_menu.h"
#include "shell/motion.h"
#include "shell/valve_events_menu.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/start.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

constexpr const char* kMainMenuItems =
    " ^Edit | ^Valve events | ^Draw motion | ^Movie | ^Transfer | ^Info | ^Quit ";
// Positions in kMainMenuItems counted from 1, so they must follow any change in the order of that
// string.
constexpr int kItemEdit = 1, kItemValveEvents = 2, kItemTransfer = 5;

// A call of CalcGear may be so quick that the clock never seems to move (a stopped clock,
// say): the speed test gives up after this many calls.
constexpr long kSpeedTestMaxCalls = 200'000'000L;

// The module state of the main body, all in one place.
struct MainBody {
  menu::MenuRec MainMenu;
  std::uint8_t SavedTextAttr = 0x07;
  bool MouseFound = false;
  int MouseButtons = 0;
  bool Quit = false;
  TimeOfDayFn Clock = nullptr;
  // Keeps a second run of ShellMain from adding the exit handler again.
  bool ExitProcInstalled = false;
};
MainBody M;

// For example, 01:02:03.50 gives 3600 + 120 + 3 + 0.5 = 3723.5.
double SecondsSinceMidnight() {
  int h = 0, m = 0, s = 0, c = 0;
  if (M.Clock != nullptr) {
    M.Clock(h, m, s, c);
  } else {
    plat::GetTime(h, m, s, c);
  }
  return h * 3600.0 + m * 60.0 + s + c / 100.0;
}

// The run time finds the coprocessor: every machine these programs run on has a
// floating-point unit.
bool CoprocessorFound() { return true; }

}  // namespace

void SetTimeOfDay(TimeOfDayFn Clock) { M.Clock = Clock; }

void StartModules(const GearModel& Model) {
  BindModel(Model);
  state::GlobalStateInit();
  glib4::GLIB4Init();
  toolkit::StartTextModules();
  geom::GeometryInit();
  // Comes last because it sets values in GlobalState and runs SetupGear, which may open a window
  // and so needs the text modules started.
  Model.InitGearModel();
}

void ShellExitProc() { glib4::CloseGraphics(); }

// One call is too short for a clock that counts hundredths, so calls are repeated and the time
// divided by their number: 50000 calls in 1.01 s give 0.0000202 s.
double SpeedTest() {
  const GearModel& Model = BoundModel();
  const double t0 = SecondsSinceMidnight();
  long n = 0;
  double dt = 0.0;
  do {
    ++n;
    Model.CalcGear(state::Global.CrankAngle, state::Global.Gear);
    const double t = SecondsSinceMidnight();
    dt = t - t0;
    // Midnight passed during the test: from 86399.5 to 0.6 the difference is -86398.9, which
    // becomes 1.1 s and ends the loop.
    if (t < t0) dt += 86400.0;
  } while (!(dt > 1.0) && n < kSpeedTestMaxCalls);
  // The loop body runs before its test, so n is at least 1; a stopped clock gives 0.
  return dt / static_cast<double>(n);
}

void ShowMenuHowTo() {
  windows::ScopedWindow W(5, 5, 65, 6, 8);
  windows::WindTitle(W, "How to drive the menus");
  windows::WindFooter(W, "Hit any key to proceed...");
  plat::WriteLn("");
  plat::WriteLn("SELECT  item with ACROSS arrows  <- ->      (or Spacebar).");
  plat::WriteLn("");
  plat::WriteLn("EXECUTE item with DOWN arrow (or return or key character).");
  plat::WriteLn("");
  plat::WriteLn("QUIT    menu with UP arrow or Q or Escape or RtMouse    ).");
  windows::CursorOff();
  windows::WaitKeyOrClick();
  windows::CursorOn();
}

void WriteStartupReport() {
  plat::Write("MainVersion " + plat::FormatFixed(kMainVersion, 4, 2) + " SubVersion " +
              plat::FormatFixed(Program().SubVersion, 4, 2) + "  Release " +
              plat::FormatFixed(static_cast<double>(kRelease), 6, 0));
  plat::WriteLn();
  plat::Write(" 80X87 coprocessor used if present: ");
  plat::Write(CoprocessorFound() ? " 8087 found" : " 8087 not found");
  plat::WriteLn();
  mouse::MouseReset(M.MouseFound, M.MouseButtons);
  if (M.MouseFound) {
    plat::Write(plat::FormatFixed(M.MouseButtons, 2, 0) + " button mouse found.");
  } else {
    plat::Write(" Mouse not found");
  }
  plat::WriteLn();
  plat::Write(" Speed Testing...");
  state::Global.SolutionTime = SpeedTest();
  // Back to the first column, so that the longer result line covers the speed test message.
  plat::GotoXY(1, plat::WhereY());
  plat::Write(" Approx Solution Time = " + plat::FormatFixed(state::Global.SolutionTime, 5, 3) +
              " Sec");
}

void ShellMain() {
  const GearModel& Model = BoundModel();
  const ProgramFacts& Facts = Program();
  state::GlobalState& g = state::Global;

  // Taken before the colours change, because the attribute is put back just before Halt.
  M.SavedTextAttr = plat::TextAttr();
  if (!M.ExitProcInstalled) {
    // The chain runs the handlers last-installed first: the ones before this one run after it.
    plat::AddExitHandler(ShellExitProc);
    M.ExitProcInstalled = true;
  }
  g.DataExt = Facts.DataExt;
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  plat::TextBackground(0);
  plat::ClrScr();

  windows::ScopedWindow MainWin(2, 2, 76, 21, 4);
  windows::WindTitle(MainWin, "Main menu");
  windows::WindFooter(MainWin, Facts.Title);
  plat::GotoXY(2, 17);
  WriteStartupReport();

  menu::MakeMenu(M.MainMenu, kMainMenuItems);
  M.Quit = false;
  M.MainMenu.Selected = kItemTransfer;

  while (!M.Quit) {
    menu::DrawMenuBar(M.MainMenu);
    const char Ch = plat::UpCase(menu::RunMenu(M.MainMenu));
    switch (Ch) {
      case 'V':
        ValveEventsMenu();
        M.MainMenu.Selected = kItemEdit;
        break;
      case 'T':
        Model.TransferData();
        // The transfer may have brought in other dimensions; without this the next picture would
        // use values derived from the old ones.
        Model.SetupGear();
        break;
      case 'D':
        DrawMotion();
        break;
      case 'M':
        Model.RunMovie();
        break;
      case 'I':
        ShowUserManual();
        break;
      case 'E':
        EditMenu();
        Model.SetupGear();
        // Set after every visit to the edit menu, whether or not a value was changed.
        g.DataSaved = false;
        M.MainMenu.Selected = kItemValveEvents;
        break;
      case 'Q':
        M.Quit = true;
        break;
      default:
        ShowMenuHowTo();
        break;
    }
  }

  MainWin.Close();  // before Halt, which does not return
  plat::SetTextAttr(M.SavedTextAttr);
  // Ending through Halt runs the exit handlers, and with them ShellExitProc.
  plat::Halt(0);
}

}  // namespace shell
