// What every simulator of the suite does alike, run as whole programs on the headless backend:
// one table over the suite's list of programs (programs/list.txt, through the build's
// gears/models.inc), a row of each program's own details. The start-up screen, a damaged data
// file, random keys, and a model saved and restored by a fresh run.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/programs/program_fixture.h"

namespace {

using programtest::Has;
using programtest::Steps;
using testsupport::Lines;
using testsupport::ReadFile;
using testsupport::RunResult;
using testsupport::WriteFile;

const char* const kPrograms[] = {
#define VALVEGEAR_GEAR(n) #n,
#include "gears/models.inc"
#undef VALVEGEAR_GEAR
};

using Keys = std::vector<std::string>;

// A byte of a damaged file set to First + k * Step in its k-th file.
struct Patch {
  std::size_t At;
  int First, Step;
};

// Damaged data files, restored one after the other, each by a fresh run: their sizes (a file
// shorter than the record is refused with a message that waits for a key), the bytes some of
// them must hold, the keys after the restore, then (where Pool is given) Count keys drawn from
// Pool and the Tail keys; every dump named motion is a picture, and ListDump shows ListText.
struct DamagedFiles {
  unsigned Seed;
  std::vector<std::size_t> Sizes;
  std::vector<Patch> Patches = {};
  Keys After;
  Keys Pool = {};
  int Count = 0;
  Keys Tail = {};
  const char* ListDump = nullptr;
  const char* ListText = nullptr;
};

// Runs of random keys (Count of them, each from Pool, a wait between Wait and WaitTo - 1 ms
// after each) from one generator.
struct RandomKeys {
  unsigned Seed;
  int Runs, Count;
  Keys Pool;
  int Wait, WaitTo = 0;
};

// The example saved as mine after the Before steps, the file's slots checked, then restored by
// a fresh run (the pick lists it, the transfer names it): After Save between leaving Transfer
// and quitting, After Restore when Transfer is left; each (dump, text) of Shown holds.
struct SaveRestore {
  Keys Before = {};
  Keys AfterSave = {};
  Keys AfterRestore;
  std::vector<std::pair<int, std::string>> Slots;  // slot number, its six bytes
  std::vector<std::pair<const char*, std::string>> Shown;
};

struct ProgramRow {
  const char* Name;
  const char* Ext;
  // The start-up screen: the footer's title and the sub-version.
  const char* Title;
  const char* SubVersion;
  DamagedFiles Damaged;
  RandomKeys Random;
  SaveRestore Saved;
};

// The record's slot 0, the model number as a 6-byte real.
std::pair<int, std::string> ModelNumber(const char* bytes) { return {0, std::string(bytes, 6)}; }

// Keys of every kind in every screen, for the programs with no pool of their own.
const Keys kAnyKeys = {"key Return", "key Esc", "key Up", "key Down", "key Left", "key Right",
                       "key PgUp", "key PgDn", "key Home", "key End", "key Tab", "key Space",
                       "key Backspace", "keys e", "keys g", "keys m", "keys o", "keys v",
                       "keys s", "keys f", "keys d", "keys a", "keys i", "keys l", "keys 1",
                       "keys 2", "keys 9", "keys -", "keys .", "keys 0", "keys x", "keys y",
                       "click right 300 100", "click left 300 100"};

// A model saved with the x range zoomed out in the motion display.
const Keys kZoomedOut = {"keys d", "keys 1", "key Esc"};
// The Edit Other sheet after the restore.
const Keys kOtherSheet = {"keys e", "keys o", "dump other", "key Esc", "key Esc", "keys q"};

// The damaged-file keys of the programs that sweep, list and animate after the restore.
const Keys kListAndMovie = {"keys q", "keys d", "key Right", "keys a", "dump motion", "key Esc",
                            "keys v", "keys s", "keys i", "key Return", "keys 1", "dump list",
                            "key Esc", "key Esc", "key Esc", "keys m", "wait 300", "key Esc",
                            "keys q"};

// The file transfer menu's keys that restore the only file listed.
const Keys kRestoreTheFile = {"keys t", "keys r", "key Right", "key Return", "dump restored"};

const ProgramRow kRows[] = {
    {.Name = "rux1", .Ext = ".lo1", .Title = "Walschaerts Valve Gear Model [Rux1]",
     .SubVersion = "2.60",
     // EX (slot 31) not zero: no caution window in the way of the keys.
     .Damaged = {.Seed = 1, .Sizes = {556, 556, 556}, .Patches = {{186, 0x83, 0}},
                 .After = {"keys q", "keys d", "dump motion", "key Right", "keys a", "key Esc",
                           "keys v", "keys s", "keys 1", "dump list", "key Esc", "keys i",
                           "keys x", "key Esc", "key Esc", "keys q"},
                 .ListDump = "list", .ListText = " Summary Event Listing "},
     // Also on the sheets: named keys and typed characters, at random pauses.
     .Random = {.Seed = 1, .Runs = 3, .Count = 400,
                .Pool = {"key Return", "key Esc", "key Up", "key Down", "key Left", "key Right",
                         "key PgUp", "key PgDn", "key Home", "key End", "key Tab",
                         "key Backspace", "key Space", "keys e", "keys m", "keys g", "keys o",
                         "keys v", "keys s", "keys f", "keys d", "keys t", "keys i", "keys q",
                         "keys 0", "keys 1", "keys 2", "keys 3", "keys 4", "keys 5", "keys 6",
                         "keys 7", "keys 8", "keys 9", "keys .", "keys -", "keys x", "keys y",
                         "keys z"},
                .Wait = 50, .WaitTo = 450},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x81\0\0\0\0\0")},
               .Shown = {{"other", "-4.60"},     // -2 - 13/5
                         {"other", "13.60"}}}},  // 11 + 13/5
    {.Name = "rux2", .Ext = ".lo2", .Title = "Walschaerts Valve Gear Model [Rux2]",
     .SubVersion = "1.50",
     .Damaged = {.Seed = 2, .Sizes = {556, 556, 556},
                 .After = kListAndMovie, .ListDump = "list",
                 .ListText = " Summary Event Listing "},
     .Random = {.Seed = 2, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x82\0\0\0\0\0")},
               .Shown = {{"other", "-4.60"},     // -2 - 13/5
                         {"other", "13.60"}}}},  // 11 + 13/5
    {.Name = "dun1", .Ext = ".lo4", .Title = "Stephensons Valve Gear Model [Dun1]",
     .SubVersion = "2.50",
     .Damaged = {.Seed = 4, .Sizes = {556},
                 .After = {"keys q", "keys d", "dump motion", "key Right", "key Right",
                           "key Esc", "keys v", "keys s", "dump single", "keys 1", "key Esc",
                           "keys q", "keys q", "keys m", "key Esc", "keys q"},
                 .ListDump = "single", .ListText = " Ind Diag "},
     .Random = {.Seed = 3, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x83\0\0\0\0\0")},
               .Shown = {{"other", "-4.60"},     // -2 - 13/5
                         {"other", "13.60"}}}},  // 11 + 13/5
    {.Name = "dun2", .Ext = ".lo5", .Title = "Stephensons Valve Gear Model [Dun2]",
     .SubVersion = "2.50",
     .Damaged = {.Seed = 5, .Sizes = {556},
                 .After = {"keys q", "keys d", "key Right", "key Esc", "keys v", "keys s",
                           "dump single", "keys i", "key Return", "keys q", "keys f", "key Esc",
                           "keys y", "keys l", "key Esc", "keys q", "keys q", "keys m",
                           "key Esc", "keys q"},
                 .ListDump = "single", .ListText = " Ind Diag "},
     .Random = {.Seed = 4, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x83\0\0\0\0\x20")},
               .Shown = {{"other", "-4.60"},     // -2 - 13/5
                         {"other", "13.60"}}}},  // 11 + 13/5
    // Except at start-up every set-up waits in its "Initialisation" window for a key.
    {.Name = "fom1", .Ext = ".lo3", .Title = "Simple Eccentric Valve Gear Model [Fom1]",
     .SubVersion = "2.50",
     // After the restore the set-up may wait twice (a note on the valve travel, then the
     // rest); a Space that finds the main menu only moves its highlight.
     .Damaged = {.Seed = 77, .Sizes = {556, 556, 556},
                 .After = {"keys q", "key Space", "key Space", "keys d", "key Right",
                           "key Right", "key Left", "dump motion", "key Esc", "keys v",
                           "keys s", "keys i", "keys x", "keys 1", "dump list1", "key Esc",
                           "key Esc", "keys q", "keys q"},
                 .ListDump = "list1", .ListText = " Summary Event Listing "},
     .Random = {.Seed = 5, .Runs = 1, .Count = 400,
                .Pool = {"keys e", "keys m", "keys g", "keys o", "keys v", "keys s", "keys f",
                         "keys d", "keys i", "keys l", "keys 1", "keys 2", "keys 7", "keys -",
                         "keys .", "keys x", "keys y", "keys a", "key Return", "key Esc",
                         "key Up", "key Down", "key Left", "key Right", "key PgUp", "key PgDn",
                         "key Home", "key Space", "keys 9e9"},
                .Wait = 200},
     // The set-up after the transfer shows its window when the transfer menu is left.
     .Saved = {.AfterSave = {"dump saved", "keys x"},
               .AfterRestore = {"dump advice", "keys x", "keys q"},
               .Slots = {ModelNumber("\x82\0\0\0\0\x40")},
               .Shown = {{"saved", "Initialisation"},
                         {"advice",
                          "║correct eccentric angle setting is    119.8 or   -119.8 deg  ║"}}}},
    // The solver's failures pause for 5 s.
    {.Name = "pib1", .Ext = ".lo6", .Title = "Bakers Valve Gear Model [Pib1]",
     .SubVersion = "1.40",
     // The description's length byte: descriptions of some length.
     .Damaged = {.Seed = 6, .Sizes = {556, 556, 556}, .Patches = {{300, 0, 40}},
                 .After = {"keys q", "keys d", "wait 5000", "key Right", "key Ctrl+Right",
                           "keys a", "key Esc", "wait 5000", "keys v", "keys s", "wait 5000",
                           "keys i", "key Return", "keys m", "key Return", "keys 1", "key Esc",
                           "key Esc", "key Esc", "keys m", "key Esc", "wait 5000", "keys q"}},
     .Random = {.Seed = 6, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x83\0\0\0\0\x40"), {36, std::string(6, '\0')},
                         {37, std::string(6, '\0')}},
               .Shown = {{"other", "-19.00"},  // -15 - 20/5
                         {"other", "9.00"}}}},  // 5 + 20/5
    {.Name = "tuv1", .Ext = ".lo7", .Title = "Allan Valve Gear Model [Tuv1]",
     .SubVersion = "1.50",
     .Damaged = {.Seed = 18, .Sizes = {556, 556, 556},
                 .After = {"keys q", "keys d", "key Right", "keys a", "dump motion", "key Esc",
                           "keys v", "keys s", "keys 1", "dump events", "key Esc", "keys v",
                           "dump vmotion", "key Esc", "key Esc", "key Esc", "keys q",
                           "dump end", "keys q", "keys q"},
                 .ListDump = "events", .ListText = " Summary Event Listing "},
     .Random = {.Seed = 7, .Runs = 3, .Count = 300,
                .Pool = {"key Return", "key Esc", "key Up", "key Down", "key Left",
                         "key Right", "key PgDn", "key Home", "key Tab", "keys 9", "keys -",
                         "keys .", "keys 0", "keys e", "keys g", "keys m", "keys d", "keys v",
                         "keys s", "keys f", "keys a", "keys 1", "keys 2", "keys i", "keys x",
                         "key Space", "key Backspace"},
                .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x83\0\0\0\0\x60")},
               .Shown = {{"other", "-10.00"},  // -8 - 10/5
                         {"other", "4.00"}}}},  // 2 + 10/5
    {.Name = "gox1", .Ext = ".lo8", .Title = "Hackworth Valve Gear Model [Gox1]",
     .SubVersion = "1.10",
     .Damaged = {.Seed = 8, .Sizes = {556}, .After = kListAndMovie,
                 .ListDump = "list", .ListText = "Summary Event Listing"},
     .Random = {.Seed = 8, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x84\0\0\0\0\0")},
               .Shown = {{"other", "-220.00"},  // -100 - 600/5
                         {"other", "620.00"}}}},  // 500 + 600/5
    // Its sheets are also left by the right button.
    {.Name = "nuc1", .Ext = ".lo9", .Title = "Marshall Valve Gear Model [Nuc1]",
     .SubVersion = "1.00",
     // Random bytes, restored, then drawn, lettered, swept and animated; one file short.
     .Damaged = {.Seed = 20, .Sizes = {556, 556, 556, 301},
                 .After = {"keys q", "keys d", "dump motion", "key Right", "keys a", "key Esc",
                           "keys v", "keys s", "keys 1", "dump list1", "key Esc", "keys i",
                           "key Return", "key Esc", "key Esc", "keys m", "wait 3000",
                           "key Esc", "keys q"},
                 .ListDump = "list1", .ListText = " Summary Event Listing "},
     .Random = {.Seed = 9, .Runs = 1, .Count = 400,
                .Pool = {"key Esc", "key Return", "key Up", "key Down", "key Left",
                         "key Right", "key PgUp", "key PgDn", "key Home", "key End", "keys e",
                         "keys g", "keys m", "keys o", "keys v", "keys s", "keys d", "keys a",
                         "keys 1", "keys 2", "keys 9", "keys -", "keys .", "keys 0", "keys x",
                         "keys f", "keys i", "keys l", "click right 300 100",
                         "click left 300 100"},
                .Wait = 200},
     // BL (cell 12 of the geometry sheet) 7.5 as well.
     .Saved = {.Before = {"keys d", "keys 1", "key Esc", "keys e", "keys g", "key Down",
                          "key Down", "key Down", "key Down", "key Down", "key Down",
                          "key Down", "key Down", "key Down", "key Down", "key Down",
                          "key Down", "keys 7.5", "key Return", "key Esc", "keys q"},
               .AfterRestore = {"keys e", "keys o", "dump other", "key Esc", "keys g",
                                "dump geometry", "key Esc", "key Esc", "keys q"},
               .Slots = {ModelNumber("\x84\0\0\0\0\x10")},
               .Shown = {{"other", "-42.00"},   // -10 - 160/5
                         {"other", "182.00"},   // 150 + 160/5
                         {"geometry", "BL Vibrating Link     7.500"}}}},
    // Random keys on the motion display of a damaged model.
    {.Name = "yat1", .Ext = ".loa", .Title = "Joy Valve Gear Model [Yat1]",
     .SubVersion = "1.00",
     .Damaged = {.Seed = 10, .Sizes = {556},
                 .After = {"keys q", "keys d", "key Right", "keys a", "dump motion", "key Esc",
                           "keys m", "wait 300", "key Esc", "keys v", "keys s", "keys i",
                           "dump ind", "key Return", "keys 1", "dump list", "key Esc",
                           "key Esc", "key Esc", "keys d", "dump motion", "key Esc", "keys d"},
                 .Pool = {"key Left", "key Right", "key Up", "key Down", "key PgUp",
                          "key PgDn", "key Home", "key End", "keys a", "keys 7", "keys x"},
                 .Count = 30, .Tail = {"key Esc", "keys q"},
                 .ListDump = "list", .ListText = "Summary Event Listing"},
     .Random = {.Seed = 10, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x84\0\0\0\0\x20")},
               .Shown = {{"other", "-130.00"},  // -50 - 400/5
                         {"other", "430.00"}}}},  // 350 + 400/5
    {.Name = "zor1", .Ext = ".lob", .Title = "Baguley Valve Gear Model [Zor1]",
     .SubVersion = "1.00",
     .Damaged = {.Seed = 11, .Sizes = {556, 556, 556}, .After = kListAndMovie,
                 .ListDump = "list", .ListText = "Summary Event Listing"},
     .Random = {.Seed = 11, .Runs = 1, .Count = 400, .Pool = kAnyKeys, .Wait = 200},
     .Saved = {.Before = kZoomedOut, .AfterRestore = kOtherSheet,
               .Slots = {ModelNumber("\x84\0\0\0\0\x30")},
               .Shown = {{"other", "-36.00"},  // 0 - 180/5
                         {"other", "216.00"}}}},  // 180 + 180/5
};

