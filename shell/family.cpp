#include "shell/family.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "graphics/glib4.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "shell/bound_model.h"
#include "shell/motion.h"
#include "shell/plots.h"
#include "shell/sweep.h"
#include "toolkit/menu.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace shell {

namespace {

const char* const kFamilyItems = " ^Ind Diag | ^Events | V^Gear | ^List | ^Quit ";

// The family being worked on, all in one place: the sheet's values, the curve count and the
// heap blocks with one pressure pair, one record and one revolution of piston positions per
// family gear (entry k - 1 belongs to family gear k): the piston's travel depends on the
// direction the gear runs in.
struct FamilyState {
  double MinGear = 0.1;
  double MaxGear = 1.0;
  double CurveCount = 8;
  int n = 8;
  int N = 0;
  StepArray* TopPressures = nullptr;
  StepArray* BotPressures = nullptr;
  EventRecord* Events = nullptr;
  StepArray* Pistons = nullptr;
};
FamilyState Fam;

// The four heap blocks, reserved for the life of one gear family and released on every way
// out of it (the release also gives back whatever was taken above them).
class FamilyBlocks {
 public:
  FamilyBlocks() : Mark(plat::HeapMarkNow()) {
    void* top = plat::HeapTake(kMaxCurves * sizeof(StepArray));
    void* bot = top ? plat::HeapTake(kMaxCurves * sizeof(StepArray)) : nullptr;
    void* ev = bot ? plat::HeapTake(kMaxCurves * sizeof(EventRecord)) : nullptr;
    void* pis = ev ? plat::HeapTake(kMaxCurves * sizeof(StepArray)) : nullptr;
    if (pis == nullptr) {
      plat::HeapRelease(Mark);
      return;
    }
    Fam.TopPressures = static_cast<StepArray*>(top);
    Fam.BotPressures = static_cast<StepArray*>(bot);
    Fam.Events = static_cast<EventRecord*>(ev);
    Fam.Pistons = static_cast<StepArray*>(pis);
    for (int k = 0; k < kMaxCurves; ++k) {
      new (&Fam.Pistons[k]) StepArray{};
      new (&Fam.TopPressures[k]) StepArray{};
      new (&Fam.BotPressures[k]) StepArray{};
      new (&Fam.Events[k]) EventRecord{};
    }
  }
  ~FamilyBlocks() {
    Fam.TopPressures = Fam.BotPressures = nullptr;
    Fam.Events = nullptr;
    Fam.Pistons = nullptr;
    plat::HeapRelease(Mark);
  }
  FamilyBlocks(const FamilyBlocks&) = delete;
  FamilyBlocks& operator=(const FamilyBlocks&) = delete;
  bool Taken() const { return Fam.Pistons != nullptr; }

