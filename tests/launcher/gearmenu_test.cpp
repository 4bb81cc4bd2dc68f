// The menu of the eleven simulators in this process: what it leaves on the screen after a
// choice, and that it writes in the console's colours, setting none of its own.
#include <gtest/gtest.h>

#include <string>

#include "launcher/menu.h"
#include "platform/backend/headless.h"
#include "platform/platform.h"

namespace {

std::string Row(int row) {
  std::string s;
  const uint8_t* cell = plat::VideoMemory() + (row - 1) * plat::kTextCols * 2;
  for (int c = 0; c < plat::kTextCols; ++c) s += static_cast<char>(cell[c * 2]);
  return s;
}

std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

void Start(const std::string& script, uint8_t attr) {
  backend::InstallHeadlessForTest(script);
  plat::SetVideoMode(3);
  plat::Window(1, 1, plat::kTextCols, plat::kTextRows);
  plat::SetTextAttr(attr);
}

TEST(GearMenu, AChoiceLeavesOneMomentPleaseBelowThePrompt) {
  Start("wait 500\nkeys k\n", 0x07);
  EXPECT_EQ(launcher::GearMenu(), 11);
  EXPECT_EQ(Row(20), Padded("                   ***  Select A..K or Q  ***"));
  EXPECT_EQ(Row(21), Padded("One moment please..."));
  EXPECT_EQ(plat::WhereX(), 1);
  EXPECT_EQ(plat::WhereY(), 22);
}

TEST(GearMenu, QuitWritesNothingMore) {
  Start("wait 500\nkeys q\n", 0x07);
  EXPECT_EQ(launcher::GearMenu(), 0);
  EXPECT_EQ(Row(21), Padded(""));
  EXPECT_EQ(plat::WhereX(), 1);
  EXPECT_EQ(plat::WhereY(), 21);
}

TEST(GearMenu, ClearsAndWritesInTheConsolesColours) {
  Start("wait 500\nkeys a\n", 0x1E);
  plat::VideoMemory()[0] = 'x';  // something left on the screen before the menu
  plat::VideoMemory()[1] = 0x4F;
  EXPECT_EQ(launcher::GearMenu(), 1);
  EXPECT_EQ(Row(1), Padded("                   LOCOMOTIVE VALVE GEAR SIMULATIONS"));
  int other = 0;
  for (int i = 1; i < plat::kTextBytes; i += 2) other += plat::VideoMemory()[i] != 0x1E;
  EXPECT_EQ(other, 0);
}

}  // namespace
