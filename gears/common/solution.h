// How a linkage solution is taken up: solved into a copy of the last good solution, kept
// whole only when the linkage closed, and its valve displacement passed through the backlash
// dead band. A call that fails keeps the joints it placed before the failing step (the crank
// pin and the gudgeon at least: they follow from the crank angle alone); every later joint
// and the valve keep the last good solution. Pure: no screen, no state of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gears/common/backlash.h"
#include "gears/common/common_model.h"

namespace gearcommon {

// The working state of one solving call. W starts as the last good solution and takes every
// joint the call places; Kept is what a failure leaves behind.
template <class RunTime>
struct Attempt {
  explicit Attempt(const RunTime& Last) : W(Last), Kept(Last) {}
  RunTime W;
  RunTime Kept;
  // The joints placed so far are final: a failure later in the call keeps them.
  void Settled() { Kept = W; }
};

// What a solving call found: whether the linkage closed, the valve displacement before the
// dead band (when it closed), and for a failure the model's own report and its pause (none
// for a model that reports nothing itself).
struct SolveOutcome {
  bool Closed = false;
  double Raw = 0;
  std::vector<std::string> Report;
  int PauseMs = 0;

  static SolveOutcome Close(double Raw) {
    SolveOutcome O;
    O.Closed = true;
    O.Raw = Raw;
    return O;
  }
  static SolveOutcome Fail(std::vector<std::string> Report = {}, int PauseMs = 0) {
    SolveOutcome O;
    O.Report = std::move(Report);
    O.PauseMs = PauseMs;
    return O;
  }
};

// Takes the outcome of a call into the model: the failure flag on every call; on a failure
// the report (and its pause), the joints the call kept, and the valve where it was; on a
// success no report, the new joints, and the valve displacement through the dead band.
// True when the linkage closed.
template <class RunTime>
bool AcceptSolution(CommonModel& K, RunTime& Live, Attempt<RunTime>& A, SolveOutcome O) {
  K.SolutionFailed = !O.Closed;
  if (!O.Closed) {
    K.FailureReport = std::move(O.Report);
    if (!K.FailureReport.empty()) K.FailurePauseMs = O.PauseMs;
    Live = std::move(A.Kept);
    return false;
  }
  K.FailureReport.clear();
  Live = std::move(A.W);
  K.ValveDispRaw = O.Raw;
  K.ValveDisp = BacklashDeadBand(O.Raw, K.ValveDispLast, K.HalfBacklash);
  K.ValveDispLast = K.ValveDisp;
  return true;
}

// The one form of a model's CalcGear: Solve(Attempt&) places the joints into the attempt,
// marks with Settled() what a later failure keeps, and gives the outcome, which is taken up
// as AcceptSolution says. Returns the outcome's Closed.
template <class RunTime, class Solver>
bool SolveOrKeep(CommonModel& K, RunTime& Live, Solver&& Solve) {
  Attempt<RunTime> A(Live);
  SolveOutcome O = Solve(A);
  return AcceptSolution(K, Live, A, std::move(O));
}

}  // namespace gearcommon
