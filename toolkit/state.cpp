/*
 * Defines the one shared state block and sets its start-up values.
 */
#include "toolkit/state.h"

namespace state {

GlobalState Global;

void GlobalStateInit() {
  Global.DataSaved = true;
  Global.DataFileName.clear();
}

}  // namespace state
