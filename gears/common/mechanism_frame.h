// Steps of a mechanism drawing that the gear models share: the mechanism frame, its axes and
// the description, and the joint letters written from one table.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "graphics/geometry.h"

namespace gearcommon {

// The mechanism's frame, page (10, 10) to (110, 90), with the working graph range as its
// world window.
void SetMechanismFrame();

// Pen 1, the x and then the y axis of the current frame with empty titles, then the
// description at page (DescriptionX, 100) as DrawDescription writes it.
void AxesAndDescription(int DescriptionX, const std::string& Description);

// LabelPt for each joint in turn.
void LabelPts(std::initializer_list<std::pair<geom::Point, const char*>> Joints);

}  // namespace gearcommon
