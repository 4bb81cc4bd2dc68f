// The headless backend: input from a script (VALVEGEAR_SCRIPT), a virtual clock, screens
// dumped to files (VALVEGEAR_DUMP_DIR). See DESIGN.md, "Running a program headless".
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace backend {
// Script text given directly (tests) or read from the file named by VALVEGEAR_SCRIPT.
std::unique_ptr<plat::Backend> MakeHeadless(const std::string& script_text, const std::string& dump_dir);
std::unique_ptr<plat::Backend> MakeHeadlessFromEnvironment();
// Tests: install a headless backend with this script in the current process.
void InstallHeadlessForTest(const std::string& script_text, const std::string& dump_dir = ".");
// The virtual clock of the installed headless backend in milliseconds (-1 when none is).
long long HeadlessClockMs();
}  // namespace backend
