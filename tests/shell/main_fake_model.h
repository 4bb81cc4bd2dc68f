// A small gear model for the tests of the main body, the motion display and the edit menu: it
// records what the shell asks of it, draws a crank and a rod in the mechanism's world window,
// and can make each solution take a set time on a clock of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/glib4.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "shell/gearmodel.h"
#include "shell/main_body.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"

namespace program_fake {

struct Calls {
  std::vector<double> Angles, Gears;  // the arguments of every CalcGear
  int Draws = 0, Annotates = 0, Setups = 0, Movies = 0, Transfers = 0;
  int Mains = 0, Geometries = 0, Others = 0;
  // The test clock in hundredths of a second since midnight, and what each CalcGear adds.
  long long ClockHundredths = 0;
  long long SolutionHundredths = 0;
  // Called by AnnotateGear (key A of the motion display), with the picture as it stands.
  std::function<void()> OnAnnotate;
  // Which solutions fail (by crank angle), what the model says of a failure, and whether the
  // last solution failed.
  std::function<bool(double)> FailsAt;
  shell::FailureNote Failure;
  bool LastFailed = false;
  // Draws the model's description on the top text row, as the gear models do.
  std::string Description;
};
inline Calls Log;

inline void TestClock(int& H, int& M, int& S, int& C) {
  const long long t = Log.ClockHundredths % (86400LL * 100);
  H = static_cast<int>(t / 360000);
  M = static_cast<int>(t / 6000 % 60);
  S = static_cast<int>(t / 100 % 60);
  C = static_cast<int>(t % 100);
}

inline void Init() {}
inline void Setup() { ++Log.Setups; }
inline void Calc(double A, double G) {
  Log.Angles.push_back(A);
  Log.Gears.push_back(G);
  Log.ClockHundredths += Log.SolutionHundredths;
  Log.LastFailed = Log.FailsAt && Log.FailsAt(A);
}
// A crank of radius 1 about the origin and a rod to a crosshead on the x axis, drawn in the
// working graph range.
inline void Draw() {
  ++Log.Draws;
  const state::GlobalState& g = state::Global;
  glib4::SetFrame(0, 0, 140, 90);
  glib4::SetWorld(g.GraphXMin, g.GraphYMin, g.GraphXMax, g.GraphYMax);
  const double a = Log.Angles.empty() ? 0.0 : Log.Angles.back();
  const double cx = std::cos(a), cy = std::sin(a);
  glib4::CircleW(0, 0, 1);
  glib4::MoveW(0, 0);
  glib4::LineW(cx, cy);
  glib4::LineW(cx + std::sqrt(16.0 - cy * cy), 0);
  if (!Log.Description.empty()) {
    glib4::MovePage(15, 100);
    glib4::PMoveRel(0, static_cast<int16_t>(glib4::TextH(Log.Description) - 1));
    glib4::GText(Log.Description);
  }
}
inline void Annotate() {
  ++Log.Annotates;
  if (Log.OnAnnotate) Log.OnAnnotate();
}
inline void Movie() { ++Log.Movies; }
inline void Revolution(shell::StepArray& CA, shell::StepArray& PP, shell::StepArray& VD,
                       std::int16_t& Count, shell::EventRecord& E) {
  const int n = state::Global.SolutionSteps;
  for (int i = 0; i <= n; ++i) {
    const double a = 2.0 * M_PI * i / n;
    CA[i] = a;
    PP[i] = 50.0 - 50.0 * std::cos(a);
    VD[i] = std::sin(a + 0.4);
  }
  Count = static_cast<std::int16_t>(n);
  E.PortSpacing = 1.0;
  E.PortWidth = 0.3;
  E.BobbinSpacing = 0.8;
  E.BobbinWidth = 0.6;
  E.MaxPlotPressure = 200;
  E.SteamChestPressure = 180;
  E.Gamma = 1.3;
  E.Clearance = 8;
  E.ExhaustPressure = 15;
  E.InsideAdm = 1;
  E.FailedSteps = 0;
}
inline void EditMain() { ++Log.Mains; }
inline void EditGeometry() { ++Log.Geometries; }
inline void EditOther() { ++Log.Others; }
inline void Transfer() { ++Log.Transfers; }
inline bool Failed() { return Log.LastFailed; }
inline shell::FailureNote LastFailure() { return Log.Failure; }

inline const shell::GearModel& Model() {
  static const shell::ProgramFacts Facts{.Name = "fake",
                                         .Title = "Fake Valve Gear Model [Fake]",
                                         .DataExt = ".lo0",
                                         .SubVersion = 1.5,
                                         .Manual = "zz9none.txt"};
  static const shell::GearModel M{&Facts,   Init,     Setup,        Calc,      Draw,
                                  Annotate, Movie,    Revolution,   EditMain,  EditGeometry,
                                  EditOther, Transfer, Failed,   LastFailure};
  return M;
}

inline std::string DumpDir() {
  static const std::string dir = ::testing::TempDir() + "vg_program_fake_" + std::to_string(::getpid());
  return dir;
}

// A program's start on a headless backend reading `script` (without a mouse driver when it
// begins with "mouse none"), with the fake model bound and a plain working range.
inline void Start(const std::string& script) {
  testsupport::StartHeadlessText(script, DumpDir());
  Log = Calls{};
  shell::BindModel(Model());
  state::GlobalState& g = state::Global;
  g = state::GlobalState{};
  g.Gear = 1.0;
  g.CrankAngle = 0.0;
  g.SolutionSteps = 60;
  g.GraphXMin = -2;
  g.GraphXMax = 8;
  g.GraphYMin = -3;
  g.GraphYMax = 3;
  g.GraphXValve = 1;
}

// Script lines each given time to be taken on its own (menus and the motion display discard
// keys typed ahead of them).
inline std::string Spaced(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "wait 20\n" + l + "\n";
  return s;
}

inline std::string ReadDump(const std::string& name) {
  std::string path = DumpDir() + "/" + name + ".txt";
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "";
  std::string s;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

// The rows of a text dump (UTF-8), without their line ends.
inline std::vector<std::string> DumpRows(const std::string& name) {
  std::vector<std::string> rows;
  std::string text = ReadDump(name), row;
  for (char c : text) {
    if (c == '\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += c;
    }
  }
  return rows;
}

inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(plat::VideoMemory()[(row - 1) * 160 + (c - 1) * 2]);
  return s;
}

}  // namespace program_fake
