// The heap used as a stack: mark, take, release, and the out-of-heap figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/platform.h"

namespace {

class Heap : public ::testing::Test {
 protected:
  void SetUp() override { plat::HeapSetSize(10000); }
  void TearDown() override { plat::HeapSetSize(plat::kDefaultHeapBytes); }
};

TEST_F(Heap, BlocksComeFromTheTopAndAReleaseGivesBackEverythingAboveTheMark) {
  EXPECT_EQ(plat::HeapMaxAvail(), 10000u);
  EXPECT_EQ(plat::HeapMemAvail(), 10000u);
  const plat::HeapMark outer = plat::HeapMarkNow();
  auto* screen = static_cast<unsigned char*>(plat::HeapTake(4000));
  ASSERT_NE(screen, nullptr);
  std::memset(screen, 0xAB, 4000);
  const plat::HeapMark inner = plat::HeapMarkNow();
  EXPECT_EQ(inner, outer + 4000);
  auto* second = static_cast<unsigned char*>(plat::HeapTake(3000));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, screen + 4000);  // a block starts at the mark taken before it
  EXPECT_EQ(plat::HeapMaxAvail(), 3000u);

  plat::HeapRelease(inner);
  EXPECT_EQ(plat::HeapMaxAvail(), 6000u);
  EXPECT_EQ(screen[3999], 0xAB);  // blocks below the mark are untouched
  EXPECT_EQ(plat::HeapTake(3000), second);  // the same room again
  plat::HeapRelease(outer);
  EXPECT_EQ(plat::HeapMemAvail(), 10000u);
  plat::HeapRelease(inner);  // a mark above the top gives nothing back and takes nothing
  EXPECT_EQ(plat::HeapMemAvail(), 10000u);
}

TEST_F(Heap, ABlockThatDoesNotFitIsRefusedAndChangesNothing) {
  ASSERT_NE(plat::HeapTake(6000), nullptr);
  EXPECT_EQ(plat::HeapMaxAvail(), 4000u);
  EXPECT_EQ(plat::HeapTake(4001), nullptr);
  EXPECT_EQ(plat::HeapMaxAvail(), 4000u);
  EXPECT_EQ(plat::HeapMemAvail(), 4000u);
  EXPECT_NE(plat::HeapTake(4000), nullptr);  // exactly what is left still fits
  EXPECT_EQ(plat::HeapMaxAvail(), 0u);
  EXPECT_EQ(plat::HeapTake(1), nullptr);
}

TEST_F(Heap, BlocksAreRoundedToEightBytesAndAlignedForDoubles) {
  void* a = plat::HeapTake(1);
  void* b = plat::HeapTake(13);
  EXPECT_EQ(plat::HeapMaxAvail(), 10000u - 8 - 16);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % alignof(double), 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(double), 0u);
}

TEST_F(Heap, TheDefaultSizeHoldsTheLargestUsesAtOnce) {
  plat::HeapSetSize(plat::kDefaultHeapBytes);
  // the file picker's name table over four saved screens
  for (int i = 0; i < 4; ++i) ASSERT_NE(plat::HeapTake(4000), nullptr);
  EXPECT_NE(plat::HeapTake(65000), nullptr);
}

TEST_F(Heap, AScopedMarkGivesBackWhatWasTakenInItsScopeOnEveryWayOut) {
  ASSERT_NE(plat::HeapTake(1000), nullptr);  // held below every mark here
  auto take_in_scope = [](bool leave_early) {
    const plat::ScopedHeapMark mark;
    if (plat::HeapTake(2000) == nullptr) return false;
    if (leave_early) return true;
    {
      const plat::ScopedHeapMark inner;
      if (plat::HeapTake(3000) == nullptr) return false;
    }
    EXPECT_EQ(plat::HeapMemAvail(), 7000u);  // the inner scope gave back its own block only
    return plat::HeapTake(500) != nullptr;
  };
  for (const bool leave_early : {true, false}) {
    SCOPED_TRACE(leave_early);
    EXPECT_TRUE(take_in_scope(leave_early));
    EXPECT_EQ(plat::HeapMemAvail(), 9000u);
  }
}

#if defined(__SANITIZE_ADDRESS__)
TEST_F(Heap, UsingAReleasedBlockIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const plat::HeapMark m = plat::HeapMarkNow();
        auto* p = static_cast<volatile unsigned char*>(plat::HeapTake(64));
        plat::HeapRelease(m);
        p[10] = 1;
      },
      "use-after-poison");
}
#endif

}  // namespace
