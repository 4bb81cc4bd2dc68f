// A headless machine with the text screen and the toolkit started as a program starts them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"
#include "gears/common/gear_model.h"
#include "gears/common/model_definition.h"
#include "gears/common/real6.h"
#include "gears/common/record.h"
#include "graphics/geometry.h"

namespace geartest {

inline void StartMachine(const std::string& script = "", bool with_mouse = false) {
  testsupport::StartHeadlessText((with_mouse ? "" : "mouse none\n") + script,
                                 ::testing::TempDir());
  state::GlobalStateInit();
}

// Characters of screen row `row`, columns `from` to `to` (1-based, inclusive).
inline std::string RowText(int row, int from = 1, int to = plat::kTextCols) {
  std::string s;
  const uint8_t* vm = plat::VideoMemory();
  for (int c = from; c <= to; ++c) s += static_cast<char>(vm[(row - 1) * 160 + (c - 1) * 2]);
  return s;
}

// The text rows of a dump the script wrote into the test's temporary folder.
inline std::vector<std::string> ReadDump(const std::string& Name) {
  std::ifstream In(::testing::TempDir() + Name + ".txt");
  std::vector<std::string> Rows;
  for (std::string Line; std::getline(In, Line);) Rows.push_back(Line);
  return Rows;
}

// True when dump row `Row` (1-based) holds Text.
inline bool DumpRowHas(const std::vector<std::string>& Rows, int Row, const std::string& Text) {
  return Row >= 1 && Row <= static_cast<int>(Rows.size()) &&
         Rows[Row - 1].find(Text) != std::string::npos;
}

// A gear model at its start-up state on a headless machine: the fixture of every model's
// tests. StateT S is the model's module state, Def its definition.
template <class StateT, StateT& S, const gearcommon::ModelDefinition& (*Def)()>
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Restarts the machine with a script and the model at its start-up state.
  void Start(const std::string& script) {
    StartMachine(script);
    S = StateT{};
    gearcommon::InitGearModelOf(Def());
  }
  auto& M() { return S.Mdl; }
  gearcommon::CommonModel& C() { return S.Mdl.Common; }
  auto& R() { return S.Rt; }
};

// A definition of no model's operations, with the given variables: the fakes of the common
// core's tests set only the entries they use (an entry left empty is not called).
inline gearcommon::ModelDefinition DefinitionOver(gearcommon::CommonModel& Common) {
  return {.Facts = gearcommon::ProgramFacts{},
          .Common = &Common,
          .ResetState = nullptr,
          .ExampleData = nullptr,
          .SetupGear = nullptr,
          .CalcGear = nullptr,
          .PistonPercent = nullptr,
          .DrawGear = nullptr,
          .AnnotateGear = nullptr,
          .EditMain = nullptr,
          .EditGeometry = nullptr,
          .Layout = nullptr};
}

// The model's record as its PackRecord writes it (every value storable).
inline gearcommon::ModelFileRecord Packed(const gearcommon::ModelDefinition& D) {
  gearcommon::ModelFileRecord Rec;
  gearcommon::PackStatus St;
  gearcommon::PackRecordOf(D, Rec, St);
  EXPECT_TRUE(St.Ok);
  return Rec;
}

// v as a data file gives it back (rounded to the 6-byte real).
inline double Rounded(double v) { return gearcommon::DecodeReal6(*gearcommon::EncodeReal6(v)); }

// Both coordinates of P within Tol of (X, Y).
inline void ExpectPoint(const geom::Point& P, double X, double Y, const char* What,
                        double Tol = 5e-5) {
  EXPECT_NEAR(P.X, X, Tol) << What;
  EXPECT_NEAR(P.Y, Y, Tol) << What;
}

}  // namespace geartest
