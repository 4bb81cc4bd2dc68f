// The valve strip: the slide valve with its backlash bracket above the port face, and the
// steam ports below it, drawn with the current pen in the world window the caller set (x the
// valve displacement, y from -1 to 1 upwards).
#pragma once

#include "gears/common/common_model.h"

namespace gearcommon {

// Narrow: the port face ends at the outer port walls. Wide: it is carried out to 1.4 times
// the outer port edge on both sides.
enum class PortForm { Narrow, Wide };

// The valve at displacement X (bobbins from BobbinSpacing and BobbinWidth) and, over it, the
// bracket at the position the linkage gives (ValveDispRaw) widened by the size of HalfBacklash
// each side.
void DrawValve(const CommonModel& M, double X);
// The two steam ports (PortSpacing, PortWidth) as pockets below the port face.
void DrawPorts(const CommonModel& M, PortForm Form);

}  // namespace gearcommon
