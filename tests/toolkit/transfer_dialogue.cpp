// The file transfer dialogue: saving, restoring and erasing 556-byte records in the current
// directory, the refused names, the menu and its windows.
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"  // to see the screen during the dialogue's pauses
#include "toolkit/state.h"
#include "toolkit/transfer.h"
#include "transfer_tempdir.h"

using namespace tk2test;

namespace {

using Record = std::array<uint8_t, transfer::kRecordBytes>;

// Byte i is i * 7 + seed, cut to 8 bits: seed 3 gives 3, 10, 17 and so on, reaching 255 at index
// 36 and wrapping to 6 at index 37. Two seeds that differ below 256 give records that differ in
// every byte, so a mix-up between records can't go unseen.
Record Pattern(int seed) {
  Record r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(i * 7 + static_cast<std::size_t>(seed));
  return r;
}
std::string Bytes(const Record& r) { return std::string(r.begin(), r.end()); }
// Same formula as Pattern but for a length of choice, so a 556-byte string equals the record of
// that seed. A longer string starts with the shorter one, which is what the tests with 557 and 600
// bytes rely on.
std::string PatternBytes(std::size_t n, int seed) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i * 7 + static_cast<std::size_t>(seed)));
  return s;
}

// The text screen at every pause of the program, with the pause's length: the dialogue's
// messages stand only for a pause and are gone before it looks for input again.
std::vector<std::pair<int, std::string>>& Pauses() {
  // The list outlives the recorder that fills it, because the toolkit owns the installed backend
  // and the test can't reach into it. It also keeps growing from run to run, so it has to be
  // cleared before each one.
  static std::vector<std::pair<int, std::string>> pauses;
  return pauses;
}

// Wraps another backend and passes every call on, so the program runs as it does without it. Only
// Delay does more: it copies the screen first. The wrapped backend is owned here and goes away
// with the recorder.
class PauseRecorder final : public plat::Backend {
 public:
  explicit PauseRecorder(std::unique_ptr<plat::Backend> inner) : inner_(std::move(inner)) {}
  void Poll(bool blocking, bool found_nothing) override { inner_->Poll(blocking, found_nothing); }
  void Present() override { inner_->Present(); }
  void Delay(int ms) override {
    std::string screen;
    // The cells are read before the inner delay runs, so the copy shows what stands during the
    // pause. They are raw screen bytes, not UTF-8: "ü" is found as \x81. The line break after each
    // row keeps a searched text from matching across two rows.
    for (int row = 1; row <= plat::kTextRows; ++row) screen += RowText(row) + "\n";
    Pauses().emplace_back(ms, screen);
    inner_->Delay(ms);
  }
  void StdOut(std::string_view text) override { inner_->StdOut(text); }
  void Bell() override { inner_->Bell(); }
  void Shutdown() override { inner_->Shutdown(); }

 private:
  std::unique_ptr<plat::Backend> inner_;
};

class Transfer : public InTempDir {
 protected:
  Record rec = Pattern(3);
  std::string refusal;    // why Save may not write, if it may not
  bool restored = false;  // what the dialogue answered
  int bells = 0;

  // Runs the dialogue with DataExt ".lo2" and the given file name and saved flag.
  void Run(std::initializer_list<std::string> steps, const std::string& file_name = "",
           bool saved = true) {
    StartToolkit(Steps(steps));
    state::Global = state::GlobalState{};
    state::GlobalStateInit();
    state::Global.DataExt = ".lo2";
    state::Global.DataFileName = file_name;
    state::Global.DataSaved = saved;
    bells = plat::BellCount();
    restored = transfer::FileTransfer(rec, refusal);
  }
  int Bells() const { return plat::BellCount() - bells; }
  const std::string& FileName() const { return state::Global.DataFileName; }
  bool Saved() const { return state::Global.DataSaved; }
};

