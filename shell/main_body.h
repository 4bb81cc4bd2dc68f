// The main body of every simulator: module start-ups, the exit handler, the main window with
// the start-up report and the speed test, and the main menu until Q ends the program.
//
// The eleven programs share this code and differ only in the gear model they bind, which
// carries the facts of its program (shell::ProgramFacts).
#pragma once

#include <cstdint>

#include "shell/gearmodel.h"

namespace shell {

inline constexpr double kMainVersion = 1.3;
inline constexpr std::int32_t kRelease = 80394;

// Binds Model, then the module start-ups in dependency order, the gear model's
// InitGearModel last.
void StartModules(const GearModel& Model);

// The program's main body with the bound model and its program's facts: never returns; the
// program ends with exit code 0.
[[noreturn]] void ShellMain();

// The exit handler: leaves graphics mode (text mode selected again), then the handlers that
// were installed before it run.
void ShellExitProc();

// Seconds per CalcGear call, measured for just over one second of the time of day; at least
// one call is always made.
double SpeedTest();

// The time of day the speed test reads. Tests put a clock of their own; nullptr puts the
// platform's clock back.
using TimeOfDayFn = void (*)(int& Hour, int& Minute, int& Second, int& Hundredths);
void SetTimeOfDay(TimeOfDayFn Clock);

// The window "How to drive the menus"; waits for a key or a click.
void ShowMenuHowTo();

// The four rows of the start-up report, written at the cursor (the speed test included).
void WriteStartupReport();

}  // namespace shell
