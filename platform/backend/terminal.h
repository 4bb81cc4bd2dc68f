// The terminal backend.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace backend {
// nullptr (and the reason in `error`) when it cannot serve.
std::unique_ptr<plat::Backend> MakeTerminal(std::string& error);

}  // namespace backend
