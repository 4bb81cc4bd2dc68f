// The headless backend: no display, input from a script, a virtual clock, screens dumped to
// files. The script format and the clock are those of DESIGN.md ("Running a program
// headless"); what the format leaves open is settled here:
//
// - Events are taken in script order, each at the virtual time its place in the script gives
//   it, and one at a time: the next event comes once the program has taken the one before
//   (its key bytes read, its click seen). So `keys`, `key` and `dump` lines in a row give the
//   screen after the program has dealt with the keys and looks for input again.
// - A click presses the button at the position given; the press stays until the program has
//   read the mouse state once with it down, and the release comes at the next look for input
//   after that (a blocking key read releases it at once: the program is not reading the mouse).
// - Nothing stalls: an event the program does not take (keys it never reads, a click it never
//   looks at) is pushed on after 10 s of virtual time of fruitless polls, and once the script
//   is used up, 10 s of such polls or a blocking read end the run: "input script exhausted"
//   on standard error, exit status 2, through the exit chain.
// - A dump falls due at its virtual time like any event; when that time comes during a pause
//   of the program, the dump is taken at that moment (the screen as the pause shows it). A
//   dump already due when a pause begins (the program was busy) waits for the next look for
//   input, as keys do.
// - A dump in text mode removes a NAME.png left by an earlier run, so the pictures beside the
//   text dumps are always of this run.
// - A dump never writes over the script: a dump line whose NAME.txt or NAME.png is the script
//   file is refused as a malformed line is. The dump folder is made, with the folders above
//   it, when it is not there.
#include "platform/backend/headless.h"

#include <sys/stat.h>
#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace backend {

namespace {

constexpr long long kIdleLimitMs = 10000;
constexpr long long kMaxWaitMs = 24LL * 3600 * 1000;

struct Event {
  enum Kind { Key, Click, Dump } kind = Key;
  long long at_ms = 0;
  uint8_t bytes[2] = {0, 0};
  int byte_count = 0;
  int buttons = 0, x = 0, y = 0;
  std::string name;
};

struct NamedKey {
  const char* name;
  bool extended;
  uint8_t code;
};

const NamedKey kNamedKeys[] = {
    {"Return", false, 13},     {"Esc", false, 27},         {"Tab", false, 9},
    {"Backspace", false, 8},   {"Space", false, 32},       {"Home", true, 71},
    {"Up", true, 72},          {"PgUp", true, 73},         {"Left", true, 75},
    {"Right", true, 77},       {"End", true, 79},          {"Down", true, 80},
    {"PgDn", true, 81},        {"Ctrl+Left", true, 115},   {"Ctrl+Right", true, 116},
    {"Ctrl+PgDn", true, 118},  {"Ctrl+Home", true, 119},   {"Ctrl+PgUp", true, 132},
    {"F1", true, 59},          {"F2", true, 60},           {"F3", true, 61},
    {"F4", true, 62},          {"F5", true, 63},           {"F6", true, 64},
    {"F7", true, 65},          {"F8", true, 66},           {"F9", true, 67},
    {"F10", true, 68},
};

bool SameNoCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A whole non-negative decimal number no larger than `max`.
bool ParseNumber(const std::string& s, long long max, long long& out) {
  if (s.empty() || s.size() > 12) return false;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  out = v;
  return true;
}

// The path of a dump's files, without the extension.
std::string DumpBase(const std::string& dump_dir, const std::string& name) {
  return dump_dir.empty() || name[0] == '/' ? name : dump_dir + "/" + name;
}

// True when both paths name one existing file (through links and other spellings).
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  std::istringstream in(s);
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

class Headless final : public plat::Backend {
 public:
  Headless(std::vector<Event> events, bool mouse, std::string dump_dir)
      : events_(std::move(events)), mouse_(mouse), dump_dir_(std::move(dump_dir)) {}

  void Start() {
    plat::ClearKeyQueue();
    plat::SetMouseDriverPresent(mouse_, mouse_ ? 3 : 0);
  }

  long long ClockMs() const { return clock_ms_; }

