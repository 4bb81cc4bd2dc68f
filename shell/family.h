// The gear family: one revolution, its valve events and pressures for each of 2 to 16 gear
// settings between a first and a last gear, then the indicator diagrams of all gears drawn
// over each other, the event positions plotted against gear, the motion display and a table
// of the event positions per gear.
#pragma once

#include <string>

#include "shell/events.h"

namespace shell {

inline constexpr int kMaxCurves = 16;
inline constexpr int kMinCurves = 2;

// The valve events menu's Family item. Gear is put back on every way out; the heap blocks of
// the family are held only while it runs.
void GearFamily();

// The number of curves from the sheet's value: the nearest whole number (halves to the even
// neighbour), cut to 2..16; a value that is not a number gives 2.
int CurveCountOf(double CurveCount);

// A gear from the sheet cut to -1..1; a value that is not a number becomes Default.
double FamilyGearLimit(double Gear, double Default);

// Gear of family member k (1..n): MinGear for k = 1, MaxGear for k = n.
double FamilyGear(double MinGear, double MaxGear, int k, int n);

// True when the answer to the estimate ends the family: a typed Q or q, not an extended key
// (PgDn's scan code is the code of the letter Q) and not a click.
bool AbortsFamily(bool IsKey, bool Ext, char Ch);

// One row of the family's event table: the gear, then the piston positions of the eight
// events (bottom-end events measured from the bottom end). A gear whose events are improper
// shows blanks instead of figures.
std::string FamilyListRow(double Gear, const EventRecord& Events, const StepArray& PistonPercent,
                          int N);

}  // namespace shell
