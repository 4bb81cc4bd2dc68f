// The tmux driver the terminal tests share: every session has a server of its own, so one
// started as soon as the one before has gone starts, however slowly that one's server ends.
// Skipped where tmux is not installed.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tmux_session.h"

namespace {

TEST(TmuxDriver, TwoSessionsAtOnceAreApart) {
  const std::string tmux = testsupport::FindTmux();
  if (tmux.empty()) GTEST_SKIP() << "no tmux";
  testsupport::Tmux second(tmux);
  {
    testsupport::Tmux first(tmux);
    ASSERT_TRUE(first.Start("echo first; sleep 60", 80, 24));
    ASSERT_TRUE(second.Start("echo second; sleep 60", 80, 24));
    const std::string one = first.WaitFor("first", 10000), two = second.WaitFor("second", 10000);
    EXPECT_NE(one.find("first"), std::string::npos) << one;
    EXPECT_EQ(one.find("second"), std::string::npos) << one;
    EXPECT_NE(two.find("second"), std::string::npos) << two;
    EXPECT_EQ(two.find("first"), std::string::npos) << two;
  }
  // the first one's end leaves the second running
  EXPECT_NE(second.Pane().find("second"), std::string::npos);
}

// A server told to end takes a while over a long history to free; meanwhile it drops any
// client that reaches it.
TEST(TmuxDriver, ASessionStartsRightAfterTheOneBeforeHasGone) {
  const std::string tmux = testsupport::FindTmux();
  if (tmux.empty()) GTEST_SKIP() << "no tmux";
  {
    testsupport::Tmux slow(tmux);
    ASSERT_TRUE(slow.Start("sleep 60", 80, 24));
    slow.Run("set -g history-limit 1000000");
    slow.Run("new-window -t s: 'seq 1 300000; echo written; sleep 60'");
    const std::string pane = slow.WaitFor("written", 30000);
    ASSERT_NE(pane.find("written"), std::string::npos) << slow.Run("list-windows") << pane;
  }
  testsupport::Tmux next(tmux);
  ASSERT_TRUE(next.Start("echo next; sleep 60", 80, 24));
  EXPECT_NE(next.WaitFor("next", 10000).find("next"), std::string::npos);
}

}  // namespace
