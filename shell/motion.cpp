#include "shell/motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "graphics/geometry.h"
#include "graphics/glib4.h"
#include "platform/graphics_device.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "toolkit/mouse.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Scan codes of the keys the display knows besides the toolkit's.
constexpr char kCtrlLeft = 115, kCtrlRight = 116, kCtrlPgDn = 118, kCtrlHome = 119;
constexpr char kCtrlPgUp = static_cast<char>(132);

constexpr const char* kCursorPrompt =
    "Use arrows/LftMouse, PgUp, PgDn, Escape/RtMouse to exit. Read position below.";

// The flash of a changed step stays this long; input is polled meanwhile (keys typed then are
// discarded before the next key is read).
constexpr int kFlashMs = 500;
constexpr int kFlashSliceMs = 10;

// The state of one display, set on entry.
struct Display {
  double CrankStep = kPi / 4.0;
  double GearStep = 0.25;
  double SavedGear = 0.0;
  bool Done = false;
};

// The state of cursor mode.
struct Cursor {
  int CrossWidth = 0, CrossHeight = 0;
  void* CrossImage = nullptr;
  int X = 0, Y = 0;
  int CursorStep = 1;
};

// The status line as the picture's position leaves it: the model's words while the position
// shown is one that could not be solved, empty otherwise.
void ShowSolutionStatus(const FailureNote& Note = LastFailureOf(BoundModel())) {
  if (!Note.Text.empty() || !glib4::Glib.StatusText.empty()) glib4::ShowStatus(Note.Text);
}

// The picture of a new solution; a failed one says so and gives the model's pause.
void DrawSolution() {
  BoundModel().DrawGear();
  const FailureNote Note = LastFailureOf(BoundModel());
  ShowSolutionStatus(Note);
  if (!Note.Text.empty() && Note.PauseMs > 0) windows::PollingPause(Note.PauseMs, kFlashSliceMs);
}

void ReSolve() {
  const state::GlobalState& g = state::Global;
  BoundModel().CalcGear(g.CrankAngle, g.Gear);
  glib4::ClearScreen();
  DrawSolution();
}

void Redraw() {
  glib4::ClearScreen();
  BoundModel().DrawGear();
  ShowSolutionStatus();
}

// One text height below the gear's description, which stands on the top text row.
void ShowCrankStatus() {
  const state::GlobalState& g = state::Global;
  const std::string Status = "CrankAngle=" + plat::FormatFixed(geom::Degrees(g.CrankAngle), 3, 1) +
                             "  Gear=" + plat::FormatFixed(g.Gear, 4, 2);
  glib4::MovePage(5, 100);
  glib4::PMoveRel(0, static_cast<int16_t>(2 * glib4::TextH(Status) - 1));
  glib4::GText(Status);
}

void FlashValue(const std::string& Caption, double Value) {
  glib4::ShowStatus(Caption + plat::FormatFixed(Value, 4, 2));
  windows::PollingPause(kFlashMs, kFlashSliceMs);
  glib4::ShowStatus("");
  ShowSolutionStatus();
}

void ZoomRange(int Direction, double& Low, double& High) {
  const double c = (High - Low) / 5.0;
  if (Direction > 0) {
    Low -= c;
    High += c;
  } else {
    Low += c;
    High -= c;
  }
}

void PanRange(int Direction, double& Low, double& High) {
  const double c = (High - Low) / 5.0;
  if (Direction > 0) {
    Low -= c;
    High -= c;
  } else {
    Low += c;
    High += c;
  }
}

void ShowMotionHelp() {
  static constexpr const char* kLines[] = {
      " Escape...........Exit",
      " Arrows...........Step driver",
      " PgUp/Dn..........Change Driver Stepsize",
      " Home.............Set driver Angle to 0",
      " Ctrl+Arrows......Step Gear",
      " Ctrl+PgUp/Dn.....Change Gear Stepsize",
      " Ctrl+Home........Set Gear to 0",
      " A................Annotate",
      " C................Cursor Mode",
      " 1,2..............Zoom X",
      " 3,4..............Pan X",
      " 5,6..............Zoom Y",
      " 7,8..............Pan Y",
      " 9,0..............Zoom Valve window",
  };
  glib4::CloseGraphics();
  windows::ScopedWindow W(10, 5, 40, 13, 3);
  windows::WindTitle(W, "Help on DrawMotion");
  const std::size_t n = std::size(kLines);
  for (std::size_t i = 0; i < n; ++i) {
    // the last row without a line end, so that the window does not scroll
    if (i + 1 < n) {
      plat::WriteLn(kLines[i]);
    } else {
      plat::Write(kLines[i]);
    }
  }
  windows::WindFooter(W, "Key...");
  windows::WaitKeyOrClick();
  windows::FlushKeys();
  W.Close();
  glib4::OpenGraphics();
  BoundModel().DrawGear();
  ShowSolutionStatus();
}