const ProgramRow* RowOf(const std::string& name) {
  for (const ProgramRow& r : kRows)
    if (name == r.Name) return &r;
  return nullptr;
}

Keys Joined(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One program of the list, run in a temporary folder of its own.
class EveryProgram : public programtest::ProgramRun,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  EveryProgram() : ProgramRun(GetParam()), row_(RowOf(GetParam())) {}
  void SetUp() override {
    ProgramRun::SetUp();
    ASSERT_NE(row_, nullptr) << "every program of the list has its row";
  }
  std::string ModelFile(const std::string& name) const { return tmp_.dir() + "/" + name + row_->Ext; }
  const ProgramRow* row_;
};

// The main menu over an empty window, the facts of the program and the machine, the title.
TEST_P(EveryProgram, StartUpScreen) {
  const RunResult r = Run("wait 500\ndump start\nkeys q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Lines(r.out), std::vector<std::string>{"Press \"G\" to get report on graphics hardware"});
  const std::vector<std::string> rows = Dump("start");
  ASSERT_EQ(rows.size(), 25u);
  auto frame = [](const std::string& inner) {
    return "║" + inner + std::string(77 - inner.size(), ' ') + "║ ";
  };
  std::string top = "╔";
  for (int i = 0; i < 32; ++i) top += "═";
  top += " Main menu ";
  for (int i = 0; i < 34; ++i) top += "═";
  top += "╗ ";
  EXPECT_EQ(rows[0], top);
  EXPECT_EQ(rows[1], frame(" Edit    Valve events    Draw motion    Movie    Transfer    Info    Quit"));
  // No set-up report: the start-up's set-up shows nothing, or closes at once.
  for (int i = 2; i <= 16; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], frame("")) << i;
  EXPECT_EQ(rows[17], frame(std::string(" MainVersion 1.30 SubVersion ") + row_->SubVersion +
                            "  Release  80394"));
  EXPECT_EQ(rows[18], frame(" 80X87 coprocessor used if present:  8087 found"));
  EXPECT_EQ(rows[19], frame(" 3 button mouse found."));
  EXPECT_EQ(rows[20].rfind("║ Approx Solution Time = ", 0), 0u) << rows[20];
  EXPECT_EQ(rows[20].find(" Sec "), std::string("║ Approx Solution Time = 0.000").size()) << rows[20];
  for (int i : {21, 22}) EXPECT_EQ(rows[static_cast<std::size_t>(i)], frame("")) << i;
  EXPECT_NE(rows[23].find(std::string("═ ") + row_->Title + " ═╝"), std::string::npos) << rows[23];
}

