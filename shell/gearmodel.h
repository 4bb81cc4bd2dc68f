// The gear-model operations: the one seam between the simulator shell and a gear model.
//
// The common core builds one GearModel table for every gear model from the model's
// definition (gearcommon::GearModelOf). A simulator program gives the shell exactly one table
// when it starts; the test suites bind every model's table, so one conformance suite runs
// over all of them. The shell never reads a model's own state: what crosses this seam is the
// program's facts, the toolkit's GlobalState, the arguments below and the flag read by
// LastSolutionFailed.
#pragma once

#include <cstdint>
#include <string>

#include "shell/events.h"

namespace shell {

// The facts of one simulator program.
struct ProgramFacts {
  const char* Name = nullptr;     // "rux2": the program, its folder, its namespace
  const char* Title = nullptr;    // footer of the main window
  const char* DataExt = nullptr;  // extension of the model data files, dot included
  double SubVersion = 0;          // shown with two decimals
  const char* Manual = nullptr;   // the gear reference manual
  double ModelNumber = 0;         // slot 0 of the data file record
};

// The failure of a solution as a picture shows it: one row of words, and the pause after it.
struct FailureNote {
  std::string Text;  // empty when the solution did not fail
  int PauseMs = 0;
};

struct GearModel {
  // The facts of the program the model belongs to (its name for messages and test names).
  const ProgramFacts* Program = nullptr;

  // Module start-up, run once as the last module start-up: example model, Gear, CrankAngle,
  // SolutionSteps and the graph range of GlobalState set, wheel and backlash state cleared,
  // SetupGear run.
  void (*InitGearModel)() = nullptr;
  // Derives everything that depends on the dimensions; may write into the current window
  // or open a window of its own.
  void (*SetupGear)() = nullptr;
  // Solves the linkage at a crank angle (radians, any real value) and gear (-1..1). Keeps the
  // solution for DrawGear and AnnotateGear. Sets the flag that LastSolutionFailed reports:
  // true when this solution could not close the linkage, false when it did.
  void (*CalcGear)(double CrankAngle, double Gear) = nullptr;
  // Draws valve strip and mechanism of the last solution (graphics mode open).
  void (*DrawGear)() = nullptr;
  // Writes the joint letters onto the picture of the last solution.
  void (*AnnotateGear)() = nullptr;
  // The animation; returns in text mode with its window closed.
  void (*RunMovie)() = nullptr;
  // The one-revolution sweep: fills entries 0..SolutionSteps of the three arrays, sets Count
  // to SolutionSteps, fills Events' model part (PortSpacing..InsideAdm) and
  // Events.FailedSteps (the number of CalcGear calls of the sweep that failed).
  void (*CalcRevolution)(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps,
                         std::int16_t& Count, EventRecord& Events) = nullptr;
  // The three sheets of the edit menu.
  void (*EditMain)() = nullptr;
  void (*EditGeometry)() = nullptr;
  void (*EditOther)() = nullptr;
  // Save, restore or erase a data file through the toolkit's file transfer dialogue.
  void (*TransferData)() = nullptr;

  // The solver-failure side channel: true when the last CalcGear could not close the
  // linkage (its joints are then those of an earlier solution or meaningless).
  bool (*LastSolutionFailed)() = nullptr;

  // Optional: what a picture says about the last solution when it failed, and how long the
  // program waits after showing it. Left empty, the words are kCannotSolve and there is no
  // pause.
  FailureNote (*LastFailure)() = nullptr;
};

// The words of a picture whose position could not be solved, when the model has none of its
// own.
inline constexpr const char* kCannotSolve = "Cannot solve the linkage at this position";

// What the pictures show for the last solution: no words when it was solved; else the
// model's own words (kCannotSolve when it has none) and its pause.
FailureNote LastFailureOf(const GearModel& Model);

// True when every operation of the table is bound and the table has a program with a name.
bool IsComplete(const GearModel& Model);

}  // namespace shell
