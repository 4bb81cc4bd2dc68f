// The end of every mechanism picture: both axes of the mechanism's frame in pen 1, with ticks
// and labels and no titles, and the model's description along the top of the page.
#pragma once

#include <string>

namespace gearcommon {

// DescriptionX: the page x where the description starts.
void DrawAxesAndDescription(int DescriptionX, const std::string& Description);

}  // namespace gearcommon
