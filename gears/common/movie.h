// The animation: the gear turning by 0.1 rad a frame on two alternating graphics pages (each
// frame drawn on the hidden page) until Escape or a mouse button stops it; any other key
// freezes the picture until the next key or click.
#pragma once

#include "gears/common/model_definition.h"

namespace gearcommon {

// Reads Gear from GlobalState and the direction of running from the model; writes the model's
// banner, if any, into its window before graphics; returns in text mode with the text screen
// as it was. A failure report of the model is shown once, when the animation has ended.
void RunMovie(const ModelDefinition& Def);

}  // namespace gearcommon
