#include "shell/bound_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shell reads the program's facts from the table it was given, so a program has them once.
TEST(BoundModel, TheProgramsFactsAreThoseOfTheBoundTable) {
  static const shell::ProgramFacts first{.Name = "one", .Title = "First [One]", .DataExt = ".lo1",
                                         .SubVersion = 1.25, .Manual = "one.txt"};
  static const shell::ProgramFacts second{.Name = "two", .Title = "Second [Two]",
                                          .DataExt = ".lo2", .SubVersion = 2.5,
                                          .Manual = "two.txt"};
  static const shell::GearModel one{.Program = &first};
  static const shell::GearModel two{.Program = &second};
  shell::BindModel(one);
  EXPECT_EQ(&shell::Program(), &first);
  shell::BindModel(two);
  EXPECT_EQ(&shell::Program(), &second);
  EXPECT_EQ(std::string(shell::Program().Manual), "two.txt");
  EXPECT_EQ(shell::Program().SubVersion, 2.5);
}

}  // namespace