// A pixel position as the world coordinates need it (the cursor is kept on the screen).
uint16_t Pixel(int V, int Max) { return static_cast<uint16_t>(std::clamp(V, 0, Max)); }

void XorCross(const Cursor& C, int X, int Y) {
  gfx::PutImage(X - C.CrossWidth / 2, Y - C.CrossHeight / 2, C.CrossImage, gfx::XorPut);
}

void ShowCursorPos(int X, int Y) {
  double wx = 0.0, wy = 0.0;
  glib4::ScreenToWorld(Pixel(X, glib4::MaxX()), Pixel(Y, glib4::MaxY()), wx, wy);
  glib4::ShowStatus("Cursor at " + plat::FormatFixed(wx, 8, 3) + plat::FormatFixed(wy, 8, 3));
}

// Keeps the cross-hair's centre on the screen wherever the mouse reports the pointer; near an
// edge the exclusive-or put of the cross-hair is clipped by the device.
void KeepCrossOnScreen(Cursor& C) {
  C.X = std::clamp(C.X, 0, static_cast<int>(glib4::MaxX()));
  C.Y = std::clamp(C.Y, 0, static_cast<int>(glib4::MaxY()));
}

void CursorMode() {
  const int maxx = glib4::MaxX(), maxy = glib4::MaxY();
  gfx::SetBkColor(7);
  Cursor C;
  C.CrossWidth = 2 * glib4::TextW("A");
  C.CrossHeight = 2 * glib4::TextH("A");

  // The cross-hair is drawn in the corner, captured, and the corner cleared again by putting
  // the capture back with exclusive-or.
  glib4::Glib.ClipOn = false;
  glib4::PLine(static_cast<int16_t>(maxx - C.CrossWidth / 2), static_cast<int16_t>(maxy),
               static_cast<int16_t>(maxx - C.CrossWidth / 2), static_cast<int16_t>(maxy - C.CrossHeight));
  glib4::PLine(static_cast<int16_t>(maxx - C.CrossWidth), static_cast<int16_t>(maxy - C.CrossHeight / 2),
               static_cast<int16_t>(maxx), static_cast<int16_t>(maxy - C.CrossHeight / 2));
  const plat::ScopedHeapMark mark;
  const std::size_t bytes = gfx::ImageSize(0, 0, C.CrossWidth, C.CrossHeight);
  C.CrossImage = bytes <= plat::HeapMaxAvail() ? plat::HeapTake(bytes) : nullptr;
  if (C.CrossImage == nullptr) {
    // no room for the cross-hair: the corner is left as drawn and cursor mode is not entered
    glib4::Glib.ClipOn = true;
    gfx::SetBkColor(15);
    return;
  }
  gfx::GetImage(maxx - C.CrossWidth, maxy - C.CrossHeight, maxx, maxy, C.CrossImage);
  gfx::PutImage(maxx - C.CrossWidth, maxy - C.CrossHeight, C.CrossImage, gfx::XorPut);
  glib4::Glib.ClipOn = true;

  glib4::MovePage(1, 93);
  glib4::GText(kCursorPrompt);
  if (mouse::MousePresent()) mouse::MouseSetYRange(0, maxy);

  C.X = maxx / 2;
  C.Y = maxy / 2;
  C.CursorStep = maxx / 64;
  // a step is bound only by the picture's width: one step can then still cross all of it
  const int MaxStep = maxx + 1;
  bool Done = false;
  while (!Done) {
    XorCross(C, C.X, C.Y);
    ShowCursorPos(C.X, C.Y);
    auto [IsKey, Ext, Ch, mx, my] = windows::GetKeyOrMouse();
    XorCross(C, C.X, C.Y);
    if (!IsKey) {
      int buttons = 0;
      mouse::MouseState(buttons, mx, my);
      C.X = mx;
      C.Y = my;
      KeepCrossOnScreen(C);
      Done = Ch == 2;
    } else if (Ext) {
      switch (Ch) {
        case windows::kLeft:
          C.X = std::max(C.X - C.CursorStep, C.CrossWidth);
          break;
        case windows::kRight:
          C.X = std::min(C.X + C.CursorStep, maxx - C.CrossWidth);
          break;
        case windows::kUp:
          C.Y = std::max(C.Y - C.CursorStep, C.CrossHeight);
          break;
        case windows::kDown:
          C.Y = std::min(C.Y + C.CursorStep, maxy - C.CrossHeight);
          break;
        case windows::kPgUp:
          C.CursorStep = std::min(2 * C.CursorStep, MaxStep);
          break;
        case windows::kPgDn:
          C.CursorStep = std::max(C.CursorStep / 2, 1);
          break;
        default:
          break;
      }
    } else {
      Done = Ch == windows::kEscape;
    }
  }
  XorCross(C, C.X, C.Y);
  glib4::ShowStatus("");
  ShowSolutionStatus();
  windows::FlushKeys();

  const int colour = gfx::GetColor();
  gfx::SetColor(0);
  glib4::MovePage(1, 93);
  glib4::GText(kCursorPrompt);
  gfx::SetColor(colour);

  gfx::SetBkColor(15);
}

