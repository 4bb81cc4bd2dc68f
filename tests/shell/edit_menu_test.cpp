// The edit menu's dispatch and highlight walk, and the manual readers with a file in the
// current directory and with a file that is nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main_fake_model.h"
#include "shell/edit_menu.h"

namespace {

using program_fake::Log;

TEST(EditMenu, ReturnWalksTheSheetsInOrderThenTheManual) {
  // Return runs the highlighted item: Main, then Geometry, Other, Help; Escape leaves.
  program_fake::Start(program_fake::Spaced({"key Return", "key Return", "key Return", "key Return",
                                          "dump missing", "key x", "dump menu", "key Esc"}));
  shell::EditMenu();
  EXPECT_EQ(Log.Mains, 1);
  EXPECT_EQ(Log.Geometries, 1);
  EXPECT_EQ(Log.Others, 1);
  EXPECT_EQ(Log.Setups, 0);  // the main menu sets up after the edit menu, not the edit menu
  const std::vector<std::string> menu = program_fake::DumpRows("menu");
  ASSERT_EQ(menu.size(), 25u);
  EXPECT_NE(menu[2].find(" Edit menu "), std::string::npos) << menu[2];
  EXPECT_NE(menu[3].find(" Main    Geometry    Other    Help     Quit "), std::string::npos) << menu[3];
  // the gear manual named by the program is not found anywhere
  const std::vector<std::string> missing = program_fake::DumpRows("missing");
  ASSERT_EQ(missing.size(), 25u);
  EXPECT_NE(missing[1].find(" Gear Reference Manual "), std::string::npos) << missing[1];
  EXPECT_NE(missing[2].find("File \"zz9none.txt\" not found. Press a key..."), std::string::npos)
      << missing[2];
  EXPECT_NE(missing[21].find(" KeyChar,Home,PgUp,PgDn, Esc to exit "), std::string::npos);
}

TEST(EditMenu, HotLettersAndTheWaysOut) {
  struct Case {
    std::vector<std::string> keys;
    int mains, geometries, others;
  } cases[] = {
      {{"key Esc"}, 0, 0, 0},
      {{"keys q"}, 0, 0, 0},
      {{"key Up"}, 0, 0, 0},
      {{"click right 100 28"}, 0, 0, 0},
      {{"keys o", "keys g", "keys m", "keys z", "keys Z", "key Esc"}, 1, 1, 1},  // z: nothing
      {{"keys M", "keys M", "keys Q"}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string what = c.keys.front();
    program_fake::Start(program_fake::Spaced(c.keys));
    plat::Write("underneath");
    const std::string before = program_fake::RowText(1);
    shell::EditMenu();
    EXPECT_EQ(Log.Mains, c.mains) << what;
    EXPECT_EQ(Log.Geometries, c.geometries) << what;
    EXPECT_EQ(Log.Others, c.others) << what;
    EXPECT_EQ(program_fake::RowText(1), before) << what;
  }
}

TEST(ManualReader, PagesAFileOfTheCurrentDirectory) {
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir = program_fake::DumpDir() + "_cwd";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  {
    std::ofstream f("tman.txt", std::ios::binary);
    for (int i = 1; i <= 40; ++i) f << "manual line " << i << "\r\n";
  }
  // the name is found without regard to case, as on the PC
  program_fake::Start("wait 5\ndump page1\nkey PgDn\nwait 5\ndump page2\nkey Esc\n");
  shell::ShowManual("User Manual", "TMAN.TXT");
  std::filesystem::current_path(old);
  const std::vector<std::string> p1 = program_fake::DumpRows("page1");
  const std::vector<std::string> p2 = program_fake::DumpRows("page2");
  ASSERT_EQ(p1.size(), 25u);
  ASSERT_EQ(p2.size(), 25u);
  EXPECT_NE(p1[1].find(" User Manual "), std::string::npos) << p1[1];
  EXPECT_NE(p1[2].find("manual line 1 "), std::string::npos) << p1[2];
  EXPECT_NE(p1[19].find("manual line 18 "), std::string::npos) << p1[19];
  EXPECT_NE(p2[2].find("manual line 19 "), std::string::npos) << p2[2];
}

}  // namespace