// A model file of random bytes is read whatever it holds (one too short is refused with a
// message); drawn, swept, listed and animated, it neither crashes nor hangs the program.
TEST_P(EveryProgram, ADamagedDataFileNeitherCrashesNorHangsIt) {
  const DamagedFiles& c = row_->Damaged;
  std::mt19937 rng(c.Seed);
  for (std::size_t k = 0; k < c.Sizes.size(); ++k) {
    const std::size_t size = c.Sizes[k];
    SCOPED_TRACE("file " + std::to_string(k) + " of " + std::to_string(size) + " bytes");
    std::string junk(size, '\0');
    for (char& b : junk) b = static_cast<char>(rng() & 0xFF);
    for (const Patch& p : c.Patches) junk[p.At] = static_cast<char>(p.First + static_cast<int>(k) * p.Step);
    WriteFile(ModelFile("junk"), junk);
    Keys keys = kRestoreTheFile;
    if (size < 556) keys.push_back("key Return");  // "Error 100 reading file or wrong version"
    keys = Joined(keys, c.After);
    for (int i = 0; i < c.Count; ++i) keys.push_back(c.Pool[rng() % c.Pool.size()]);
    keys = Joined(keys, c.Tail);
    const RunResult r = Run(Steps(keys));
    EXPECT_EQ(r.status, 0) << r.err << DumpText("end");
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(Has(Dump("restored"), std::string("File: junk") + row_->Ext) ||
                (size < 556 && Has(Dump("restored"), "Error 100 reading file or wrong version")))
        << DumpText("restored");
    for (const std::string& line : keys) {
      if (line == "dump motion") {
        EXPECT_EQ(Picture("motion").size(), 640u * 350u);
        break;
      }
    }
    if (c.ListDump) {
      EXPECT_TRUE(Has(Dump(c.ListDump), c.ListText)) << DumpText(c.ListDump);
    }
  }
}