  void Poll(bool blocking, bool found_nothing) override {
    if (blocking) {
      PollBlocking();
      return;
    }
    bool progressed = StepClick();
    if (!progressed) progressed = DeliverDue();
    if (!progressed && found_nothing) {
      ++clock_ms_;
      progressed = DeliverDue();
    }
    if (progressed || !found_nothing) {
      last_activity_ms_ = clock_ms_;
      return;
    }
    if (UsedUp()) {
      if (clock_ms_ - last_activity_ms_ >= kIdleLimitMs) Exhausted();
      return;
    }
    // An event that is due but waits for the program to take the one before it.
    long long since = last_activity_ms_;
    if (next_ < events_.size() && events_[next_].at_ms > since) since = events_[next_].at_ms;
    if ((click_down_ || next_ < events_.size()) &&
        (click_down_ || events_[next_].at_ms <= clock_ms_) && clock_ms_ - since >= kIdleLimitMs) {
      ForceNext();
      last_activity_ms_ = clock_ms_;
    }
  }

  void Present() override {}

  // A pause moves the clock on; a dump that falls due during it is taken at its moment, so
  // a message shown for a while can be dumped (keys still wait for the program to ask).
  void Delay(int ms) override {
    if (ms <= 0) return;
    const long long until = clock_ms_ + ms;
    for (std::size_t pass = 0; pass < events_.size() && next_ < events_.size(); ++pass) {
      const Event& e = events_[next_];
      if (e.kind != Event::Dump || e.at_ms <= clock_ms_ || e.at_ms > until) break;
      if (!plat::KeyQueueEmpty() || click_down_) break;  // the event before is not taken yet
      clock_ms_ = e.at_ms;
      ++next_;
      WriteDump(e.name);
    }
    clock_ms_ = until;
  }

  void StdOut(std::string_view text) override {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
      const uint8_t b = static_cast<uint8_t>(c);
      if (b == '\n' || b == '\t' || (b >= 32 && b < 127)) {
        out.push_back(c);
      } else if (b >= 128) {
        out += plat::Cp437ToUtf8(b);
      }
      // other control bytes (the bell, CR) do not go to the real output
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }

  void Shutdown() override { std::fflush(stdout); }

 private:
  bool UsedUp() const { return next_ >= events_.size() && !click_down_; }

  [[noreturn]] void Exhausted() {
    std::fflush(stdout);
    std::fputs("input script exhausted\n", stderr);
    std::fflush(stderr);
    plat::Halt(plat::CurrentFailureStatuses().script);
  }

  void Release() {
    click_down_ = false;
    plat::FeedMouse(0, click_x_, click_y_);
  }

  // The release of a click once the program has seen the button down.
  bool StepClick() {
    if (click_down_ && plat::MouseStateReads() > reads_at_press_) {
      Release();
      return true;
    }
    return false;
  }

  void Deliver(const Event& e) {
    switch (e.kind) {
      case Event::Key:
        for (int i = 0; i < e.byte_count; ++i) plat::FeedKey(e.bytes[i]);
        break;
      case Event::Click:
        if (!mouse_) break;
        plat::FeedMouse(e.buttons, e.x, e.y);
        click_down_ = true;
        click_x_ = e.x;
        click_y_ = e.y;
        reads_at_press_ = plat::MouseStateReads();
        break;
      case Event::Dump:
        WriteDump(e.name);
        break;
    }
  }

  bool DeliverDue() {
    bool any = false;
    for (std::size_t pass = 0; pass <= events_.size() && next_ < events_.size(); ++pass) {
      const Event& e = events_[next_];
      if (e.at_ms > clock_ms_) break;
      if (!plat::KeyQueueEmpty() || click_down_) break;
      ++next_;
      Deliver(e);
      any = true;
    }
    return any;
  }

  void ForceNext() {
    if (click_down_) {
      Release();
      return;
    }
    if (next_ < events_.size()) {
      const Event& e = events_[next_++];
      Deliver(e);
    }
  }

  // A key read with nothing waiting: the clock moves on to the next event.
  void PollBlocking() {
    const std::size_t limit = events_.size() * 2 + 8;
    for (std::size_t pass = 0; pass < limit; ++pass) {
      if (click_down_) Release();
      if (DeliverDue()) {
        if (!plat::KeyQueueEmpty()) {
          last_activity_ms_ = clock_ms_;
          return;
        }
        continue;
      }
      if (next_ >= events_.size()) Exhausted();
      if (events_[next_].at_ms > clock_ms_) {
        clock_ms_ = events_[next_].at_ms;
      } else {
        ForceNext();
      }
    }
    Exhausted();
  }