TEST_F(Transfer, MenuOpensWithRestoreHighlightedAndTheFileName) {
  // Dumps are removed before the run that writes them, so a file left by an earlier run can't
  // satisfy the checks.
  RemoveDump("tk2_menu");
  RemoveDump("tk2_menupick");
  // Return takes the highlighted item: Restore, whose pick list finds no file.
  WriteFile("one.lo2", PatternBytes(556, 1));
  // The first Return opens the pick list, Home moves from the first file up to "-Cancel-", the
  // second Return takes it, and Escape leaves the menu. The empty file name checked below comes
  // from that cancel.
  Run({"dump tk2_menu", "key Return", "dump tk2_menupick", "key Home", "key Return", "key Esc"},
      "cur.lo2");
  const auto rows = DumpRows("tk2_menu");
  // An ASSERT rather than an EXPECT, because the next lines index into the rows.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[1].find(" File transfer "), std::string::npos);
  EXPECT_EQ(ColumnOf(rows[2], " Save    Restore    Erase    Help   Quit"), 2) << rows[2];
  EXPECT_EQ(ColumnOf(rows[2], "File: cur.lo2"), 59) << rows[2];
  EXPECT_NE(DumpText("tk2_menupick").find(" Pick a file to Retrieve "), std::string::npos);
  EXPECT_EQ(FileName(), "");  // "-Cancel-" picked
  EXPECT_EQ(rec, Pattern(3));
}

TEST_F(Transfer, QuitAndEscapeBothLeave) {
  for (const char* key : {"key Q", "key q", "key Esc"}) {
    SCOPED_TRACE(key);
    // The data is marked unsaved and the script holds a single key, so leaving has to work without
    // a further question and without touching the name or the flag.
    Run({key}, "x.lo2", false);
    EXPECT_EQ(FileName(), "x.lo2");
    EXPECT_FALSE(Saved());
  }
}

TEST_F(Transfer, EmptyNameSavesNonameWithTheRecordExactly) {
  RemoveDump("tk2_saved");
  // Return on the empty field takes the default shown in the prompt, NONAME, which is stored in
  // lower case.
  Run({"key S", "key Return", "dump tk2_saved", "key Q"}, "", false);
  EXPECT_EQ(ReadFile("noname.lo2"), Bytes(rec));
  EXPECT_EQ(std::filesystem::file_size("noname.lo2"), 556u);
  EXPECT_EQ(FileName(), "noname.lo2");
  EXPECT_TRUE(Saved());
  EXPECT_EQ(Bells(), 0);
  const auto rows = DumpRows("tk2_saved");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(ColumnOf(rows[2], "File: noname.lo2 "), 59);
  EXPECT_EQ(DirNames(), std::vector<std::string>{"noname.lo2"});  // no temporary file left
}

