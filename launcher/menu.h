// The menu of the eleven simulators: written on the text screen, one letter read.
#pragma once

namespace launcher {

// gearmenu's exit codes for its own failures, which no choice has: no display could be
// started (the terminal cannot be used, say), and its input script is missing, malformed or
// used up. The valvegear command knows them too.
inline constexpr int kNoDisplayStatus = 12;
inline constexpr int kScriptFailedStatus = 13;

// Writes the menu, reads keys until one of A to K or Q (either case) comes and returns the
// code of the choice: 1 to 11 for A to K, after writing "One moment please..." on the line
// below the prompt; 0 for Q, with nothing more written. Every other key, an extended one
// (a zero and its scan code) taken whole, is ignored.
int GearMenu();

}  // namespace launcher
