// The one gear model a simulator program is built with.
//
// The program's main binds its model's table once, before the shell's main body runs
// (StartModules does it), and every shell screen reaches the gear model through BoundModel()
// and the facts of its program through Program().
// The tests bind a model of their own in the same way.
#pragma once

#include "shell/gearmodel.h"

namespace shell {

// Binds the table (kept by reference: a model's table lives for the whole program).
void BindModel(const GearModel& Model);
// The bound table. Calling it before a model was bound is a programming error: reported on
// standard output, and the program halts with the failure status 3.
const GearModel& BoundModel();
// The facts of the bound model's program; a table without them is a programming error as above.
const ProgramFacts& Program();

}  // namespace shell
