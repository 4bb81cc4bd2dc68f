// The file picker: lists the files of the current directory that match a mask, sorted by name,
// in columns and pages inside the caller's window, and lets the user pick one with the arrow and
// page keys or the mouse. The first entry is always "-Cancel-", which picks nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace picker {

inline constexpr int kTableEntries = 5000;       // "-Cancel-" and at most 4999 names
inline constexpr std::size_t kNameChars = 12;    // a name as the list keeps it (8.3)
inline constexpr std::size_t kEntryBytes = kNameChars + 1;
inline constexpr int kColumnWidth = 19;

// True for a name the list can hold whole and show: 1 to 12 characters, not starting with "."
// (hidden files), no control characters. Other names are left out of the list, so that picking
// never names a different file from the one on the disk.
bool ListableName(std::string_view Name);

// Lists the files matching Mask (such as "*.lo2") in the caller's current window, Rows x Cols
// entries a page, columns 19 wide, the header on row Rows + 1 and the status line on row Rows + 2.
// Return or the right button picks the highlighted entry; Escape picks "-Cancel-".
// Back, Fore, HiFore: background, entry text, highlighted entry and header colours. Name is set
// to the file picked, or empty when "-Cancel-" was picked or no file matched. The window is left
// cleared and the text attribute as it was.
void PickFile(int Rows, int Cols, int Back, int Fore, int HiFore, const std::string& Mask,
              std::string& Name);

// True when Name is a regular file that can be opened for reading (a directory is not).
bool FileExists(const std::string& Name);

}  // namespace picker