// The extension is added to whatever was typed, even if it already ends that way: "a.lo2" becomes
// "a.lo2.lo2". The limit of 8 characters applies to the typed part, and blanks are cut at the ends
// but kept inside, as in "my file".
TEST_F(Transfer, TypedNamesGetTheExtensionAlways) {
  struct Case {
    std::vector<std::string> typing;
    const char* file;
  };
  const Case cases[] = {
      {{"keys a.lo2"}, "a.lo2.lo2"},
      {{"keys abcdefgh"}, "abcdefgh.lo2"},  // 8 characters: the longest name
      {{"key Space", "keys ab", "key Space"}, "ab.lo2"},  // blanks trimmed
      {{"keys abx", "key Backspace"}, "ab.lo2"},
      {{"keys my file"}, "my file.lo2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Two cases end in ab.lo2. Without the removal the second would be refused because the first
    // had already saved that file.
    std::filesystem::remove(c.file);
    std::string script = "wait 100\nkey S\nwait 3000\n";
    for (const auto& t : c.typing) script += t + "\n";
    // The wait after Return is longer than the one-second success message, so Q reaches the menu.
    script += "key Return\nwait 3000\nkey Q\n";
    StartToolkit(script);
    state::GlobalStateInit();
    state::Global.DataExt = ".lo2";
    transfer::FileTransfer(rec);
    EXPECT_EQ(ReadFile(c.file), Bytes(rec));
    EXPECT_EQ(FileName(), c.file);
  }
}

TEST_F(Transfer, ExistingNameIsRefusedAndAskedAgain) {
  WriteFile("x.lo2", "old");
  WriteFile("noname.lo2", "older");
  // "x" exists, so does the default name; "X" finds x.lo2 too (names are matched without case);
  // "y" is new.
  Run({"key S", "keys x", "key Return", "key Return", "keys X", "key Return", "keys y",
       "key Return", "key Q"},
      "", false);
  // Four tries: x, the empty field (noname), X, then y, of which the first three ring. Each try
  // starts with an empty field; had the text stayed, typing X would have given xX, a free name.
  EXPECT_EQ(Bells(), 3);  // "Try again. File exists." three times
  EXPECT_EQ(ReadFile("x.lo2"), "old");
  EXPECT_EQ(ReadFile("noname.lo2"), "older");
  EXPECT_EQ(ReadFile("y.lo2"), Bytes(rec));
  EXPECT_EQ(FileName(), "y.lo2");
  EXPECT_TRUE(Saved());
}

TEST_F(Transfer, UnreadableNameInTheWayIsNeverReplaced) {
  ::mkdir("d.lo2", 0777);  // there, but not a file that can be read
  // The refusal leads back to the prompt, not to the menu, so Escape is needed before Q.
  Run({"key S", "keys d", "key Return", "key Esc", "key Q"}, "keep.lo2", false);
  EXPECT_EQ(Bells(), 1);
  EXPECT_TRUE(std::filesystem::is_directory("d.lo2"));
  EXPECT_EQ(FileName(), "keep.lo2");
  EXPECT_FALSE(Saved());
}

// A dot is refused at the front (".x") but accepted inside a name, as the typed "a.lo2" in an
// earlier test shows. Separators, a colon, wildcards and letters beyond ASCII are refused
// anywhere.
TEST_F(Transfer, NamesThatAreNotPlainAreRefused) {
  // letters beyond ASCII are typed as the keyboard gives them, in code page 437
  const char* names[] = {"../vgtk2q", "/tmp/vgtk2q", "a\\b", "c:x", ".x", "a*", "a?", "a/b", "für", "café"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Run({"key S", std::string("keys ") + name, "key Return", "key Esc", "key Q"}, "keep.lo2", false);
    // One ring per name: the name is refused once, and Escape leaves the prompt silently.
    EXPECT_EQ(Bells(), 1);  // the refusal
    EXPECT_TRUE(DirNames().empty());
    EXPECT_FALSE(std::filesystem::exists("/tmp/vgtk2q.lo2"));
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "vgtk2q.lo2"));
    EXPECT_EQ(FileName(), "keep.lo2");  // Escape left the save: nothing changed
    EXPECT_FALSE(Saved());
  }
  EXPECT_EQ(transfer::RefusalOfName("a/b"), "Try again. Not a plain name.");
  // Nine characters can be tested only by calling the function, because the field on the screen
  // stops at eight.
  EXPECT_EQ(transfer::RefusalOfName("abcdefghi"), "Try again. Name too long.");
  EXPECT_EQ(transfer::RefusalOfName("a\x01"), "Try again. Not a plain name.");
  // \x81 is "ü" in code page 437. The escape ends by itself here because "r" is not a hex digit; a
  // letter from a to f in its place would be read as part of the number.
  EXPECT_EQ(transfer::RefusalOfName("f\x81r"), "Try again. Not a plain name.");
  // An empty result means the name is accepted. The empty name passes because it stands for the
  // default.
  EXPECT_EQ(transfer::RefusalOfName(""), "");
  EXPECT_EQ(transfer::TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(transfer::TrimBlanks("   "), "");
}

