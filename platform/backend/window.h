// The window backend.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace backend {
// nullptr (and the reason in `error`) when it cannot serve. The window's title is `title`, or
// the program's file name without one.
std::unique_ptr<plat::Backend> MakeWindow(std::string& error, const char* title = nullptr);
// Only these of SDL's video drivers show a window a person can see (x11, wayland).
bool IsRealVideoDriver(const char* name);
}  // namespace backend
