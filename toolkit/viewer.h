// The text viewer: pages through a plain text file inside the caller's window, a fixed number of
// lines at a time, forward and back, and jumps to a chapter when its letter or digit is typed.
// A chapter is marked in the text by "(", a capital letter or a digit, ")" and "." - the mark of
// chapter A is "(A).".
//
// The file is DOS text or Unix text: lines end in CR LF, LF or CR, and a ^Z (character 26) ends
// the file. Lines are read as at most 255 characters; the rest of a longer line is skipped. Tabs
// are shown as blanks up to the next multiple of 8 columns.
#pragma once

#include <string>

namespace viewer {

// Pages through the file (found as the manuals are found: plat::FindManual), Lines lines a page,
// until Escape or a right click. The window is left cleared. A file that cannot be found or
// opened leaves the window cleared at once.
void ViewText(const std::string& FileName, int Lines);
void PagerInit();  // module start-up: nothing to do

}  // namespace viewer
