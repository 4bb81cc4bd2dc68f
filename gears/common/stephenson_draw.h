// The picture and the joint letters of the Stephenson link motion, shared by both Stephenson
// models: each draws its own valve drive between the link motion and the finish.
#pragma once

#include "gears/common/common_model.h"
#include "gears/common/stephenson.h"

namespace gearcommon {

// Pin circle radii in units of MarkSize.
struct StephensonPins {
  double A, C, E, J, G;  // crank and eccentrics
  double R, L, F, K, M;  // lifting gear and link pins
};

// The valve strip, the mechanism frame in the working range, the stroke line, crank,
// eccentrics, connecting rod, lifting gear, the slot arc and the eccentric rods.
void DrawStephensonLink(const CommonModel& C, const StephensonDims& D,
                        const StephensonLink& W, const StephensonPins& Pins);

// A pin circle of Size units of MarkSize.
void DrawStephensonPin(const StephensonLink& W, const geom::Point& P, double Size);

// The valve reference pixel, the two axes and the description.
void FinishStephensonDrawing(const CommonModel& C, const geom::Point& Vref);

// The letters A C E J G R L F K M T U B V at their joints, in that order.
void AnnotateStephenson(const StephensonDims& D, const StephensonLink& W,
                        const geom::Point& U, const geom::Point& B, const geom::Point& V);

}  // namespace gearcommon