// Random keys in every screen: the run ends by the program's own Quit or when the script is
// used up, never by a fault.
TEST_P(EveryProgram, RandomKeysNeitherCrashNorHangIt) {
  const RandomKeys& c = row_->Random;
  std::mt19937 rng(c.Seed);
  for (int run = 0; run < c.Runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    std::string script = "wait 500\n";
    for (int i = 0; i < c.Count; ++i) {
      script += c.Pool[rng() % c.Pool.size()] + "\n";
      const int wait = c.WaitTo > c.Wait ? c.Wait + static_cast<int>(rng() % (c.WaitTo - c.Wait)) : c.Wait;
      script += "wait " + std::to_string(wait) + "\n";
    }
    const RunResult r = Run(script);
    EXPECT_TRUE((r.status == 0 && r.err.empty()) ||
                (r.status == 2 && r.err == "input script exhausted\n"))
        << r.status << " " << r.err;
  }
}

// The example saved under a name of its own, then restored by a fresh run: the file is the
// record with the model's number, it is listed, and its values come back.
TEST_P(EveryProgram, SaveAndRestoreAModelFile) {
  const SaveRestore& c = row_->Saved;
  const RunResult save = Run(Steps(Joined(
      Joined(Joined(c.Before, {"keys t", "keys s", "keys mine", "key Return", "keys q"}),
             c.AfterSave),
      {"keys q"})));
  EXPECT_EQ(save.status, 0) << save.err;
  ASSERT_TRUE(std::filesystem::exists(ModelFile("mine")));
  const std::string bytes = ReadFile(ModelFile("mine"));
  ASSERT_EQ(bytes.size(), 556u);
  for (const auto& [slot, six] : c.Slots)
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(slot) * 6, 6), six) << "slot " << slot;
  for (const auto& [dump, text] : c.Shown) {
    if (std::string(dump) == "saved") {
      EXPECT_TRUE(Has(Dump(dump), text)) << DumpText(dump);
    }
  }
  const RunResult restore = Run(Steps(Joined(
      {"keys t", "keys r", "dump pick", "key Right", "key Return", "dump restored", "keys q"},
      c.AfterRestore)));
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(Has(Dump("pick"), std::string("mine") + row_->Ext)) << DumpText("pick");
  EXPECT_TRUE(Has(Dump("restored"), std::string("File: mine") + row_->Ext)) << DumpText("restored");
  for (const auto& [dump, text] : c.Shown) {
    if (std::string(dump) != "saved") {
      EXPECT_TRUE(Has(Dump(dump), text)) << dump << DumpText(dump);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