// The field takes the 8 characters a name may have and no more; what it shows is saved.
TEST_F(Transfer, TheNameFieldTakesEightCharacters) {
  RemoveDump("tk2_long");
  // Fourteen letters are typed; the last six are dropped without a ring, and Return saves the
  // eight that fit.
  Run({"key S", "keys abcdefghijklmn", "dump tk2_long", "key Return", "key Q"}, "", false);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(DirNames(), std::vector<std::string>{"abcdefgh.lo2"});
  EXPECT_EQ(ReadFile("abcdefgh.lo2"), Bytes(rec));
  EXPECT_EQ(FileName(), "abcdefgh.lo2");
  const std::string field = "Enter a filename (no ext) [NONAME] >abcdefgh";
  const std::string text = DumpText("tk2_long");
  ASSERT_NE(text.find(field), std::string::npos) << text;
  // The search above would also match a field showing a ninth letter, so the cell after the eighth
  // is checked to be blank.
  EXPECT_EQ(text[text.find(field) + field.size()], ' ');
}

// Stored names are UTF-8: the lists show them in the screen's own letters, and the one picked
// is the file restored or erased. A name the screen has no letters for is not listed.
TEST_F(Transfer, ListsShowNamesInTheScreensLetters) {
  WriteFile("café.lo2", PatternBytes(556, 4));
  WriteFile("überlang.lo2", PatternBytes(556, 5));  // 12 letters, 13 bytes
  WriteFile("日本.lo2", PatternBytes(556, 6));
  RemoveDump("tk2_list");
  RemoveDump("tk2_restored");
  // The data counts as saved, so no warning comes first and Return takes the top entry, café.lo2.
  Run({"key R", "dump tk2_list", "key Return", "dump tk2_restored", "key Q"}, "", true);
  const auto rows = DumpRows("tk2_list");
  ASSERT_EQ(rows.size(), 25u);
  std::string list;
  for (const auto& row : rows) list += row + "\n";
  EXPECT_NE(list.find(" café.lo2 "), std::string::npos) << list;
  EXPECT_NE(list.find(" überlang.lo2 "), std::string::npos) << list;
  EXPECT_EQ(list.find("日本"), std::string::npos) << list;
  EXPECT_EQ(Bytes(rec), PatternBytes(556, 4));
  // The global name holds the screen's byte for "é", \x82, while the file on disk has the two
  // UTF-8 bytes. The restored contents show that the listed name was traced back to the right
  // file.
  EXPECT_EQ(FileName(), "caf\x82.lo2");
  EXPECT_NE(DumpText("tk2_restored").find("File: café.lo2"), std::string::npos);

  // Down moves from café.lo2 to überlang.lo2, which is erased. The unlisted file stays in the
  // folder.
  Run({"key E", "key Down", "key Return", "key Q"}, "", true);
  EXPECT_EQ(DirNames(), (std::vector<std::string>{"café.lo2", "日本.lo2"}));
}

TEST_F(Transfer, EscapeAtThePromptLeavesTheSave) {
  Run({"key S", "keys ab", "key Esc", "key Q"}, "keep.lo2", false);
  EXPECT_TRUE(DirNames().empty());
  EXPECT_EQ(FileName(), "keep.lo2");
  EXPECT_FALSE(Saved());
  EXPECT_EQ(Bells(), 0);
}

TEST_F(Transfer, FailedWriteSaysSoAndLeavesNoFile) {
  StartToolkit("");
  // The failure comes at the very start, partway, and one byte short of the full 556, so even an
  // almost complete file must not be left behind.
  for (std::size_t ok_bytes : {std::size_t{0}, std::size_t{100}, std::size_t{555}}) {
    SCOPED_TRACE(ok_bytes);
    StartToolkit(Steps({"key S", "keys w", "key Return", "key Esc", "key Q"}));
    state::GlobalStateInit();
    state::Global.DataExt = ".lo2";
    state::Global.DataSaved = false;
    plat::InjectWriteFailure(true, ok_bytes);
    const int before = plat::BellCount();
    transfer::FileTransfer(rec);
    // Switched off before the checks, so that the injected failure can't spread to later writes.
    plat::InjectWriteFailure(false);
    EXPECT_EQ(plat::BellCount() - before, 1);  // "Error 101 writing file"
    EXPECT_TRUE(DirNames().empty());           // neither w.lo2 nor a temporary file
    EXPECT_EQ(FileName(), "");
    EXPECT_FALSE(Saved());
  }
}

