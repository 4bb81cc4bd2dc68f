// Putting the terminal back from a signal handler: the program crashed or is being killed and
// curses cannot be called any more, so what endwin would do is prepared beforehand as plain
// bytes and terminal modes (see plat::SetSignalRestore).
#pragma once

#include <termios.h>

namespace backend {

// From now on a crash or kill signal writes to `fd` the bytes that take the terminal out of
// the program's state (attributes and colours back, mouse reports off, the keypad back, the
// cursor shown, the alternate screen left; from the current terminal's description, so curses
// must be set up) and, when `modes` is given, sets those terminal modes on it again.
void ArmSignalReset(int fd, const termios* modes);
// Taken away again (the terminal was put back in the ordinary way).
void DisarmSignalReset();

}  // namespace backend