  void WriteDump(const std::string& name) {
    if (!dump_dir_.empty()) {
      std::error_code ignored;  // a folder that cannot be made shows as a dump that cannot be written
      std::filesystem::create_directories(dump_dir_, ignored);
    }
    const std::string base = DumpBase(dump_dir_, name);
    std::string text;
    const uint8_t* v = plat::VideoMemory();
    for (int r = 0; r < plat::kTextRows; ++r) {
      for (int c = 0; c < plat::kTextCols; ++c) text += plat::Cp437ToUtf8(v[(r * plat::kTextCols + c) * 2]);
      text += '\n';
    }
    const std::string txt = base + ".txt";
    std::FILE* f = std::fopen(txt.c_str(), "wb");
    bool ok = f != nullptr;
    if (f) {
      ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
      ok = (std::fclose(f) == 0) && ok;
    }
    if (!ok) Fail("cannot write the dump " + txt + ": " + std::strerror(errno));
    const std::string png = base + ".png";
    if (plat::InGraphicsMode()) {
      if (!gfx::WriteVisiblePagePNG(png.c_str())) Fail("cannot write the picture " + png);
    } else {
      std::remove(png.c_str());
    }
  }

  [[noreturn]] void Fail(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "headless: %s\n", what.c_str());
    plat::Halt(plat::CurrentFailureStatuses().script);
  }

  std::vector<Event> events_;
  std::size_t next_ = 0;
  bool mouse_ = true;
  std::string dump_dir_;
  long long clock_ms_ = 0;
  long long last_activity_ms_ = 0;
  bool click_down_ = false;
  int click_x_ = 0, click_y_ = 0;
  unsigned long long reads_at_press_ = 0;
};

[[noreturn]] void ScriptError(const std::string& source, int line_no, const std::string& what,
                              const std::string& line) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s line %d: %s: %s\n", source.c_str(), line_no, what.c_str(),
               line.c_str());
  plat::Halt(plat::CurrentFailureStatuses().script);
}

