// The return crank of a Walschaerts gear at set-up: placed by the automatic setting
// (setretcrank) or from the hand-set triangle A-C-E, with the rows the set-up reports about
// it. Pure: it reads no model state and writes nothing to the screen.
#pragma once

#include "gears/common/operations.h"
#include "graphics/geometry.h"

namespace gearcommon {

// What the set-up knows about the return crank, and what it may change.
struct ReturnCrankInputs {
  geom::Point X0;          // link tail eye at mid gear
  geom::Point C0;          // crank pin at crank angle 0
  geom::Point A;           // axle
  double CE = 0;           // crank pin to return crank pin
  double InsideAdm = 0;    // only above 0 counts as inside admission
  double PistStroke = 0;   // the crank radius is half of it
};

struct ReturnCrankValues {
  double AE = 0;           // return crank radius
  double EX = 0;           // eccentric rod
  double EccLeads = 0;     // below 0: hand-set angle negative
  double aCAE = 0;         // eccentric angle, radians
};

struct ReturnCrankSetting {
  SetupReport Report;            // the rows from row 10, the last one for kSetretcrankError
  bool AutoFailed = false;       // the automatic setting found no return crank: values kept
  bool TriangleOpen = false;     // the hand-set triangle A-C-E cannot close
};

// The automatic setting's error when setretcrank does not find exactly two positions: on the
// report's last row, under the values (blank when there is no error).
inline constexpr const char* kSetretcrankError = "Error in setretcrank";

// The crank triangle's message, in place of the first blank row of the hand-set report.
inline constexpr const char* kCrankTriangleOpen = "The crank triangle A-C-E does not close";

// Automatic (Auto true): setretcrank sets AE, EX, EccLeads and aCAE, or keeps them all when
// it finds no return crank. Hand-set: aCAE is the angle at A of the triangle with the sides
// PistStroke/2, AE and CE (negative when EccLeads is below 0); a triangle that cannot close
// gets the nearest angle (0 or 180 degrees) and the message; a cosine that is not a number
// keeps the angle as it was. The angle's row is filled with blanks to the width of the
// automatic setting's rows.
ReturnCrankSetting SetReturnCrank(bool Auto, const ReturnCrankInputs& In, ReturnCrankValues& V);

}  // namespace gearcommon
