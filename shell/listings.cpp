#include "shell/listings.h"

#include "graphics/geometry.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/sweep.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

constexpr const char* kImproper = "Valve events are improper.";
constexpr const char* kNotSolved = "not solved";

// The two header lines of every page of the detailed listing.
void DetailedHeader(const EventRecord& E) {
  plat::WriteLn("Top stm " + plat::FormatFixed(E.TopStmDisp, 8, 3) + " Top exh " +
       plat::FormatFixed(E.TopExhDisp, 8, 3) + " Bot stm " +
       plat::FormatFixed(E.BotStmDisp, 8, 3) + " Bot exh " +
       plat::FormatFixed(E.BotExhDisp, 8, 3));
  plat::WriteLn("Step   Crankangle       %PistDispl        Valvedisp");
}

}  // namespace

std::string SummaryEventLine(const std::string& Label, int Step, const StepArray& CrankAngles,
                             const StepArray& PistonPercent, const StepArray& ValveDisps, int N) {
  if (Step < 0 || Step > StepsInRange(N)) return Label;  // not found: no figures to show
  return Label + plat::FormatFixed(PistonPercent[Step], 8, 0) + std::string(12, ' ') +
         plat::FormatFixed(geom::Degrees(CrankAngles[Step]), 8, 0) + std::string(13, ' ') +
         plat::FormatFixed(ValveDisps[Step], 8, 3);
}

void SummaryEventListing(const EventRecord& E, const StepArray& CrankAngles,
                         const StepArray& PistonPercent, const StepArray& ValveDisps, int N) {
  windows::ScopedWindow W(3, 3, 74, 21, 5);
  windows::WindTitle(W, "Summary Event Listing");
  windows::WindFooter(W, "Key...");
  auto event = [&](const char* Label, int Step) {
    plat::WriteLn(SummaryEventLine(Label, Step, CrankAngles, PistonPercent, ValveDisps, N));
  };
  const std::string gap(12, ' ');
  plat::WriteLn("Valve Displacements :");
  plat::WriteLn("                    Steam on/off        Exhaust on/off");
  plat::WriteLn("Top end             " + plat::FormatFixed(E.TopStmDisp, 8, 3) + gap +
                plat::FormatFixed(E.TopExhDisp, 8, 3));
  plat::WriteLn("Bottom end          " + plat::FormatFixed(E.BotStmDisp, 8, 3) + gap +
                plat::FormatFixed(E.BotExhDisp, 8, 3));
  plat::WriteLn("");
  plat::WriteLn("Valve events :");
  plat::WriteLn("Event     %PistDispl          CrankAngle          ValveDisp");
  // A sweep with failed steps has no event that is certain: figures would show step 0 or the
  // last good valve position as if they had been found. A sweep that solved every step lists
  // what it found; an event not found has no figures.
  const bool solved = E.FailedSteps == 0 && N >= 1 && StepsInRange(N) == N;
  if (!EventsUsable(E, N) && !solved) {
    plat::WriteLn(kImproper);
  } else {
    plat::WriteLn("Top End");
    event("Steam on   ", E.TopStmOn);
    event("Steam off  ", E.TopStmOff);
    event("Exhaust on ", E.TopExhOn);
    event("Exhaust off", E.TopExhOff);
    plat::WriteLn("Bottom End");
    event("Steam on   ", E.BotStmOn);
    event("Steam off  ", E.BotStmOff);
    event("Exhaust on ", E.BotExhOn);
    event("Exhaust off", E.BotExhOff);
    if (!EventsUsable(E, N)) plat::WriteLn(kImproper);
  }
  windows::WaitKeyOrClick();
}

void DetailedListing(const EventRecord& E, const StepArray& CrankAngles,
                     const StepArray& PistonPercent, const StepArray& ValveDisps, int N) {
  N = StepsInRange(N);
  double Minimum = 32767.0, Maximum = -32767.0;
  windows::ScopedWindow W(3, 2, 74, 21, 5);
  // The steps are listed as solved; whether their events hold is said in the title row.
  windows::WindTitle(W, EventsUsable(E, N) ? std::string("Detailed Listing")
                                           : std::string("Detailed Listing - ") + kImproper);
  windows::WindFooter(W, "Key...");
  DetailedHeader(E);
  // The tags in the order they follow each other on a row.
  const struct {
    std::int16_t Step;
    const char* Tag;
  } tags[] = {{E.TopStmOn, " top stm on"},   {E.TopExhOn, " top exh on"},
              {E.TopStmOff, " top stm off"}, {E.TopExhOff, " top exh off"},
              {E.BotStmOn, " bot stm on"},   {E.BotExhOn, " bot exh on"},
              {E.BotStmOff, " bot stm off"}, {E.BotExhOff, " bot exh off"}};
  for (int i = 0; i <= N; ++i) {
    std::string Row = plat::FormatFixed(i, 4, 0) + std::string(3, ' ') +
                      plat::FormatFixed(geom::Degrees(CrankAngles[i]), 8, 0);
    // A step that could not be solved has no piston or valve figure of its own.
    if (E.Unsolved[i])
      Row += std::string(10, ' ') + kNotSolved;
    else
      Row += std::string(7, ' ') + plat::FormatFixed(PistonPercent[i], 8, 0) +
             std::string(8, ' ') + plat::FormatFixed(ValveDisps[i], 8, 3);
    if (ValveDisps[i] > Maximum) Maximum = ValveDisps[i];
    if (ValveDisps[i] < Minimum) Minimum = ValveDisps[i];
    for (const auto& t : tags)
      if (t.Step == i) Row += t.Tag;
    plat::WriteLn(Row);
    if ((i + 1) % 19 == 0) {
      windows::WaitKeyOrClick();
      plat::ClrScr();
      DetailedHeader(E);
    }
  }
  plat::WriteLn("Valve motion min, mean, max=" + plat::FormatFixed(Minimum, 8, 3) +
       plat::FormatFixed((Minimum + Maximum) / 2.0, 8, 3) + plat::FormatFixed(Maximum, 8, 3));
  windows::WaitKeyOrClick();
}

}  // namespace shell
