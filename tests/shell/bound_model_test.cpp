#include "shell/bound_model.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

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

// A program that reaches its model before one is bound, or through a table without its facts,
// has a fault of its own: it says so and ends with the failure status of a programming error
// (3), the exit handlers run. The message goes to standard output, sent here to the error stream
// the death test reads.
void InChild(void (*reach)()) {
  std::fflush(stdout);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  plat::AddExitHandler([] { std::fputs("[exit handler]\n", stderr); });
  reach();
  std::fputs("returned\n", stderr);
  std::exit(0);
}

TEST(BoundModelDeathTest, AProgrammingErrorEndsWithAFailureStatus) {
  // threadsafe: the case runs in a fresh process, where no model is bound yet
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(InChild([] { shell::BoundModel(); }), ::testing::ExitedWithCode(3),
              "^No gear model bound to the shell\n\\[exit handler\\]\n$");
  EXPECT_EXIT(InChild([] {
                static const shell::GearModel no_facts{};
                shell::BindModel(no_facts);
                shell::Program();
              }),
              ::testing::ExitedWithCode(3),
              "^The bound gear model has no program facts\n\\[exit handler\\]\n$");
}

}  // namespace