TEST_F(Transfer, MessagesStandForTheirPauses) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // data files of 556 bytes in the directory
    bool fail_write;
    std::vector<std::string> steps;
    int pause_ms;
    std::vector<std::string> texts;  // all on the screen during that pause
  };
  const Case cases[] = {
      {"name exists", {"x.lo2"}, false, {"key S", "keys x", "key Return", "key Esc", "key Q"}, 2000,
       {"Enter a filename (no ext) [NONAME] >x", "Try again. File exists."}},
      {"saved", {}, false, {"key S", "keys y", "key Return", "key Q"}, 1000,
       {"Successfully written to y.lo2"}},
      {"write fails", {}, true, {"key S", "keys w", "key Return", "key Esc", "key Q"}, 2000,
       {"Error 101 writing file"}},
      {"not a plain name", {}, false, {"key S", "keys ../x", "key Return", "key Esc", "key Q"},
       2000, {"Try again. Not a plain name."}},
      {"letter beyond ASCII", {}, false, {"key S", "keys für", "key Return", "key Esc", "key Q"},
       2000, {"Enter a filename (no ext) [NONAME] >f\x81r", "Try again. Not a plain name."}},  // the screen's letters
      {"restored", {"r.lo2"}, false, {"key R", "key Return", "key Q"}, 500,
       {" Reading file r.lo2 ", "          --- Success ---   "}},
      {"nothing to restore", {}, false, {"key R", "key Q"}, 1000,
       {" Pick a file to Retrieve ", "No files found"}},
      {"nothing to erase", {}, false, {"key E", "key Q"}, 1000,
       {" Pick a file to erase ", "No files found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share one folder, so it is emptied first: r.lo2 from the "restored" case would
    // otherwise turn up in the two that expect "No files found".
    for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
    for (const auto& f : c.files) WriteFile(f, PatternBytes(556, 1));
    std::string script = "wait 100\n";
    for (const auto& step : c.steps) script += step + "\nwait 3000\n";
    StartToolkit(script);
    // Must come after StartToolkit, which sets up its own backend. The replacement gets the whole
    // script again and so plays it from the first line.
    plat::InstallBackend(std::make_unique<PauseRecorder>(backend::MakeHeadless(script, DumpDir())));
    Pauses().clear();
    state::GlobalStateInit();
    state::Global.DataExt = ".lo2";
    state::Global.DataSaved = true;
    plat::InjectWriteFailure(c.fail_write, 0);
    transfer::FileTransfer(rec);
    plat::InjectWriteFailure(false);
    bool seen = false;
    std::string all;
    for (const auto& [ms, screen] : Pauses()) {
      all += std::to_string(ms) + " ms:\n" + screen;
      // Length and texts must all fit one and the same pause; texts spread over two pauses don't
      // count. The screens of all pauses are gathered for the failure message.
      bool every = ms == c.pause_ms;
      for (const auto& t : c.texts) every = every && screen.find(t) != std::string::npos;
      seen = seen || every;
    }
    EXPECT_TRUE(seen) << all;
  }
}

TEST_F(Transfer, RestoreReadsTheFirst556BytesOfALongerFile) {
  WriteFile("long.lo2", PatternBytes(600, 9));
  // Extra bytes are no error: the last 44 of the 600 are ignored.
  Run({"key R", "key Return", "key Q"}, "", true);
  EXPECT_EQ(Bytes(rec), PatternBytes(556, 9));
  EXPECT_EQ(FileName(), "long.lo2");
  EXPECT_TRUE(Saved());
}

TEST_F(Transfer, RestoreOfAShortFileIsError100AndLeavesTheRecordAndItsName) {
  WriteFile("short.lo2", PatternBytes(555, 9));
  RemoveDump("tk2_warn");
  RemoveDump("tk2_err");
  RemoveDump("tk2_after");
  // The first Space closes the warning, Return picks the only file, the second Space closes the
  // error window, and the last dump shows the menu again.
  Run({"key R", "dump tk2_warn", "key Space", "key Return", "dump tk2_err", "key Space",
       "dump tk2_after", "key Q"},
      "prev.lo2", false);
  // The file held 555 usable bytes, yet none may reach the record: a restore takes over all 556 or
  // nothing.
  EXPECT_EQ(rec, Pattern(3));
  EXPECT_FALSE(Saved());
  // The model in memory is still the one of prev.lo2, and the menu says so.
  EXPECT_EQ(FileName(), "prev.lo2");
  const auto after = DumpRows("tk2_after");
  ASSERT_EQ(after.size(), 25u);
  EXPECT_EQ(ColumnOf(after[2], "File: prev.lo2"), 59) << after[2];
  const std::string warn = DumpText("tk2_warn");
  EXPECT_NE(warn.find("     WARNING! Current data not saved."), std::string::npos);
  EXPECT_NE(warn.find("Choose \"No Selection\" next window to quit RESTORE"), std::string::npos);
  EXPECT_NE(warn.find(" Hit any key... "), std::string::npos);
  const std::string err = DumpText("tk2_err");
  EXPECT_NE(err.find("Error 100 reading file or wrong version"), std::string::npos);
  EXPECT_NE(err.find(" Reading file short.lo2 "), std::string::npos);
}

TEST_F(Transfer, WarningOnlyWhenDataNotSaved) {
  WriteFile("one.lo2", PatternBytes(556, 1));
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved);
    RemoveDump("tk2_first");
    // After the warning (if any) the pick list: Home, Return picks "-Cancel-".
    if (saved) Run({"key R", "dump tk2_first", "key Home", "key Return", "key Q"}, "one.lo2", saved);
    else Run({"key R", "dump tk2_first", "key Space", "key Home", "key Return", "key Q"}, "one.lo2", saved);
    const std::string first = DumpText("tk2_first");
    // The first screen after R is either the warning or the list: each of these two checks expects
    // the opposite answer for a given flag.
    EXPECT_EQ(first.find("WARNING!") != std::string::npos, !saved);
    EXPECT_EQ(first.find(" Pick a file to Retrieve ") != std::string::npos, saved);
    // Unlike a failed read, which keeps the previous name, a cancel empties it even though the
    // record in memory is unchanged.
    EXPECT_EQ(FileName(), "");  // a cancelled restore leaves no file name
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(rec, Pattern(3));
  }
}