// Keeps the crank angle in 0..2 pi: an angle just past a whole turn comes back by one turn
// (2 pi itself stays); an angle further out (typed on a sheet) is brought back by whole turns.
void WrapCrankAngle(double& A) {
  if (A > kTwoPi) A -= kTwoPi;
  if (A < 0.0) A += kTwoPi;
  if (std::isfinite(A) && (A < 0.0 || A > kTwoPi)) {
    A = std::fmod(A, kTwoPi);
    if (A < 0.0) A += kTwoPi;
  }
}

void ExtendedKey(Display& D, char Ch) {
  state::GlobalState& g = state::Global;
  switch (Ch) {
    case windows::kUp:
      D.Done = true;
      break;
    case windows::kPgUp:
      D.CrankStep = std::min(2.0 * D.CrankStep, kPi / 2.0);
      FlashValue("Angular Step (Degrees) ", geom::Degrees(D.CrankStep));
      break;
    case windows::kPgDn:
      D.CrankStep = std::max(D.CrankStep / 2.0, 0.01);
      FlashValue("Angular Step (Degrees) ", geom::Degrees(D.CrankStep));
      break;
    case kCtrlPgUp:
      D.GearStep = std::min(D.GearStep + 0.1, 0.5);
      FlashValue("Gear step ", D.GearStep);
      break;
    case kCtrlPgDn:
      D.GearStep = std::max(D.GearStep - 0.1, 0.1);
      FlashValue("Gear step ", D.GearStep);
      break;
    case windows::kLeft:
      g.CrankAngle -= D.CrankStep;
      ReSolve();
      break;
    case windows::kRight:
      g.CrankAngle += D.CrankStep;
      ReSolve();
      break;
    case windows::kHome:
      g.CrankAngle = 0.0;
      ReSolve();
      break;
    case kCtrlLeft:
      g.Gear = std::max(g.Gear - D.GearStep, -1.0);
      ReSolve();
      break;
    case kCtrlRight:
      g.Gear = std::min(g.Gear + D.GearStep, 1.0);
      ReSolve();
      break;
    case kCtrlHome:
      g.Gear = 0.0;
      ReSolve();
      break;
    default:
      ShowMotionHelp();
      break;
  }
}

void PlainKey(Display& D, char Key) {
  state::GlobalState& g = state::Global;
  switch (plat::UpCase(Key)) {
    case 'A':
      BoundModel().AnnotateGear();
      break;
    case 'C':
      CursorMode();
      break;
    case '1':
      ZoomRange(+1, g.GraphXMin, g.GraphXMax);
      Redraw();
      break;
    case '2':
      ZoomRange(-1, g.GraphXMin, g.GraphXMax);
      Redraw();
      break;
    case '3':
      PanRange(+1, g.GraphXMin, g.GraphXMax);
      Redraw();
      break;
    case '4':
      PanRange(-1, g.GraphXMin, g.GraphXMax);
      Redraw();
      break;
    case '5':
      ZoomRange(+1, g.GraphYMin, g.GraphYMax);
      Redraw();
      break;
    case '6':
      ZoomRange(-1, g.GraphYMin, g.GraphYMax);
      Redraw();
      break;
    case '7':
      PanRange(+1, g.GraphYMin, g.GraphYMax);
      Redraw();
      break;
    case '8':
      PanRange(-1, g.GraphYMin, g.GraphYMax);
      Redraw();
      break;
    case '9':
      g.GraphXValve *= 1.5;
      Redraw();
      break;
    case '0':
      g.GraphXValve /= 1.5;
      Redraw();
      break;
    case windows::kEscape:
      D.Done = true;
      break;
    default:
      ShowMotionHelp();
      break;
  }
}

}  // namespace

void DrawMotion() {
  state::GlobalState& g = state::Global;
  windows::ScopedWindow W(3, 3, 35, 0, 1);
  plat::Write("Press [Space] for help");

  // The picture opens first: a failure of the first solution is told on it, like any other.
  glib4::OpenGraphics();
  BoundModel().CalcGear(g.CrankAngle, g.Gear);
  DrawSolution();

  Display D;
  D.SavedGear = g.Gear;
  while (!D.Done) {
    windows::FlushKeys();
    auto [IsKey, Ext, Ch, mx, my] = windows::GetKeyOrMouse();
    if (!IsKey) {
      // the left button alone steps the crank forward, any other button back
      Ext = true;
      Ch = Ch == 1 ? windows::kRight : windows::kLeft;
    }
    if (Ext) {
      ExtendedKey(D, Ch);
    } else {
      PlainKey(D, Ch);
    }
    WrapCrankAngle(g.CrankAngle);
    ShowCrankStatus();
  }

  g.Gear = D.SavedGear;
  windows::FlushKeys();
  glib4::CloseGraphics();
}

}  // namespace shell
