// A headless machine with the shell's valve events bound to a small stand-in gear model: a
// single eccentric with a lap-and-lead component and a gear-scaled travel component (the
// valve motion of a radial gear), a connecting rod four strokes long, inside admission.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/glib4.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "shell/plots.h"
#include "shell/sweep.h"
#include "shell/valve_events_menu.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"

namespace vetest {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct FakeState {
  double Angle = 0;
  bool LastFailed = false;
  double ShortTravelBelow = -1;  // |Gear| below this: the valve travel cannot open a port
  double FailBelow = -1;         // |Gear| below this: every solution fails
  int Setups = 0;
  int Revolutions = 0;
  std::vector<double> GearsSetUp;   // Gear at each SetupGear
  std::vector<std::string> Row6, Row7;  // screen rows 6 and 7 when a sweep began
};
inline FakeState Fake;

inline constexpr double kLapAndLead = 0.6;  // valve displacement at crank angle 0
inline constexpr double kTravel = 2.0;      // travel component at full gear
inline constexpr double kCrank = 0.5, kRod = 4.0;

inline double FakeValve(double a, double g) {
  double v = -kLapAndLead * std::cos(a) - g * kTravel * std::sin(a);
  if (std::fabs(g) < Fake.ShortTravelBelow) v *= 0.5;
  return v;
}
inline double FakePiston(double a) {
  const double s = kCrank * std::sin(a);
  const double x = kCrank * (1 - std::cos(a)) + kRod - std::sqrt(kRod * kRod - s * s);
  return x / (2 * kCrank) * 100.0;
}

inline std::string ScreenRow(int row) {
  std::string s;
  const uint8_t* vm = plat::VideoMemory();
  for (int c = 1; c <= plat::kTextCols; ++c) s += static_cast<char>(vm[(row - 1) * 160 + (c - 1) * 2]);
  return s;
}

inline void FakeNothing() {}
inline void FakeSetup() {
  ++Fake.Setups;
  Fake.GearsSetUp.push_back(state::Global.Gear);
}
inline void FakeCalcGear(double a, double g) {
  Fake.Angle = a;
  Fake.LastFailed = std::fabs(g) < Fake.FailBelow;
}
inline bool FakeFailed() { return Fake.LastFailed; }

inline void FakeRevolution(shell::StepArray& CA, shell::StepArray& PP, shell::StepArray& VD,
                           std::int16_t& Count, shell::EventRecord& E) {
  ++Fake.Revolutions;
  Fake.Row6.push_back(ScreenRow(6));
  Fake.Row7.push_back(ScreenRow(7));
  const int N = std::clamp<int>(Count, 1, shell::kMaxSteps);
  const double g = state::Global.Gear;
  int failed = 0;
  for (int i = 0; i <= N; ++i) {
    const double a = kTwoPi * i / N;
    FakeCalcGear(a, g);
    failed += Fake.LastFailed;
    const int j = g >= 0 ? i : N - i;
    CA[j] = a;
    PP[j] = FakePiston(a);
    VD[j] = FakeValve(a, g);
    plat::GotoXY(1, 1);
    plat::Write(plat::FormatFixed(100.0 * i / N, 4, 0) + "%");
  }
  Count = static_cast<std::int16_t>(N);
  E.PortSpacing = 3.0;
  E.PortWidth = 0.5;
  E.BobbinSpacing = 2.0;  // steam lap 0.5
  E.BobbinWidth = 1.1;    // exhaust edge at +-0.1
  E.MaxPlotPressure = 250;
  E.SteamChestPressure = 200;
  E.Gamma = 1.3;
  E.Clearance = 8;
  E.ExhaustPressure = 18;
  E.InsideAdm = 1;
  E.FailedSteps = static_cast<std::int16_t>(failed);
}

inline const shell::GearModel& FakeModel() {
  static const shell::ProgramFacts Facts{.Name = "eccentric stand-in"};
  static const shell::GearModel M = [] {
    shell::GearModel m;
    m.Program = &Facts;
    m.InitGearModel = m.DrawGear = m.AnnotateGear = m.RunMovie = FakeNothing;
    m.EditMain = m.EditGeometry = m.EditOther = m.TransferData = FakeNothing;
    m.SetupGear = FakeSetup;
    m.CalcGear = FakeCalcGear;
    m.CalcRevolution = FakeRevolution;
    m.LastSolutionFailed = FakeFailed;
    return m;
  }();
  return M;
}

inline std::string DumpDir() {
  static const std::string dir =
      ::testing::TempDir() + "vg_shell_valve_events_" + std::to_string(::getpid());
  return dir;
}

// Starts the machine reading `script` (no mouse driver unless asked) with the stand-in bound,
// Gear 0.4, 60 steps and 0.1 s per solution.
inline void StartShell(const std::string& script, bool with_mouse = false) {
  std::filesystem::create_directories(DumpDir());
  testsupport::StartHeadlessText((with_mouse ? "" : "mouse none\n") + script, DumpDir());
  state::GlobalStateInit();
  glib4::Glib = glib4::Glib4State{};
  gfx::RegisterDriver();
  Fake = FakeState{};
  shell::BindModel(FakeModel());
  shell::ValveEvents = shell::ValveEventsState{};
  state::Global.Gear = 0.4;
  state::Global.CrankAngle = 0;
  state::Global.SolutionSteps = 60;
  state::Global.SolutionTime = 0.1;
}

// Script steps 100 ms of virtual time apart, so that each dump shows the screen the program
// waits on after the step before it.
inline std::string Steps(std::initializer_list<std::string> steps) {
  std::string s = "wait 100\n";
  for (const std::string& step : steps) s += step + "\nwait 100\n";
  return s;
}

inline std::string DumpPath(const std::string& name, const char* ext = ".txt") {
  return DumpDir() + "/" + name + ext;
}
inline void RemoveDumps(const std::string& name) {
  std::filesystem::remove(DumpPath(name));
  std::filesystem::remove(DumpPath(name, ".png"));
}
inline std::vector<std::string> DumpRows(const std::string& name) {
  std::vector<std::string> rows;
  std::ifstream in(DumpPath(name));
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}
// The text of a dumped row between the first pair of frame bars (the inner area of the first
// window on that row), or "" when the row has none.
inline std::string Inner(const std::vector<std::string>& rows, int row) {
  if (row < 1 || row > static_cast<int>(rows.size())) return "";
  const std::string bar = "\u2551";
  const std::string& r = rows[static_cast<std::size_t>(row - 1)];
  const std::size_t a = r.find(bar);
  if (a == std::string::npos) return "";
  const std::size_t b = r.find(bar, a + bar.size());
  if (b == std::string::npos) return "";
  return r.substr(a + bar.size(), b - a - bar.size());
}
inline std::string RTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Pixels of colour Colour (any colour but 0 when -1) in a pixel rectangle of the active page.
inline int CountPixels(int x1, int y1, int x2, int y2, int Colour = -1) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const int c = gfx::GetPixel(x, y);
      n += Colour < 0 ? c != 0 : c == Colour;
    }
  return n;
}
// The pixel rectangle of a page-unit rectangle.
inline void PageRect(double x1, double y1, double x2, double y2, int& px1, int& py1, int& px2,
                     int& py2) {
  uint16_t ax = 0, ay = 0, bx = 0, by = 0;
  glib4::PageToScreen(x1, y1, ax, ay);
  glib4::PageToScreen(x2, y2, bx, by);
  px1 = std::min(ax, bx);
  px2 = std::max(ax, bx);
  py1 = std::min(ay, by);
  py2 = std::max(ay, by);
}
inline int CountInPage(double x1, double y1, double x2, double y2, int Colour = -1) {
  int a, b, c, d;
  PageRect(x1, y1, x2, y2, a, b, c, d);
  return CountPixels(a, b, c, d, Colour);
}

}  // namespace vetest
