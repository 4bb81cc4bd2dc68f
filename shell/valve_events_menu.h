// The valve events menu: events of the current gear (Single) and of a family of gears.
#pragma once

namespace shell {

// The main menu's Valve events item.
void ValveEventsMenu();

}  // namespace shell
