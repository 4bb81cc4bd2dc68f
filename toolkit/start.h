// The start-up of the toolkit's text modules, in the one order every program and every screen
// test uses.
#pragma once

namespace toolkit {

// The start-ups of the mouse, window, menu, sheet, file transfer and pager modules. The mouse
// is not reset here: the caller does that where it reports what it found.
void StartTextModules();

}  // namespace toolkit
