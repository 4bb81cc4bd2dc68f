// Keyboard queue, mouse driver and the headless script's timing, in this process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backend/headless.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "support.h"

namespace {

// The cast through uint8_t keeps codes above 127 positive: where char is signed, the 132 of
// Ctrl+PgUp would otherwise come back as -124 and match no expected value.
std::vector<int> ReadBytes(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(plat::ReadKey()));
  return out;
}

// Plain keys take one read and extended keys two, a 0 and then the scan code, so the length of the
// expected list also sets how many reads are made.
TEST(Keyboard, NamedKeysReadAsTheirPcCodes) {
  struct Case {
    const char* line;
    std::vector<int> bytes;
  } cases[] = {
      {"key Return", {13}},        {"key Esc", {27}},           {"key Tab", {9}},
      {"key Backspace", {8}},      {"key Space", {32}},         {"key a", {'a'}},
      {"key Q", {'Q'}},            {"key #", {'#'}},            {"key Home", {0, 71}},
      {"key Up", {0, 72}},         {"key PgUp", {0, 73}},       {"key Left", {0, 75}},
      {"key Right", {0, 77}},      {"key End", {0, 79}},        {"key Down", {0, 80}},
      {"key PgDn", {0, 81}},       {"key Ctrl+Left", {0, 115}}, {"key Ctrl+Right", {0, 116}},
      {"key Ctrl+PgDn", {0, 118}}, {"key Ctrl+Home", {0, 119}}, {"key Ctrl+PgUp", {0, 132}},
      {"key F1", {0, 59}},         {"key F10", {0, 68}},        {"scan 83", {0, 83}},
      {"keys 1.5 x", {'1', '.', '5', ' ', 'x'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    backend::InstallHeadlessForTest(std::string(c.line) + "\n");
    EXPECT_EQ(ReadBytes(static_cast<int>(c.bytes.size())), c.bytes);
    // A byte left over here would mean that the key queued more than its expected codes, which the
    // fixed number of reads above cannot notice.
    EXPECT_FALSE(plat::KeyPressed());
  }
}

TEST(Keyboard, AnExtendedKeyWaitsAsZeroThenItsScanCode) {
  backend::InstallHeadlessForTest("key F1\nkey a\n");
  ASSERT_TRUE(plat::KeyPressed());
  EXPECT_EQ(plat::ReadKey(), 0);
  EXPECT_TRUE(plat::KeyPressed());  // the scan code still waits
  EXPECT_EQ(plat::ReadKey(), 59);
  EXPECT_EQ(plat::ReadKey(), 'a');
  EXPECT_EQ(plat::UpCase('a'), 'A');
  // '{' directly follows 'z' in ASCII, so this checks the upper end of the range that UpCase
  // changes; 0x82 checks that a byte outside ASCII passes through unaltered.
  EXPECT_EQ(plat::UpCase('{'), '{');
  EXPECT_EQ(plat::UpCase(static_cast<char>(0x82)), static_cast<char>(0x82));
}

TEST(Keyboard, TheQueueHoldsAboutFifteenKeysAndDropsTheRest) {
  // With an empty script, the keys fed below are the only ones that can be counted.
  backend::InstallHeadlessForTest("");
  for (int i = 0; i < 40; ++i) plat::FeedKey(static_cast<uint8_t>('a' + i % 26));
  plat::FeedExtendedKey(59);
  int n = 0;
  // The limit of 100 ends the loop even if the queue never runs empty, so such a failure shows up
  // in the count and not as a hang.
  while (plat::KeyPressed() && n < 100) {
    plat::ReadKey();
    ++n;
  }
  EXPECT_GE(n, 15);
  // Forty plain keys and one extended key of two bytes would make 42 reads if nothing were
  // dropped, so at most 40 proves that the queue has a limit without fixing its exact size.
  EXPECT_LE(n, 40);
}

TEST(HeadlessClock, KeysWaitForTheirTimeAndABlockingReadMovesTheClockOn) {
  // Waits add up along the script: x is due at 500 ms and y at 500 + 2000 = 2500 ms, however late
  // x is read.
  backend::InstallHeadlessForTest("wait 500\nkey x\nwait 2000\nkey y\n");
  EXPECT_EQ(backend::HeadlessClockMs(), 0);
  plat::Delay(400);
  EXPECT_FALSE(plat::KeyPressed());
  EXPECT_EQ(backend::HeadlessClockMs(), 401);  // a fruitless poll costs 1 ms
  // 401 + 99 brings the clock to exactly 500, the moment x is due, so the next poll has to find
  // it.
  plat::Delay(99);
  EXPECT_TRUE(plat::KeyPressed());
  EXPECT_EQ(plat::ReadKey(), 'x');
  const long long before = backend::HeadlessClockMs();
  EXPECT_LT(before, 2500);
  EXPECT_EQ(plat::ReadKey(), 'y');  // nothing waits: the clock moves to the key
  EXPECT_EQ(backend::HeadlessClockMs(), 2500);
  int b = -1, x = -1, y = -1;
  plat::MouseDriverState(b, x, y);  // a mouse read that finds no button costs 1 ms too
  EXPECT_EQ(b, 0);
  EXPECT_EQ(backend::HeadlessClockMs(), 2501);
}

TEST(HeadlessClock, AKeyAlreadyWaitingAtStartIsThereForTheFirstLook) {
  backend::InstallHeadlessForTest("key g\n");
  plat::Delay(400);
  EXPECT_TRUE(plat::KeyPressed());
  EXPECT_EQ(plat::ReadKey(), 'g');
}

TEST(HeadlessClock, TenSecondsOfFruitlessPollsAfterTheScriptEndTheRun) {
  // The limit counts from the key at 300 ms, and each fruitless poll adds 1 ms to its pause. So
  // 9900 polls make 9.9 s and 180 * (50 + 1) make 9.18 s, both within the limit with status 0,
  // while 10100 polls make 10.1 s and 200 * 51 make 10.2 s, which end the run with status 2.
  struct Case {
    int polls, delay_ms, status;
  } cases[] = {{9900, 0, 0}, {10100, 0, 2}, {180, 50, 0}, {200, 50, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.polls << " polls after pauses of " << c.delay_ms);
    // Output still buffered at the fork would be copied into the child and could be written twice,
    // so the buffers are emptied first.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // What the child writes to standard error goes to /dev/null, to keep it out of the test's
      // own output.
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      backend::InstallHeadlessForTest("wait 300\nkey a\n");
      // Status 3 is not expected by any case, so a wrong first key cannot pass for a normal end or
      // for the time limit. The child leaves by _exit so that it does not run the exit handlers
      // inherited from the test process.
      if (plat::ReadKey() != 'a') ::_exit(3);
      for (int i = 0; i < c.polls; ++i) {
        plat::Delay(c.delay_ms);
        plat::KeyPressed();
      }
      ::_exit(0);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), c.status);
  }
}