 private:
  plat::HeapMark Mark;
};

double Gear(int k) { return FamilyGear(Fam.MinGear, Fam.MaxGear, k, Fam.n); }

void NotEnoughMemory() {
  windows::ScopedWindow W(5, 7, 50, 0, 3);
  plat::Write("\aNot enough memory for a gear family. Key...");
  windows::WaitKeyOrClick();
}

// The sheet of the first and last gear and the number of curves; cuts what was entered.
void FamilySheet() {
  windows::ScopedWindow W(5, 7, 40, 10, 3);
  sheet::ClearSheet();
  sheet::AddCell(Fam.MinGear, "Minimum Gear       ", 1, 2, 1);
  sheet::AddCell(Fam.MaxGear, "Maximum Gear       ", 1, 3, 1);
  sheet::AddCell(Fam.CurveCount, "Number of curves   ", 1, 4, 0);
  plat::GotoXY(1, 6);
  plat::WriteLn("NOTES:");
  plat::WriteLn("1. Valid gear range -1.0 to 1.0,");
  plat::WriteLn("   however avoid passing through 0.0");
  plat::WriteLn("   because the engine won't reverse!");
  plat::WriteLn("2. Maximum curves = " + plat::FormatFixed(kMaxCurves, 2, 0) + ", Minimum = 2.");
  plat::Write("3. Esc to proceed with calculation...");
  sheet::EditSheet();
  Fam.n = CurveCountOf(Fam.CurveCount);
  const double def = state::Global.Gear >= 0.0 ? 1.0 : -1.0;
  Fam.MinGear = FamilyGearLimit(Fam.MinGear, 0.1 * def);
  Fam.MaxGear = FamilyGearLimit(Fam.MaxGear, def);
}

// The estimate and the question; true when the user answered Q.
bool AskAbort() {
  const state::GlobalState& G = state::Global;
  windows::ScopedWindow W(5, 7, 50, 1, 3);
  plat::WriteLn("Estimated calculation time is " +
       plat::FormatFixed(static_cast<double>(G.SolutionSteps) * G.SolutionTime * Fam.n, 4, 0) +
       " Sec");
  plat::Write("Press \"Q\" to exit or any key to proceed...");
  windows::FlushKeys();
  const windows::KeyOrMouse K = windows::GetKeyOrMouse();
  W.Close();
  return AbortsFamily(K.IsKey, K.Ext, K.Ch);
}

void CalcFamily(StepArray& CrankAngles, StepArray& PistonPercent, StepArray& ValveDisps) {
  const GearModel& Model = BoundModel();
  windows::ScopedWindow W(5, 7, 5, 0, 3);
  for (int k = 1; k <= Fam.n; ++k) {
    state::Global.Gear = Gear(k);
    Model.SetupGear();
    Fam.N = CalcGearRevolution(CrankAngles, PistonPercent, ValveDisps, Fam.TopPressures[k - 1],
                               Fam.BotPressures[k - 1], Fam.Events[k - 1]);
    Fam.Pistons[k - 1] = PistonPercent;
  }
}

// Piston position of an event of family gear k on the event plot and in the table: the
// bottom end's events are measured from the bottom end.
double EventX(int k, int Step, bool Bottom) {
  const double p = Fam.Pistons[k - 1][Step];
  return Bottom ? 100.0 - p : p;
}

void PlotEventFamily() {
  windows::ScopedWindow Keep(3, 3, 10, 0, 2);
  glib4::OpenGraphics();
  glib4::SetFrame(10, 6, 100, 86);
  glib4::SetWorld(0, Fam.MinGear, 100, Fam.MaxGear);
  glib4::SetGrid(true);
  glib4::DrawAxis(true, "Gear");
  glib4::DrawAxis(false, "Piston Displ %");
  glib4::SetGrid(false);

  glib4::SetTextDir(90);
  glib4::MovePage(105, 6);
  glib4::GText("LEGEND: t = top end,    b = bottom end");
  glib4::MovePage(109, 6);
  glib4::GText("        s = steam,      e = exhaust");
  glib4::MovePage(113, 6);
  glib4::GText("        + = port opens, - = port closes");

  struct Curve {
    int Pen;
    std::int16_t EventRecord::*Event;
    bool Bottom;
    const char* Label;
  };
  static constexpr Curve kCurves[] = {
      {2, &EventRecord::TopStmOff, false, "   ts-"}, {2, &EventRecord::TopStmOn, false, "   ts+"},
      {3, &EventRecord::BotStmOff, true, "bs-"},     {3, &EventRecord::BotStmOn, true, "bs+"},
      {4, &EventRecord::TopExhOff, false, "   te-"}, {4, &EventRecord::TopExhOn, false, "   te+"},
      {5, &EventRecord::BotExhOff, true, "be-"},     {5, &EventRecord::BotExhOn, true, "be+"},
  };
  for (const Curve& c : kCurves) {
    glib4::SetPen(c.Pen);
    // A gear whose events are improper has no point: the line goes on from the next gear
    // that has one, and the label stands at the last point drawn.
    bool any = false, joined = false;
    for (int k = 1; k <= Fam.n; ++k) {
      const EventRecord& E = Fam.Events[k - 1];
      if (!EventsUsable(E, Fam.N)) {
        joined = false;
        continue;
      }
      const double x = EventX(k, E.*c.Event, c.Bottom);
      if (joined) {
        glib4::LineW(x, Gear(k));
      } else {
        glib4::MoveW(x, Gear(k));
      }
      joined = any = true;
    }
    if (any) glib4::GText(c.Label);
  }
  glib4::SetTextDir(0);
  windows::WaitKeyOrClick();
  glib4::CloseGraphics();
}

void ListEventFamily() {
  windows::ScopedWindow W(3, 3, 70, 20, 6);
  plat::WriteLn("        -----------Piston Displacements in % stroke----------");
  plat::WriteLn("Gear    StmOn          StmOff          ExOn          ExhOff");
  plat::WriteLn("      Top    Bot     Top    Bot     Top    Bot     Top    Bot");
  for (int k = 1; k <= Fam.n; ++k)
    plat::WriteLn(FamilyListRow(Gear(k), Fam.Events[k - 1], Fam.Pistons[k - 1], Fam.N));
  windows::WaitKeyOrClick();
}

void FamilyIndicatorDiagrams() {
  glib4::OpenGraphics();
  glib4::MovePage(40, 95);
  glib4::GText("Gear range ");
  glib4::GReal(Fam.MinGear, 4, 1);
  glib4::GText(" to ");
  glib4::GReal(Fam.MaxGear, 4, 1);
  for (int k = 1; k <= Fam.n; ++k)
    PlotIndicatorDiagram(Fam.Pistons[k - 1], Fam.TopPressures[k - 1], Fam.BotPressures[k - 1],
                         Fam.Events[k - 1], Fam.N, k == Fam.n, false);
  glib4::CloseGraphics();
}

}  // namespace

