// The motion display: the mechanism drawn at the current crank angle and gear, stepped by the
// keys and the mouse, with zoom, pan, valve-strip width, joint letters and a cross-hair that
// reads world coordinates off the picture.
#pragma once

namespace shell {

// Starts and ends in text mode; CrankAngle and the graph range of GlobalState keep what the
// display left them, Gear is put back.
void DrawMotion();

// The largest step of the cross-hair in cursor mode, in pixels of a 640-pixel-wide screen
// (MaxX div 4): PgUp doubles the step up to it.
inline constexpr int kMaxCursorStepDivisor = 4;

}  // namespace shell
