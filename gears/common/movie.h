// The animation: the gear turning by 0.1 rad a frame on two alternating graphics pages (each
// frame drawn on the hidden page) until Escape or a mouse button stops it; any other key
// freezes the picture until the next key or click.
#pragma once

#include "gears/common/common_model.h"

namespace gearcommon {

// Reads Gear from GlobalState and Forward from the model; returns in text mode with the text
// screen as it was.
void RunMovie(const ModelHooks& Hooks);

}  // namespace gearcommon
