// What a gear model states about itself: its facts, its own operations and the few forms in
// which it differs from the others. The common core builds the whole operations table the
// shell sees from this (gear_model.h): every operation a model leaves empty is the common one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gears/common/common_model.h"
#include "gears/common/record.h"
#include "shell/events.h"
#include "shell/gearmodel.h"

namespace gearcommon {

// The constants of one simulator program.
struct ProgramFacts {
  const char* Name = nullptr;     // "rux2": the program, its folder, its namespace
  const char* Title = nullptr;    // footer of the main window
  const char* DataExt = nullptr;  // extension of the model data files, dot included
  double SubVersion = 0;          // shown with two decimals
  const char* Manual = nullptr;   // the gear reference manual
  double ModelNumber = 0;         // slot 0 of the data file record
};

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

// How the model starts.
struct StartupForm {
  double StartGear = 1.0;          // Gear after start-up
  bool WithAutoSetting = false;    // also switch the automatic setting off (AutoSetting -1)
  bool QuietFirstSetup = false;    // the start-up's set-up shows nothing
  void (*BeforeSetup)() = nullptr; // a model's own step just before SetupGear, if any
};

inline constexpr StartupForm kPlainStartup{1.0, false, false, nullptr};
inline constexpr StartupForm kAutoSettingStartup{1.0, true, false, nullptr};

// The footer of the Edit Other sheet.
enum class EditOtherFooter {
  Esc,           // "Hit ESC to exit..."
  EscOrRtMouse,  // "Hit ESC or RtMouse to exit..."
};

struct ModelDefinition {
  ProgramFacts Facts;
  CommonModel* Common = nullptr;  // the model's shared variables, inside its module state
  void (*ResetState)() = nullptr; // module state back to its initial values (tests)

  // The model's own operations.
  // Loads the example model and copies its saved graph range into the working range.
  void (*ExampleData)() = nullptr;
  // Derives everything that depends on the dimensions; writes nothing: it returns what the
  // common core (or ShowSetup) shows.
  SetupReport (*SetupGear)() = nullptr;
  // Solves the linkage; sets Common->SolutionFailed on every call (and, for a model that
  // reports its failures, Common->FailureReport).
  void (*CalcGear)(double CrankAngle, double Gear) = nullptr;
  // Piston displacement of the last solution in per cent of stroke (PistonPercentOForm or
  // PistonPercentG0Form of the model's points).
  double (*PistonPercent)() = nullptr;
  void (*DrawGear)() = nullptr;
  void (*AnnotateGear)() = nullptr;
  void (*EditMain)() = nullptr;
  void (*EditGeometry)() = nullptr;
  // Model block and working graph range to the record (ClearRecord first, then SetSlot with
  // the one Status for every value) and back.
  void (*PackRecord)(ModelFileRecord& Rec, PackStatus& Status) = nullptr;
  UnpackOutcome (*UnpackRecord)(const ModelFileRecord& Rec) = nullptr;

  // The forms it varies.
  StartupForm Startup;
  EditOtherFooter OtherFooter = EditOtherFooter::Esc;
  const char* MovieBanner = nullptr;  // written into the animation's window before graphics

  // Optional: left empty, the common routine serves.
  // Shows a set-up report in a form of the model's own (a window of its own, a wait).
  void (*ShowSetup)(const SetupReport& Report) = nullptr;
  // The direction of running as the sweep and the animation read it (default: Forward >= 0).
  bool (*RunsForward)() = nullptr;
  void (*RunMovie)() = nullptr;
  void (*EditOther)() = nullptr;
  void (*TransferData)() = nullptr;
};

// What every model's header declares in its namespace: its own operations (PistonPercent:
// the piston displacement of the last solution in per cent of stroke), its definition and the
// operations table built from it.
#define VALVEGEAR_MODEL_OPERATIONS                                                      \
  void ExampleData();                                                                  \
  gearcommon::SetupReport SetupGear();                                                 \
  void CalcGear(double CrankAngle, double Gear);                                       \
  double PistonPercent();                                                              \
  void DrawGear();                                                                     \
  void AnnotateGear();                                                                 \
  void EditMain();                                                                     \
  void EditGeometry();                                                                 \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status);   \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec);      \
  const gearcommon::ModelDefinition& Definition();                                                 \
  const shell::GearModel& Model();

// The entries of a model's definition that name its own operations (and reset its State S), in
// the definition's order: between .Common and .Startup.
#define VALVEGEAR_OWN_OPERATIONS                                                        \
  .ResetState = [] { S = State{}; }, .ExampleData = ExampleData, .SetupGear = SetupGear, \
  .CalcGear = CalcGear, .PistonPercent = PistonPercent, .DrawGear = DrawGear,            \
  .AnnotateGear = AnnotateGear, .EditMain = EditMain, .EditGeometry = EditGeometry,      \
  .PackRecord = PackRecord, .UnpackRecord = UnpackRecord

// Defines the model's Definition() from the entries given (a ModelDefinition's designated initialisers)
// and Model(), the operations table the common core builds from it.
#define VALVEGEAR_DEFINE_MODEL(...)                                 \
  const gearcommon::ModelDefinition& Definition() {                             \
    static const gearcommon::ModelDefinition Defined{__VA_ARGS__};        \
    return Defined;                                                 \
  }                                                                 \
  const shell::GearModel& Model() { return gearcommon::GearModelOf<Definition>(); }

// Defines PackRecord and UnpackRecord of a model whose record is its parameter table's
// layout alone (Layout()), read without a test and without deriving anything.
#define VALVEGEAR_RECORD_FROM_LAYOUT()                                                    \
  void PackRecord(gearcommon::ModelFileRecord& Rec, gearcommon::PackStatus& Status) {     \
    gearcommon::PackLayout(Layout(), S.Mdl.Common.Description, Rec, Status);              \
  }                                                                                       \
  gearcommon::UnpackOutcome UnpackRecord(const gearcommon::ModelFileRecord& Rec) {        \
    return gearcommon::UnpackLayout(Layout(), Rec, S.Mdl.Common);                         \
  }

// The two forms of the sweep's piston position: from the gudgeon's x against its position at
// crank angle 0 (O, or G0) and the stroke, or the crank radius AC.
inline double PistonPercentOForm(double GX, double OX, double PistStroke) {
  return (GX - OX) / PistStroke * 100.0;
}
inline double PistonPercentG0Form(double GX, double G0X, double AC) {
  return (GX - G0X) / AC * 50.0;
}

// The direction of running of the model as the common routines read it.
inline bool RunsForward(const ModelDefinition& Def) {
  return Def.RunsForward ? Def.RunsForward() : Def.Common->Forward >= 0;
}

}  // namespace gearcommon
