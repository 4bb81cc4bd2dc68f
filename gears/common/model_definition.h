// What a gear model states about itself: its facts, its own operations and the few forms in
// which it differs from the others. The common core builds the whole operations table the
// shell sees from this (gear_model.h): every operation a model leaves empty is the common one.
// A model's model.cpp includes it; its header and solver need only operations.h.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "gears/common/common_model.h"
#include "gears/common/operations.h"
#include "gears/common/params.h"
#include "gears/common/record.h"
#include "shell/gearmodel.h"

namespace gearcommon {

// The facts of a program, in the one form the shell reads them.
using ProgramFacts = shell::ProgramFacts;

// An entry a definition must state. It has no default: a definition that leaves it out does not
// build, whatever the compiler. It reads as what it holds: an operation is called, the model's
// variables are reached through it, the facts are a ProgramFacts.
template <class T>
class Required {
  // a pointer to variables, such as Common (not to an operation)
  static constexpr bool kToObject =
      std::is_pointer_v<T> && std::is_object_v<std::remove_pointer_t<T>>;

 public:
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Required> && std::convertible_to<U, T>)
  constexpr Required(U&& Value) : value_(std::forward<U>(Value)) {}
  constexpr operator T() const { return value_; }
  constexpr T operator->() const requires kToObject { return value_; }
  constexpr auto& operator*() const requires kToObject { return *value_; }

 private:
  T value_;
};

// The facts: stated as `.Facts = ProgramFacts{...}`, read as the ProgramFacts they are.
template <class T>
  requires std::is_class_v<T>
class Required<T> : public T {
 public:
  constexpr Required(const T& Value) : T(Value) {}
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

// A model's definition, written in its model.cpp with designated initialisers. The entries
// up to Layout are Required: leaving one out is a compile error at the model's own line; the
// rest default to the common form.
struct ModelDefinition {
  Required<ProgramFacts> Facts;
  Required<CommonModel*> Common;  // the model's shared variables, inside its module state
  Required<void (*)()> ResetState; // module state back to its initial values (tests)

  // The model's own operations.
  // Loads the example model and copies its saved graph range into the working range.
  Required<void (*)()> ExampleData;
  // Derives everything that depends on the dimensions; writes nothing: it returns what the
  // common core (or ShowSetup) shows.
  Required<SetupReport (*)()> SetupGear;
  // Solves the linkage; sets Common->SolutionFailed on every call (and, for a model that
  // reports its failures, Common->FailureReport).
  Required<void (*)(double CrankAngle, double Gear)> CalcGear;
  // Piston displacement of the last solution in per cent of stroke (PistonPercentOForm or
  // PistonPercentG0Form of the model's points).
  Required<double (*)()> PistonPercent;
  Required<void (*)()> DrawGear;
  Required<void (*)()> AnnotateGear;
  Required<void (*)()> EditMain;
  Required<void (*)()> EditGeometry;
  // The data file record of the parameter table (params.cpp).
  Required<const RecordLayout& (*)()> Layout;

  // Model block and working graph range to the record (ClearRecord first, then SetSlot with
  // the one Status for every value) and back. Left empty, the record is the layout alone,
  // read without a test and without deriving anything (PackRecordOf, UnpackRecordOf).
  void (*PackRecord)(ModelFileRecord& Rec, PackStatus& Status) = nullptr;
  UnpackOutcome (*UnpackRecord)(const ModelFileRecord& Rec) = nullptr;

  // The forms it varies.
  StartupForm Startup = kPlainStartup;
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

// The model's record as its PackRecord writes it, or its layout alone (PackLayout) when it
// states none; and back (UnpackLayout).
void PackRecordOf(const ModelDefinition& Def, ModelFileRecord& Rec, PackStatus& Status);
UnpackOutcome UnpackRecordOf(const ModelDefinition& Def, const ModelFileRecord& Rec);

// The direction of running of the model as the common routines read it.
inline bool RunsForward(const ModelDefinition& Def) {
  return Def.RunsForward ? Def.RunsForward() : Def.Common->Forward >= 0;
}

}  // namespace gearcommon
