// Drawing steps the gear models share: the valve strip above the mechanism, the drawing of
// points (joints) in the mechanism's world window, the joint letters and the description.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "gears/common/common_model.h"
#include "gears/common/valve_strip.h"
#include "graphics/geometry.h"

namespace gearcommon {

// The valve strip: frame (10, 70, 110, 90), world -GraphXValve..GraphXValve by -1..1, pen 1,
// the valve at ValveDisp and the ports in the given form.
void DrawValveStrip(const CommonModel& M, PortForm Form);
// The mechanism's frame (10, 10, 110, 90) with the working graph range as its world window.
void SetMechanismWindow();

// The pen to a world point, a line from the pen to it, a circle about it (world radius).
void MoveToPt(const geom::Point& Pt);
void LineToPt(const geom::Point& Pt);
void CirclePt(const geom::Point& Pt, double Radius);
// Lines through the points in turn, starting with a move to the first.
void Polyline(std::initializer_list<geom::Point> Pts);
// One joint's letter written where the text stands at the world point.
void LabelPt(const geom::Point& Pt, const char* Letter);
// LabelPt for each joint in turn.
void LabelPts(std::initializer_list<std::pair<geom::Point, const char*>> Joints);

// The description at page (X, 100), moved down so that its top row is the page's top pixel
// row (inside the page rather than cut off above it); the pen then goes to page (0, 0).
void DrawDescription(int X, const std::string& Description);
// Pen 1, the x and then the y axis of the current frame with empty titles, then the
// description at page (DescriptionX, 100) as DrawDescription writes it.
void AxesAndDescription(int DescriptionX, const std::string& Description);

}  // namespace gearcommon