TEST_F(Transfer, ReadRecordFileErrors) {
  StartToolkit("");
  WriteFile("short.lo2", PatternBytes(555, 5));
  WriteFile("exact.lo2", PatternBytes(556, 5));
  WriteFile("long.lo2", PatternBytes(557, 6));
  ::mkdir("dir.lo2", 0777);
  Record r = Pattern(1);
  EXPECT_EQ(transfer::ReadRecordFile("missing.lo2", r), 2);
  EXPECT_EQ(transfer::ReadRecordFile("dir.lo2", r), 5);
  EXPECT_EQ(transfer::ReadRecordFile("short.lo2", r), 100);
  // Checked after all three failures, so it covers the missing file, the directory and the short
  // file together.
  EXPECT_EQ(r, Pattern(1));
  EXPECT_EQ(transfer::ReadRecordFile("exact.lo2", r), 0);
  EXPECT_EQ(Bytes(r), PatternBytes(556, 5));
  EXPECT_EQ(transfer::ReadRecordFile("long.lo2", r), 0);
  EXPECT_EQ(Bytes(r), PatternBytes(556, 6));
}

TEST_F(Transfer, EraseDeletesThePickedFileAndEmptiesTheName) {
  WriteFile("e.lo2", "1");
  WriteFile("f.lo2", "2");
  RemoveDump("tk2_erased");
  // The list opens on e.lo2, so that is the file erased. The current name is f.lo2, a file that
  // stays, and it is emptied all the same.
  Run({"key E", "key Return", "dump tk2_erased", "key Q"}, "f.lo2", true);
  EXPECT_FALSE(std::filesystem::exists("e.lo2"));
  EXPECT_TRUE(std::filesystem::exists("f.lo2"));
  EXPECT_EQ(FileName(), "");
  const auto rows = DumpRows("tk2_erased");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(ColumnOf(rows[2], "File: "), 59);
  // Skips the 6 characters of "File: " and expects the next non-blank to be the frame at the right
  // edge, so nothing of the old name remains on the row.
  EXPECT_EQ(rows[2].find_first_not_of(' ', rows[2].find("File: ") + 6), rows[2].rfind("║"));
  // A cancelled erase deletes nothing and also leaves the name empty.
  Run({"key E", "key Home", "key Return", "key Q"}, "f.lo2", true);
  EXPECT_TRUE(std::filesystem::exists("f.lo2"));
  EXPECT_EQ(FileName(), "");
  // Escape cancels as "-Cancel-" does, although the list opens on the first file: the Return
  // after it opens the erase list again (the menu's highlight is on Erase) instead of erasing.
  WriteFile("e.lo2", "1");
  Run({"key E", "key Esc", "key Return", "key Esc", "key Q"}, "f.lo2", true);
  EXPECT_TRUE(std::filesystem::exists("e.lo2"));
  EXPECT_TRUE(std::filesystem::exists("f.lo2"));
  EXPECT_EQ(FileName(), "");
}