// The time of day is the real clock in hundredths, also while the headless clock is virtual:
// a virtual pause of 5 s leaves it where real time has it.
TEST(HeadlessClock, TimeOfDayIsTheRealClockInHundredths) {
  backend::InstallHeadlessForTest("");
  const auto hundredths_of_day = [] {
    // Starting at -1, outside every valid range, shows up a field that GetTime fails to fill in.
    int h = -1, m = -1, s = -1, c = -1;
    plat::GetTime(h, m, s, c);
    EXPECT_TRUE(h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60 && c >= 0 && c < 100)
        << h << ":" << m << ":" << s << "." << c;
    // For example 1:02:03.04 becomes ((60 + 2) * 60 + 3) * 100 + 4 = 372304.
    return ((h * 60L + m) * 60 + s) * 100 + c;
  };
  const long t0 = hundredths_of_day();
  ::usleep(120 * 1000);
  const long t1 = hundredths_of_day();
  plat::Delay(5000);
  const long t2 = hundredths_of_day();
  // The count starts again from 0 at midnight, which would make a difference negative, so this
  // check has to come before the comparisons.
  if (t2 < t0) GTEST_SKIP() << "midnight passed";
  EXPECT_GE(t1 - t0, 11);  // 120 ms of real time: at least 11 hundredths on
  EXPECT_LT(t1 - t0, 300);
  // A real pause of 5 s would add 500 hundredths; the bound of 300 stays below that and still
  // leaves room for a slow machine.
  EXPECT_LT(t2 - t1, 300);  // the virtual pause took no real time
  EXPECT_GE(backend::HeadlessClockMs(), 5000);
}

TEST(Mouse, AClickIsAPressThatThePollingProgramSeesThenARelease) {
  backend::InstallHeadlessForTest("click right 83 17\nkey z\n");
  int count = 0;
  ASSERT_TRUE(plat::MouseVectorSet());
  EXPECT_NE(plat::MouseDriverReset(count), 0);
  EXPECT_EQ(count, 3);
  int b = 0, x = 0, y = 0;
  // Each state read takes the next mouse event that is due: this one gets the press, and the
  // second one below gets the release.
  plat::MouseDriverState(b, x, y);
  EXPECT_EQ(b, 2);
  // 83 / 8 is cell 10, which starts at 80, and 17 / 8 is cell 2, which starts at 16.
  EXPECT_EQ(x, 80);  // text mode: whole cells of 8 by 8
  EXPECT_EQ(y, 16);
  EXPECT_FALSE(plat::KeyPressed());  // the key comes after the release
  plat::MouseDriverState(b, x, y);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(x, 80);
  EXPECT_TRUE(plat::KeyPressed());
  EXPECT_EQ(plat::ReadKey(), 'z');
}

TEST(Mouse, ABlockingKeyReadLetsAClickGoBy) {
  backend::InstallHeadlessForTest("click left 8 8\nkey k\n");
  EXPECT_EQ(plat::ReadKey(), 'k');
  int b = 0, x = 0, y = 0;
  plat::MouseDriverState(b, x, y);
  EXPECT_EQ(b, 0);
  // The click's buttons are gone but its position stays, since the blocking read went through the
  // press and the release on its way to the key.
  EXPECT_EQ(x, 8);
}

