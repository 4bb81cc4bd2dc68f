// What every gear model shares with the gear-model common core.
//
// Each gear model embeds one CommonModel in its module state (its stored valve, port,
// pressure and description variables and the run-time values of the last solution) and
// describes itself to the common routines with one ModelDefinition (model_definition.h). The common
// routines work on these in place.
#pragma once

#include <string>
#include <vector>

#include "gears/common/record.h"

namespace gearcommon {

// A graph range in the order of GlobalState's working range.
struct GraphRange {
  double GraphXMin = 0;
  double GraphXMax = 0;
  double GraphYMin = 0;
  double GraphYMax = 0;
  double GraphXValve = 0;
};

struct CommonModel {
  // Stored variables (the model's sheets and its data file record).
  std::string Description;     // up to 255 characters
  double ModelId = 0;          // 1.0 .. 11.0, slot 0 of the record
  double BobbinSpacing = 0;    // inner distance between the valve bobbins
  double BobbinWidth = 0;      // width of one bobbin
  double PortSpacing = 0;      // inner distance between the steam ports
  double PortWidth = 0;        // width of one port
  double MaxPlotPressure = 0;  // top of the indicator diagram's pressure axis
  double SteamChestPressure = 0;
  double Gamma = 0;            // index of expansion and compression
  double Clearance = 0;        // clearance volume, per cent of stroke
  double ExhaustPressure = 0;
  double InsideAdm = 0;        // 0 or more: inside admission (events); above 0 in setretcrank
  double Forward = 1;          // direction of running: 0 or more forward, below 0 backward
  GraphRange SavedGraphRange;  // the graph range that belongs to the model

  // Settings and run-time values (not stored in the record).
  double AutoSetting = -1;       // above 0: automatic setting on (Walschaerts models only)
  double WheelLift = 0;
  double WheelDisplacement = 0;
  double HalfBacklash = 0;       // half the backlash at the valve
  double ValveDisp = 0;          // valve displacement of the last solution, after backlash
  double ValveDispRaw = 0;       // the same before the backlash dead band
  double ValveDispLast = 0;      // valve position the backlash dead band starts from

  // The solver-failure flag: the model's CalcGear sets it on every call (true when the
  // linkage could not be closed, false otherwise); the sweep counts the failed steps into
  // EventRecord::FailedSteps and the contract's LastSolutionFailed reports it.
  bool SolutionFailed = false;
  // A model that reports its failures leaves the report's lines here when CalcGear fails
  // (empty otherwise), and how long the report stays before the program goes on. The common
  // core writes it to the text screen: after every single solution, once after a sweep or an
  // animation.
  std::vector<std::string> FailureReport;
  int FailurePauseMs = 0;
};

}  // namespace gearcommon