TEST_F(Transfer, ARefusedSaveWritesNothingUntilAFileIsRestored) {
  refusal = "Cannot store the value 2e+38 (APy).\nNothing was saved.";
  WriteFile("r.lo2", PatternBytes(556, 5));
  RemoveDump("tk2_refused");
  Run({"key S", "dump tk2_refused", "key Space", "key E", "key Home", "key Return", "key Q"});
  const std::string text = DumpText("tk2_refused");
  EXPECT_NE(text.find("Cannot store the value 2e+38 (APy)."), std::string::npos) << text;
  EXPECT_NE(text.find("Nothing was saved."), std::string::npos) << text;
  EXPECT_NE(text.find(" Hit any key... "), std::string::npos) << text;
  EXPECT_NE(text.find("File transfer"), std::string::npos) << text;  // over the menu
  EXPECT_EQ(text.find("Enter a filename"), std::string::npos) << text;
  EXPECT_FALSE(restored);
  EXPECT_EQ(rec, Pattern(3));
  EXPECT_EQ(DirNames(), std::vector<std::string>{"r.lo2"});
  // Restore works as ever; the record it read is one Save may write.
  Run({"key S", "key Space", "key R", "key Return", "key S", "keys two", "key Return",
       "key Q"});
  EXPECT_TRUE(restored);
  EXPECT_EQ(Bytes(rec), PatternBytes(556, 5));
  EXPECT_EQ(ReadFile("two.lo2"), PatternBytes(556, 5));
  EXPECT_EQ(DirNames(), (std::vector<std::string>{"r.lo2", "two.lo2"}));
}

TEST_F(Transfer, ExplanationWindow) {
  RemoveDump("tk2_explain");
  Run({"key H", "dump tk2_explain", "key Space", "key Q"});
  const std::string text = DumpText("tk2_explain");
  EXPECT_NE(text.find(" Explanation "), std::string::npos);
  EXPECT_NE(text.find("This facility lets you save and retrieve data files."), std::string::npos);
  EXPECT_NE(text.find("The data files must all reside in the current"), std::string::npos);
  EXPECT_NE(text.find(" Hit any key to proceed... "), std::string::npos);
}

TEST_F(Transfer, SaveListRestoreEraseRoundTrip) {
  Run({"key S", "keys one", "key Return", "key Q"}, "", false);
  const Record saved = rec;
  // Overwrites the record with another pattern, so the comparison after the restore can succeed
  // only if the bytes came from the file.
  rec = Pattern(99);
  Run({"key R", "key Space", "key Return", "key Q"}, "", false);  // warning, then the first file
  EXPECT_EQ(rec, saved);
  EXPECT_EQ(FileName(), "one.lo2");
  Run({"key E", "key Return", "key Q"}, "one.lo2", true);
  EXPECT_TRUE(DirNames().empty());
}

}  // namespace
