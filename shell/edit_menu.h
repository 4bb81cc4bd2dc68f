// The edit menu (the gear model's three sheets and its reference manual) and the readers of
// the two manuals.
#pragma once

#include <string>

namespace shell {

inline constexpr const char* kUserManualFile = "valve.txt";

// The main menu's Edit item. The main menu runs SetupGear and marks the model unsaved after it.
void EditMenu();
// The gear reference manual (the Manual of the program's facts); the edit menu's Help item.
void ShowGearManual();
// The user manual valve.txt; the main menu's Info item.
void ShowUserManual();

// One manual reader: its window with Title, then the file paged 18 lines at a time, or the
// message that names the missing file.
void ShowManual(const std::string& Title, const std::string& FileName);

}  // namespace shell