// Reads the script; a malformed line ends the process with a message naming it. `script_path`
// is the script's file (empty when it has none), which no dump may write over.
std::unique_ptr<Headless> Parse(const std::string& script_text, const std::string& dump_dir,
                                const std::string& source, const std::string& script_path) {
  std::vector<Event> events;
  bool mouse = true;
  bool any_event = false;
  long long at = 0;
  std::istringstream in(script_text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::size_t p = raw.find_first_not_of(" \t");
    if (p == std::string::npos || raw[p] == '#') continue;
    std::string line = raw.substr(p);
    const std::size_t sp = line.find_first_of(" \t");
    const std::string cmd = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    const std::vector<std::string> args = Words(rest);
    Event e;
    e.at_ms = at;
    if (cmd == "keys") {
      if (rest.empty()) ScriptError(source, line_no, "keys needs the text to type", raw);
      // typed as the keyboard gives them: letters beyond ASCII as their code page 437 codes
      std::string typed;
      if (!plat::Utf8ToCp437(rest, typed))
        ScriptError(source, line_no, "keys takes letters the screen has (code page 437) only", raw);
      for (char c : typed) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b != '\t' && (b < 32 || b == 127))
          ScriptError(source, line_no, "keys takes printable characters only", raw);
        Event k = e;
        k.bytes[0] = b;
        k.byte_count = 1;
        events.push_back(k);
      }
    } else if (cmd == "key") {
      if (args.size() != 1) ScriptError(source, line_no, "key needs one key name", raw);
      const std::string& n = args[0];
      e.kind = Event::Key;
      if (n.size() == 1) {
        e.bytes[0] = static_cast<uint8_t>(n[0]);
        e.byte_count = 1;
        if (e.bytes[0] < 32 || e.bytes[0] > 126)
          ScriptError(source, line_no, "key takes a printable character or a key name", raw);
      } else {
        bool found = false;
        for (const NamedKey& k : kNamedKeys) {
          if (!SameNoCase(n, k.name)) continue;
          found = true;
          if (k.extended) {
            e.bytes[0] = 0;
            e.bytes[1] = k.code;
            e.byte_count = 2;
          } else {
            e.bytes[0] = k.code;
            e.byte_count = 1;
          }
        }
        if (!found) ScriptError(source, line_no, "unknown key name \"" + n + "\"", raw);
      }
      events.push_back(e);
    } else if (cmd == "scan") {
      long long n = 0;
      if (args.size() != 1 || !ParseNumber(args[0], 255, n))
        ScriptError(source, line_no, "scan needs a scan code from 0 to 255", raw);
      e.bytes[0] = 0;
      e.bytes[1] = static_cast<uint8_t>(n);
      e.byte_count = 2;
      events.push_back(e);
    } else if (cmd == "click") {
      long long x = 0, y = 0;
      if (args.size() != 3)
        ScriptError(source, line_no, "click needs left, right or middle and X Y", raw);
      if (args[0] == "left") e.buttons = 1;
      else if (args[0] == "right") e.buttons = 2;
      else if (args[0] == "middle") e.buttons = 4;
      else ScriptError(source, line_no, "click needs left, right or middle", raw);
      if (!ParseNumber(args[1], 639, x) || !ParseNumber(args[2], 349, y))
        ScriptError(source, line_no, "click needs X from 0 to 639 and Y from 0 to 349", raw);
      e.kind = Event::Click;
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
      events.push_back(e);
    } else if (cmd == "mouse") {
      if (args.size() != 1 || args[0] != "none")
        ScriptError(source, line_no, "the only mouse line is \"mouse none\"", raw);
      if (any_event) ScriptError(source, line_no, "\"mouse none\" must be the first line", raw);
      mouse = false;
    } else if (cmd == "wait") {
      long long ms = 0;
      if (args.size() != 1 || !ParseNumber(args[0], kMaxWaitMs, ms))
        ScriptError(source, line_no, "wait needs a number of milliseconds", raw);
      at += ms;
    } else if (cmd == "dump") {
      if (args.size() != 1) ScriptError(source, line_no, "dump needs one name", raw);
      e.kind = Event::Dump;
      e.name = args[0];
      const std::string base = DumpBase(dump_dir, e.name);
      if (!script_path.empty() &&
          (SameFile(base + ".txt", script_path) || SameFile(base + ".png", script_path)))
        ScriptError(source, line_no, "the dump would write over the script", raw);
      events.push_back(e);
    } else {
      ScriptError(source, line_no, "unknown command \"" + cmd + "\"", raw);
    }
    any_event = true;
  }
  return std::make_unique<Headless>(std::move(events), mouse, dump_dir);
}

}  // namespace

std::unique_ptr<plat::Backend> MakeHeadless(const std::string& script_text,
                                            const std::string& dump_dir) {
  std::unique_ptr<Headless> h = Parse(script_text, dump_dir, "headless script", "");
  h->Start();
  return h;
}

std::unique_ptr<plat::Backend> MakeHeadlessFromEnvironment() {
  const char* path = std::getenv("VALVEGEAR_SCRIPT");
  if (!path || !*path) {
    std::fprintf(stderr, "%s: VALVEGEAR_DISPLAY=headless, but no VALVEGEAR_SCRIPT given "
                 "(a file of input events, see the README)\n", program_invocation_short_name);
    plat::Halt(plat::CurrentFailureStatuses().script);
  }
  const std::string source = std::string("VALVEGEAR_SCRIPT ") + path;
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "VALVEGEAR_SCRIPT: cannot read %s: %s\n", path, std::strerror(errno));
    plat::Halt(plat::CurrentFailureStatuses().script);
  }
  std::ostringstream all;
  all << f.rdbuf();
  const std::string text = all.str();
  std::string dir = ".";
  if (const char* d = std::getenv("VALVEGEAR_DUMP_DIR"); d && *d) dir = d;
  std::unique_ptr<Headless> h = Parse(text, dir, source, path);
  h->Start();
  return h;
}

void InstallHeadlessForTest(const std::string& script_text, const std::string& dump_dir) {
  plat::InstallBackend(MakeHeadless(script_text, dump_dir));
}

long long HeadlessClockMs() {
  if (auto* h = dynamic_cast<Headless*>(plat::CurrentBackend())) return h->ClockMs();
  return -1;
}

}  // namespace backend
