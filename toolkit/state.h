// The block of variables the shell, the gear model and the file transfer dialogue share.
//
// One instance (state::Global) lives for the whole run. It has no operations besides its
// start-up routine: its owners read and write the fields directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace state {

struct GlobalState {
  std::string DataExt;       // extension of the model data files, dot included (".lo2")
  std::string DataFileName;  // current model data file, extension included; empty for none
  bool DataSaved = false;    // true while the model in memory equals the file last saved/restored
  double CrankAngle = 0.0;   // radians: crank angle of the static display and the edit sheet
  double Gear = 0.0;         // -1.0 .. 1.0, the sign gives the direction of the reverser
  double SolutionTime = 0.0;        // seconds per linkage solution (the speed test)
  std::int16_t SolutionSteps = 0;   // crank positions per revolution, 60 .. 360
  double GraphXMin = 0.0;    // world window of the mechanism view, model length units
  double GraphXMax = 0.0;
  double GraphYMin = 0.0;
  double GraphYMax = 0.0;
  double GraphXValve = 0.0;  // half-width of the valve strip above the mechanism
};

// Longest text a string field holds.
inline constexpr std::size_t kMaxStateString = 255;

// The program's one instance; all fields zero, false or empty until start-up.
extern GlobalState Global;

// Start-up, first among the program's own modules: DataSaved := true, DataFileName := empty.
// Touches nothing else.
void GlobalStateInit();

}  // namespace state