int CurveCountOf(double CurveCount) {
  if (std::isnan(CurveCount)) return kMinCurves;
  if (CurveCount < kMinCurves) CurveCount = kMinCurves;
  if (CurveCount > kMaxCurves) CurveCount = kMaxCurves;
  return static_cast<int>(std::nearbyint(CurveCount));  // 2..16 now; halves to even
}

double FamilyGearLimit(double Gear, double Default) {
  if (std::isnan(Gear)) return Default;
  if (Gear > 1.0) return 1.0;
  if (Gear < -1.0) return -1.0;
  return Gear;
}

double FamilyGear(double MinGear, double MaxGear, int k, int n) {
  if (n < 2) return MinGear;
  return MinGear + (MaxGear - MinGear) * static_cast<double>(k - 1) / static_cast<double>(n - 1);
}

bool AbortsFamily(bool IsKey, bool Ext, char Ch) {
  return IsKey && !Ext && (Ch == 'Q' || Ch == 'q');
}

std::string FamilyListRow(double Gear, const EventRecord& E, const StepArray& PistonPercent,
                          int N) {
  std::string Row = plat::FormatFixed(Gear, 5, 2);
  const bool usable = EventsUsable(E, StepsInRange(N));
  const struct {
    std::int16_t Step;
    bool Bottom;
  } fields[] = {{E.TopStmOn, false},  {E.BotStmOn, true},  {E.TopStmOff, false},
                {E.BotStmOff, true},  {E.TopExhOn, false}, {E.BotExhOn, true},
                {E.TopExhOff, false}, {E.BotExhOff, true}};
  for (const auto& f : fields) {
    if (!usable) {
      Row += std::string(7, ' ');
      continue;
    }
    const double p = PistonPercent[f.Step];
    Row += plat::FormatFixed(f.Bottom ? 100.0 - p : p, 7, 1);
  }
  return Row;
}

void GearFamily() {
  FamilyBlocks Blocks;
  if (!Blocks.Taken()) {
    NotEnoughMemory();
    return;
  }
  state::GlobalState& G = state::Global;
  const double SavedGear = G.Gear;
  if (G.Gear >= 0.0) {
    Fam.MinGear = 0.1;
    Fam.MaxGear = 1.0;
  } else {
    Fam.MinGear = -0.1;
    Fam.MaxGear = -1.0;
  }
  Fam.CurveCount = 8;

  FamilySheet();
  if (AskAbort()) return;  // Gear has not changed; the blocks go back with Blocks

  StepArray CrankAngles{}, PistonPercent{}, ValveDisps{};
  CalcFamily(CrankAngles, PistonPercent, ValveDisps);

  windows::ScopedWindow MenuWin(5, 7, 70, 0, 5);
  menu::MenuRec Menu;
  menu::MakeMenu(Menu, kFamilyItems);
  menu::MenuLoop(Menu, [&Menu](char Ch) {
    windows::ScopedWindow Keep(3, 3, 35, 0, 1);
    switch (Ch) {
      case 'I':
        FamilyIndicatorDiagrams();
        Menu.Selected = 2;
        break;
      case 'E':
        PlotEventFamily();
        Menu.Selected = 1;
        break;
      case 'G':
        DrawMotion();  // at the last family gear
        break;
      case 'L':
        ListEventFamily();
        break;
      case '2':
        Menu.Selected = 1;
        break;
      default:
        break;
    }
  });
  MenuWin.Close();
  G.Gear = SavedGear;  // without SetupGear: the model keeps the last family gear's set-up
}

}  // namespace shell
