/*
 * Checks that shell::IsComplete accepts a fully bound GearModel and rejects one with a single
 * binding missing. FullTable fills the table with do-nothing stubs, and the test then clears one
 * entry at a time.
 */
#include "shell/gearmodel.h"

#include <gtest/gtest.h>

namespace {

void Nothing() {}
void Calc(double, double) {}
void Revolution(shell::StepArray&, shell::StepArray&, shell::StepArray&, std::int16_t&,
                shell::EventRecord&) {}
bool Failed() { return false; }

const shell::ProgramFacts kFacts{.Name = "test"};
// Has a Title but no Name, so a Program pointer that is not null must still be rejected.
const shell::ProgramFacts kNameless{.Title = "no name"};

shell::GearModel FullTable() {
  shell::GearModel m;
  m.Program = &kFacts;
  m.InitGearModel = m.SetupGear = m.DrawGear = m.AnnotateGear = m.RunMovie = Nothing;
  m.EditMain = m.EditGeometry = m.EditOther = m.TransferData = Nothing;
  m.CalcGear = Calc;
  m.CalcRevolution = Revolution;
  m.LastSolutionFailed = Failed;
  return m;
}

TEST(GearModelContract, EveryOperationMustBeBound) {
  EXPECT_TRUE(shell::IsComplete(FullTable()));
  EXPECT_FALSE(shell::IsComplete(shell::GearModel{}));
  using Op = void (*shell::GearModel::*)();
  // These nine share one signature, so a single member-pointer type can walk them; the other three
  // are cleared by hand below.
  for (Op op : {&shell::GearModel::InitGearModel, &shell::GearModel::SetupGear,
                &shell::GearModel::DrawGear, &shell::GearModel::AnnotateGear,
                &shell::GearModel::RunMovie, &shell::GearModel::EditMain,
                &shell::GearModel::EditGeometry, &shell::GearModel::EditOther,
                &shell::GearModel::TransferData}) {
    // A fresh table each pass keeps the cleared entry the only one missing; otherwise an earlier
    // null could hide an unchecked operation.
    shell::GearModel m = FullTable();
    m.*op = nullptr;
    EXPECT_FALSE(shell::IsComplete(m));
  }
  shell::GearModel m = FullTable();
  m.CalcGear = nullptr;
  EXPECT_FALSE(shell::IsComplete(m));
  m = FullTable();
  m.CalcRevolution = nullptr;
  EXPECT_FALSE(shell::IsComplete(m));
  m = FullTable();
  m.LastSolutionFailed = nullptr;
  EXPECT_FALSE(shell::IsComplete(m));
  m = FullTable();
  m.Program = nullptr;
  EXPECT_FALSE(shell::IsComplete(m));
  m.Program = &kNameless;
  EXPECT_FALSE(shell::IsComplete(m));
}

}  // namespace
