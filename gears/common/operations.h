// What a gear model's own operations take and give beyond the model block: the set-up's
// report, the outcome of reading a record, and the two forms of the piston position. Pure: a
// model's header and its solver include it, and it reaches nothing of the shell or the screen.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace gearcommon {

// What a set-up found, for the common core to write into the current text window: first the
// lines at the cursor, each ended, then (Row above 0) the rows from column 1 of that row.
struct SetupReport {
  std::vector<std::string> AtCursor;
  int Row = 0;
  std::vector<std::string> Rows;
};

// A message window that waits for a key: the bell first when Bell is set; every line but the
// last is ended, the last stays open (it carries its own "Key..." prompt).
struct NoticeForm {
  int X = 5, Y = 10, Width = 45, Height = 4, ColourSet = 1;
  bool Bell = true;
  std::span<const char* const> Lines;
};

// What reading a data file found: a notice to show (null for none) once the record is read.
struct UnpackOutcome {
  const NoticeForm* Notice = nullptr;
};

// The two forms of the sweep's piston position: from the gudgeon's x against its position at
// crank angle 0 (O, or G0) and the stroke, or the crank radius AC.
inline double PistonPercentOForm(double GX, double OX, double PistStroke) {
  return (GX - OX) / PistStroke * 100.0;
}
inline double PistonPercentG0Form(double GX, double G0X, double AC) {
  return (GX - G0X) / AC * 50.0;
}

}  // namespace gearcommon
