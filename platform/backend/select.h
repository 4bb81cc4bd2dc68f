// Choosing the backend a program runs on, from the environment:
//   VALVEGEAR_DISPLAY = window | terminal | headless; unset: window when a display is
//   reachable, else terminal when standard input and output are a terminal, else an error.
// Programs call StartFromEnvironment() first thing in main; on failure it writes a one-line
// error to standard error and ends the process with status 1. The title is the window's
// (the program's file name when there is none).
#pragma once

namespace backend {
void StartFromEnvironment(const char* title = nullptr);
}
