// The menu of the eleven simulators: written on the text screen, one letter read.
#pragma once

namespace launcher {

// Writes the menu, reads keys until one of A to K or Q (either case) comes and returns the
// code of the choice: 1 to 11 for A to K, after writing "One moment please..." on the line
// below the prompt; 0 for Q, with nothing more written. Every other key, an extended one
// (a zero and its scan code) taken whole, is ignored.
int GearMenu();

}  // namespace launcher