TEST(Mouse, PointerCounterVerticalRangeAndGraphicsCoordinates) {
  backend::InstallHeadlessForTest("click left 600 300\nclick middle 100 300\n");
  int count = 0;
  plat::MouseDriverReset(count);
  EXPECT_FALSE(plat::MousePointerShown());
  plat::MouseDriverShow();
  EXPECT_TRUE(plat::MousePointerShown());
  plat::MouseDriverShow();  // the counter stops at 0
  // If the extra show had been counted, this single hide would leave the pointer visible.
  plat::MouseDriverHide();
  EXPECT_FALSE(plat::MousePointerShown());
  plat::MouseDriverHide();
  plat::MouseDriverShow();
  EXPECT_FALSE(plat::MousePointerShown());  // two hides need two shows
  plat::MouseDriverShow();
  EXPECT_TRUE(plat::MousePointerShown());

  plat::detail::EnteredGraphics();
  plat::MouseDriverSetYRange(0, 349);
  int b = 0, x = 0, y = 0;
  plat::MouseDriverState(b, x, y);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(x, 600);
  // 300 is not a multiple of 8, so reading it back unchanged shows that graphics coordinates are
  // not cut to whole cells.
  EXPECT_EQ(y, 300);
  plat::MouseDriverSetYRange(250, 20);  // taken either way round; the pointer is held in it
  plat::MouseDriverState(b, x, y);
  // The pointer was at 300, outside the new range of 20 to 250, so it is moved to the nearer end.
  EXPECT_EQ(y, 250);
  int lo = 0, hi = 0;
  EXPECT_TRUE(plat::MouseYRange(lo, hi));
  EXPECT_EQ(lo, 20);
  EXPECT_EQ(hi, 250);
  plat::MouseDriverState(b, x, y);  // the middle click, held within the range
  EXPECT_EQ(b, 4);
  EXPECT_EQ(y, 250);
  plat::detail::LeftGraphics();  // text mode again: 0..199
  EXPECT_TRUE(plat::MouseYRange(lo, hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 199);
  plat::MouseDriverState(b, x, y);
  EXPECT_LE(y, 199);
}

TEST(Mouse, MouseNoneMeansNoDriver) {
  backend::InstallHeadlessForTest("mouse none\nclick left 8 8\nkey k\n");
  EXPECT_FALSE(plat::MouseVectorSet());
  int count = 7;
  EXPECT_EQ(plat::MouseDriverReset(count), 0);
  EXPECT_EQ(plat::ReadKey(), 'k');
}

TEST(HeadlessDump, TakenWhenTheProgramHasDealtWithTheKeysBeforeIt) {
  testsupport::TempCwd tmp;
  backend::InstallHeadlessForTest("key a\ndump d1\n", tmp.dir());
  plat::SetVideoMode(3);
  plat::Write("before");
  ASSERT_TRUE(plat::KeyPressed());
  EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "/d1.txt"));
  EXPECT_EQ(plat::ReadKey(), 'a');
  // This text is written after 'a' has been read but before the next poll, so the dump must
  // contain it.
  plat::Write(" after");
  // With no key left, this poll is what takes the dump, so it has to come before the file is read.
  EXPECT_FALSE(plat::KeyPressed());
  const std::vector<std::string> rows = testsupport::Lines(testsupport::ReadFile(tmp.dir() + "/d1.txt"));
  ASSERT_EQ(rows.size(), 25u);
  // The 12 characters written are padded with 68 spaces to the full row of 80.
  EXPECT_EQ(rows[0], "before after" + std::string(68, ' '));
  EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "/d1.png"));
}

TEST(HeadlessDump, InGraphicsModeAPictureOfTheVisiblePageToo) {
  testsupport::TempCwd tmp;
  backend::InstallHeadlessForTest("dump g\nkey x\ndump g\n", tmp.dir());
  int driver = gfx::kDetect, mode = 0;
  gfx::InitGraph(driver, mode, "");
  ASSERT_EQ(gfx::GraphResult(), gfx::grOk);
  gfx::PutPixel(10, 10, 15);
  EXPECT_TRUE(plat::KeyPressed());  // the dump is taken, then the key comes
  const std::string png = testsupport::ReadFile(tmp.dir() + "/g.png");
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_TRUE(std::filesystem::exists(tmp.dir() + "/g.txt"));
  EXPECT_EQ(plat::ReadKey(), 'x');
  // Graphics must be closed before the next poll, because that poll takes the second dump in
  // whatever mode is then active, under the same name as the first.
  gfx::CloseGraph();
  EXPECT_FALSE(plat::KeyPressed());
  // in text mode again: the text rows, and no stale picture beside them
  EXPECT_TRUE(std::filesystem::exists(tmp.dir() + "/g.txt"));
  EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "/g.png"));
}

}  // namespace
