// The motion display: the mechanism drawn at the current crank angle and gear, stepped by the
// keys and the mouse, with zoom, pan, valve-strip width, joint letters and a cross-hair that
// reads world coordinates off the picture.
#pragma once

namespace shell {

// Starts and ends in text mode; CrankAngle and the graph range of GlobalState keep what the
// display left them, Gear is put back.
void DrawMotion();

}  // namespace shell
