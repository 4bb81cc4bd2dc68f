// The real displays end to end: the demonstration program run in a window on a virtual X
// server (typed into and clicked through the X test extension) and in a pseudo-terminal
// (keys and mouse reports written as an xterm sends them). Each shows its text screen and
// its graphics picture, takes a Ctrl+Left and a click, and ends with status 0.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tmux_session.h"

namespace {

const std::string kDemo = std::string(VALVEGEAR_BUILD_DIR) + "/tests/tprog_demo";

using Clock = std::chrono::steady_clock;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Reads what is there within `ms`; false at the end of the stream.
bool ReadSome(int fd, std::string& out, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, ms) <= 0) return true;
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return false;
  out.append(buf, std::size_t(n));
  return true;
}

// Waits for the child to end; kills it (by its id) after the time is up. Returns the wait status.
int WaitOrKill(pid_t pid, int ms) {
  int status = 0;
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    SleepMs(20);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

std::string FindInPath(const char* name) {
  const char* path = getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= p.size();) {
    std::size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    const std::string candidate = p.substr(start, end - start) + "/" + name;
    if (IsExecutable(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

// The few X library calls the test needs, looked up at run time (no development headers).
struct XLib {
  void* x11 = nullptr;
  void* xtst = nullptr;
  void* (*OpenDisplay)(const char*) = nullptr;
  int (*CloseDisplay)(void*) = nullptr;
  int (*Flush)(void*) = nullptr;
  unsigned long (*DefaultRootWindow)(void*) = nullptr;
  unsigned char (*KeysymToKeycode)(void*, unsigned long) = nullptr;
  int (*QueryPointer)(void*, unsigned long, unsigned long*, unsigned long*, int*, int*, int*, int*, unsigned*) = nullptr;
  int (*FakeKeyEvent)(void*, unsigned, int, unsigned long) = nullptr;
  int (*FakeButtonEvent)(void*, unsigned, int, unsigned long) = nullptr;
  int (*FakeMotionEvent)(void*, int, int, int, unsigned long) = nullptr;

  bool Load() {
    x11 = dlopen("libX11.so.6", RTLD_NOW);
    xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return false;
    auto get = [](void* lib, const char* name, auto& fn) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    return get(x11, "XOpenDisplay", OpenDisplay) && get(x11, "XCloseDisplay", CloseDisplay) &&
           get(x11, "XFlush", Flush) && get(x11, "XDefaultRootWindow", DefaultRootWindow) &&
           get(x11, "XKeysymToKeycode", KeysymToKeycode) && get(x11, "XQueryPointer", QueryPointer) &&
           get(xtst, "XTestFakeKeyEvent", FakeKeyEvent) && get(xtst, "XTestFakeButtonEvent", FakeButtonEvent) &&
           get(xtst, "XTestFakeMotionEvent", FakeMotionEvent);
  }
};

// Moves the pointer to the middle of the screen, where the window opens (which gives it the
// keyboard), and waits for a window to show under it: the window, or 0 after 10 s.
unsigned long WindowUnderThePointer(const XLib& x, void* dpy, unsigned long root) {
  x.FakeMotionEvent(dpy, -1, 512, 384, 0);
  x.Flush(dpy);
  unsigned long window = 0;
  for (int pass = 0; pass < 200 && !window; ++pass) {
    unsigned long r = 0;
    int rx, ry, wx, wy;
    unsigned mask;
    x.QueryPointer(dpy, root, &r, &window, &rx, &ry, &wx, &wy, &mask);
    if (!window) SleepMs(50);
  }
  return window;
}

// A virtual X server of our own, ended by its id.
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  bool Start(const std::string& binary) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 2);
      execl(binary.c_str(), binary.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
            "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    for (int pass = 0; pass < 100 && number.find('\n') == std::string::npos; ++pass)
      if (!ReadSome(fds[0], number, 100)) break;
    close(fds[0]);
    if (number.empty()) return false;
    display = ":";
    display += number.substr(0, number.find('\n'));
    return true;
  }
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      WaitOrKill(pid, 5000);
    }
  }
};

pid_t Spawn(const std::vector<std::string>& env, int& out_fd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execl(kDemo.c_str(), kDemo.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  out_fd = fds[0];
  return pid;
}

TEST(BackendSmoke, DemoRunsInAWindowOnAVirtualXServer) {
  ASSERT_TRUE(IsExecutable(kDemo)) << kDemo;
  const std::string xvfb_binary = FindInPath("Xvfb");
  const char* display_env = getenv("DISPLAY");
  if (xvfb_binary.empty() && !(display_env && *display_env)) GTEST_SKIP() << "neither Xvfb nor a DISPLAY";
  XLib x;
  ASSERT_TRUE(x.Load()) << "the X library and its test extension are needed to type into the window";
  Xvfb server;
  std::string display = display_env ? display_env : "";
  if (!xvfb_binary.empty()) {
    if (!server.Start(xvfb_binary)) GTEST_SKIP() << "Xvfb is installed but cannot start here";
    display = server.display;
  }
  void* dpy = x.OpenDisplay(display.c_str());
  ASSERT_NE(dpy, nullptr) << "cannot reach display " << display;
  const unsigned long root = x.DefaultRootWindow(dpy);

  int out_fd = -1;
  const pid_t pid = Spawn({"DISPLAY=" + display, "VALVEGEAR_DISPLAY=window", "ASAN_OPTIONS=detect_leaks=0"}, out_fd);
  ASSERT_GT(pid, 0);
  const bool window = WindowUnderThePointer(x, dpy, root) != 0;
  EXPECT_TRUE(window) << "no window appeared";
  SleepMs(500);
  auto key = [&](unsigned long sym, bool down) {
    x.FakeKeyEvent(dpy, x.KeysymToKeycode(dpy, sym), down, 0);
    x.Flush(dpy);
    SleepMs(30);
  };
  key(0xFFE3, true);  // Control_L
  key(0xFF51, true);  // Left
  key(0xFF51, false);
  key(0xFFE3, false);
  SleepMs(1500);  // the picture and its animation
  x.FakeButtonEvent(dpy, 1, true, 0);
  x.Flush(dpy);
  SleepMs(80);
  x.FakeButtonEvent(dpy, 1, false, 0);
  x.Flush(dpy);

  std::string out;
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < end && ReadSome(out_fd, out, 100)) {
  }
  close(out_fd);
  const int status = WaitOrKill(pid, 5000);
  x.CloseDisplay(dpy);
  ASSERT_TRUE(WIFEXITED(status)) << "the demo did not end: " << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("demo finished; input: x115 c1@"), std::string::npos) << out;
}

// The X client message a window manager sends when the user closes a window (the layout of
// XClientMessageEvent, inside the 24 longs of an XEvent).
struct XClientMessage {
  int type;  // ClientMessage, 33
  unsigned long serial;
  int send_event;
  void* display;
  unsigned long window;
  unsigned long message_type;
  int format;
  long l[5];
};
union XEventBytes {
  XClientMessage client;
  long pad[24];
};

// Closing the window ends the program at once through the exit-handler chain, with code 0.
TEST(BackendSmoke, ClosingTheWindowEndsTheProgram) {
  ASSERT_TRUE(IsExecutable(kDemo)) << kDemo;
  const std::string xvfb_binary = FindInPath("Xvfb");
  if (xvfb_binary.empty()) GTEST_SKIP() << "no Xvfb";
  XLib x;
  ASSERT_TRUE(x.Load());
  unsigned long (*InternAtom)(void*, const char*, int) = nullptr;
  int (*SendEvent)(void*, unsigned long, int, long, void*) = nullptr;
  InternAtom = reinterpret_cast<decltype(InternAtom)>(dlsym(x.x11, "XInternAtom"));
  SendEvent = reinterpret_cast<decltype(SendEvent)>(dlsym(x.x11, "XSendEvent"));
  ASSERT_TRUE(InternAtom && SendEvent);
  Xvfb server;
  if (!server.Start(xvfb_binary)) GTEST_SKIP() << "Xvfb is installed but cannot start here";
  void* dpy = x.OpenDisplay(server.display.c_str());
  ASSERT_NE(dpy, nullptr);
  const unsigned long root = x.DefaultRootWindow(dpy);
  int out_fd = -1;
  const pid_t pid =
      Spawn({"DISPLAY=" + server.display, "VALVEGEAR_DISPLAY=window", "ASAN_OPTIONS=detect_leaks=0"}, out_fd);
  ASSERT_GT(pid, 0);
  const unsigned long window = WindowUnderThePointer(x, dpy, root);
  ASSERT_NE(window, 0u) << "no window appeared";
  SleepMs(500);  // the text screen waits for a key
  XEventBytes ev{};
  ev.client.type = 33;
  ev.client.window = window;
  ev.client.message_type = InternAtom(dpy, "WM_PROTOCOLS", 0);
  ev.client.format = 32;
  ev.client.l[0] = long(InternAtom(dpy, "WM_DELETE_WINDOW", 0));
  SendEvent(dpy, window, 0, 0, &ev);
  x.Flush(dpy);
  std::string out;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end && ReadSome(out_fd, out, 100)) {
  }
  close(out_fd);
  const int status = WaitOrKill(pid, 5000);
  x.CloseDisplay(dpy);
  ASSERT_TRUE(WIFEXITED(status)) << "the demo did not end when its window was closed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out.find("demo finished"), std::string::npos) << out;  // ended by the close, not by input
}

// Counts braille cells (U+2800..U+28FF: E2 A0..A3 xx in UTF-8) in terminal output.
int BrailleCells(const std::string& s) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    n += uint8_t(s[i]) == 0xE2 && uint8_t(s[i + 1]) >= 0xA0 && uint8_t(s[i + 1]) <= 0xA3;
  return n;
}

TEST(BackendSmoke, DemoRunsInAPseudoTerminal) {
  ASSERT_TRUE(IsExecutable(kDemo)) << kDemo;
  winsize ws{};
  ws.ws_row = 30;
  ws.ws_col = 100;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) GTEST_SKIP() << "no pseudo-terminal can be opened here";
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("VALVEGEAR_DISPLAY", "terminal", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(kDemo.c_str(), kDemo.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string out;
  auto wait_for = [&](auto seen, int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end && !seen())
      if (!ReadSome(master, out, 50)) return seen();
    return seen();
  };
  const bool text = wait_for([&] { return out.find("Platform demonstration") != std::string::npos &&
                                          out.find("\xE2\x95\x94") != std::string::npos; }, 10);  // the frame corner
  EXPECT_TRUE(text) << "no text screen";
  const std::size_t text_end = out.size();
  const std::string ctrl_left = "\x1b[1;5D";
  EXPECT_EQ(write(master, ctrl_left.data(), ctrl_left.size()), ssize_t(ctrl_left.size()));
  const bool picture = wait_for([&] { return BrailleCells(out.substr(text_end)) > 100; }, 10);
  EXPECT_TRUE(picture) << "no braille picture";
  // the animation over: the picture stays still for half a second
  for (int pass = 0; pass < 40; ++pass) {
    const std::size_t before = out.size();
    for (int read = 0; read < 10; ++read) ReadSome(master, out, 50);
    if (out.size() == before) break;
  }
  const std::string click = "\x1b[<0;51;16M\x1b[<0;51;16m";  // cell (50, 15) of 100x30, 1-based
  EXPECT_EQ(write(master, click.data(), click.size()), ssize_t(click.size()));
  wait_for([] { return false; }, 10);  // to the end of the output
  close(master);
  const int status = WaitOrKill(pid, 5000);
  ASSERT_TRUE(WIFEXITED(status)) << "the demo did not end";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // the program's own output comes after the terminal is put back (the alternate screen left)
  const std::size_t restored = out.rfind("\x1b[?1049l");
  const std::size_t report = out.find("demo finished; input: x115 c1@323,180");
  ASSERT_NE(restored, std::string::npos);
  ASSERT_NE(report, std::string::npos) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
  EXPECT_GT(report, restored);
}

// Starts the demonstration program on the terminal display of a pseudo-terminal of the size
// given; `master` is the terminal's other end.
pid_t DemoInPty(int rows, int cols, int& master) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("VALVEGEAR_DISPLAY", "terminal", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(kDemo.c_str(), kDemo.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Reads until `seen` holds or `ms` have passed (or the stream ends).
bool ReadUntil(int fd, std::string& out, int ms, const std::string& seen) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end && out.find(seen) == std::string::npos)
    if (!ReadSome(fd, out, 50)) break;
  return out.find(seen) != std::string::npos;
}

TEST(BackendSmoke, ATerminalSmallerThan80x24IsAClearError) {
  ASSERT_TRUE(IsExecutable(kDemo)) << kDemo;
  const struct { int rows, cols; const char* says; } cases[] = {
      {23, 80, "tprog_demo: VALVEGEAR_DISPLAY=terminal: cannot use the terminal: the terminal is "
               "80x23 characters; at least 80x24 are needed (make the window taller"},
      {30, 79, "the terminal is 79x30 characters; at least 80x24 are needed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    int master = -1;
    const pid_t pid = DemoInPty(c.rows, c.cols, master);
    ASSERT_GE(pid, 0);
    std::string out;
    EXPECT_TRUE(ReadUntil(master, out, 10000, c.says)) << out;
    ReadUntil(master, out, 500, "\x01");  // to the end of the output
    close(master);
    const int status = WaitOrKill(pid, 5000);
    ASSERT_TRUE(WIFEXITED(status)) << "the demo did not end";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out.find("Platform demonstration"), std::string::npos);  // nothing drawn
  }
}

// A signal while the program waits for a key ends it through the exit-handler chain, which
// puts the terminal back (leaves the alternate screen) before the process ends by the signal.
TEST(BackendSmoke, ASignalPutsTheTerminalBack) {
  ASSERT_TRUE(IsExecutable(kDemo)) << kDemo;
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    int master = -1;
    const pid_t pid = DemoInPty(30, 100, master);
    ASSERT_GE(pid, 0);
    std::string out;
    EXPECT_TRUE(ReadUntil(master, out, 10000, "Press a key (or click)")) << "no text screen";
    const std::size_t shown = out.size();
    kill(pid, sig);
    ReadUntil(master, out, 5000, "\x1b[?1049l");
    ReadUntil(master, out, 300, "\x01");
    close(master);
    const int status = WaitOrKill(pid, 5000);
    ASSERT_NE(status, -1) << "the demo did not end";
    const int ended = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    EXPECT_EQ(ended, 128 + sig);
    EXPECT_NE(out.find("\x1b[?1049l", shown), std::string::npos) << "the terminal was not put back";
  }
}

}  // namespace

namespace {

// rux2 in a tmux session of our own (its own server, ended at the end): the terminal display
// as a person meets it, read back with capture-pane.
const std::string kRux2 = std::string(VALVEGEAR_BUILD_DIR) + "/bin/rux2";

// The command a session runs: rux2 with the environment entries `env`, then its exit status.
std::string Rux2Command(const std::string& env) {
  return "env " + env + " ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 " + kRux2 + "; echo ended=$?; sleep 60";
}

}  // namespace

// rux2 in a window: the window is called by the program's title, and over its picture the
// pointer is the desktop's own (the program draws none of its own beside it).
TEST(BackendSmoke, Rux2WindowHasTheProgramsTitleAndTheDesktopsPointer) {
  if (!IsExecutable(kRux2)) GTEST_SKIP() << "rux2 is not built";
  const std::string xvfb_binary = FindInPath("Xvfb");
  if (xvfb_binary.empty()) GTEST_SKIP() << "no Xvfb";
  XLib x;
  ASSERT_TRUE(x.Load());
  void* xfixes = dlopen("libXfixes.so.3", RTLD_NOW);
  if (!xfixes) GTEST_SKIP() << "no X fixes library to read the pointer's image";
  struct CursorImage {  // XFixesCursorImage
    short x, y;
    unsigned short width, height, xhot, yhot;
    unsigned long serial;
    unsigned long* pixels;
  };
  auto get_cursor = reinterpret_cast<CursorImage* (*)(void*)>(dlsym(xfixes, "XFixesGetCursorImage"));
  auto fetch_name = reinterpret_cast<int (*)(void*, unsigned long, char**)>(dlsym(x.x11, "XFetchName"));
  auto x_free = reinterpret_cast<int (*)(void*)>(dlsym(x.x11, "XFree"));
  struct Image {  // the start of an XImage, up to its functions
    int width, height, xoffset, format;
    char* data;
    int byte_order, bitmap_unit, bitmap_bit_order, bitmap_pad, depth, bytes_per_line, bits_per_pixel;
    unsigned long red_mask, green_mask, blue_mask;
    void* obdata;
    void* (*create_image)();
    int (*destroy_image)(Image*);
  };
  auto get_image = reinterpret_cast<Image* (*)(void*, unsigned long, int, int, unsigned, unsigned, unsigned long, int)>(
      dlsym(x.x11, "XGetImage"));
  ASSERT_TRUE(get_cursor && fetch_name && x_free && get_image);
  Xvfb server;
  if (!server.Start(xvfb_binary)) GTEST_SKIP() << "Xvfb is installed but cannot start here";
  void* dpy = x.OpenDisplay(server.display.c_str());
  ASSERT_NE(dpy, nullptr);
  const unsigned long root = x.DefaultRootWindow(dpy);
  const pid_t pid = fork();
  if (pid == 0) {
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("VALVEGEAR_DISPLAY", "window", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(kRux2.c_str(), kRux2.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  const unsigned long window = WindowUnderThePointer(x, dpy, root);
  ASSERT_NE(window, 0u) << "no window appeared";
  char* name = nullptr;
  fetch_name(dpy, window, &name);
  EXPECT_STREQ(name ? name : "", "Walschaerts Valve Gear Model [Rux2]");
  if (name) x_free(name);
  SleepMs(2000);
  for (unsigned long sym : {0x76ul, 0x73ul, 0x69ul}) {  // v s i: the indicator diagram, its pointer shown
    x.FakeKeyEvent(dpy, x.KeysymToKeycode(dpy, sym), true, 0);
    x.Flush(dpy);
    SleepMs(30);
    x.FakeKeyEvent(dpy, x.KeysymToKeycode(dpy, sym), false, 0);
    x.Flush(dpy);
    SleepMs(1500);
  }
  x.FakeMotionEvent(dpy, -1, 520, 400, 0);
  x.Flush(dpy);
  SleepMs(500);
  int opaque = 0;
  if (CursorImage* c = get_cursor(dpy)) {
    for (int i = 0; i < c->width * c->height; ++i) opaque += (c->pixels[i] >> 24) != 0;
    x_free(c);
  }
  EXPECT_GT(opaque, 0) << "the desktop's pointer is hidden over the picture";
  // and the picture is there: the indicator diagram's white ground fills most of the window
  int white = 0, pixels = 0;
  if (Image* im = get_image(dpy, window, 0, 0, 640, 480, ~0ul, 2 /* ZPixmap */)) {
    if (im->bits_per_pixel == 32)
      for (int y = 0; y < im->height; ++y)
        for (int px = 0; px < im->width; ++px, ++pixels) {
          uint32_t v;
          std::memcpy(&v, im->data + std::size_t(y) * std::size_t(im->bytes_per_line) + std::size_t(px) * 4, 4);
          white += (v & 0xFFFFFFu) == 0xFFFFFFu;
        }
    im->destroy_image(im);
  }
  EXPECT_GT(white, pixels / 2) << white << " white of " << pixels;
  kill(pid, SIGTERM);
  WaitOrKill(pid, 5000);
  x.CloseDisplay(dpy);
}

// The texts on rux2's pictures as a person reads them in terminals of two sizes: the
// indicator diagram's axis numbers and title drawn upwards, its status lines, the motion
// display's position line; the picture's first letter is not hidden by a pointer before the
// mouse is used.
TEST(BackendSmoke, Rux2PictureTextsAreLegibleUnderTmux) {
  const std::string tmux = FindInPath("tmux");
  if (tmux.empty()) GTEST_SKIP() << "no tmux";
  if (!IsExecutable(kRux2)) GTEST_SKIP() << "rux2 is not built";
  for (const auto& [cols, rows] : {std::pair{80, 25}, std::pair{120, 40}}) {
    SCOPED_TRACE(testing::Message() << cols << "x" << rows);
    testsupport::Tmux t(tmux);
    ASSERT_TRUE(t.Start(Rux2Command("TERM=tmux-256color VALVEGEAR_DISPLAY=terminal"), cols, rows));
    ASSERT_NE(t.WaitFor("Main menu", 10000).find("Main menu"), std::string::npos);
    t.Keys("v");
    ASSERT_NE(t.WaitFor("Single", 5000).find("Single"), std::string::npos);
    t.Keys("s");
    ASSERT_NE(t.WaitFor("Ind Diag", 5000).find("Ind Diag"), std::string::npos);
    t.Keys("i");
    const std::string ind = t.WaitFor("Pressure", 10000);
    for (const char* text : {"Pressure", "700", "600", "500", "400", "300", "200", "100", "Gear 1.00",
                             "Top port admission 83%.", "% Piston Displacement"})
      EXPECT_NE(ind.find(text), std::string::npos) << text << "\n" << ind;
    t.Keys("Enter");
    ASSERT_NE(t.WaitFor("Ind Diag", 5000).find("Ind Diag"), std::string::npos);
    for (int menu = 0; menu < 2; ++menu) {
      t.Keys("Escape");
      t.WaitFor("the menus close", 1500);
    }
    t.Keys("d");
    const std::string picture = t.WaitFor("Program Example (CoffeePot)", 10000);
    EXPECT_EQ(picture.rfind("Program Example (CoffeePot)", 0), 0u) << picture;
    t.Keys("Right");
    const std::string motion = t.WaitFor("CrankAngle=", 10000);
    EXPECT_NE(motion.find("CrankAngle=45.0  Gear=1.00"), std::string::npos) << motion;
  }
}

TEST(BackendSmoke, Rux2InTheTerminalUnderTmux) {
  const std::string tmux = FindInPath("tmux");
  if (tmux.empty()) GTEST_SKIP() << "no tmux";
  if (!IsExecutable(kRux2)) GTEST_SKIP() << "rux2 is not built";
  {
    // a stale X display: the terminal at once; the PC's blue from the 256-colour palette
    testsupport::Tmux t(tmux);
    ASSERT_TRUE(t.Start(Rux2Command("TERM=tmux-256color DISPLAY=:9876 VALVEGEAR_DISPLAY="), 80, 25));
    const std::string menu = t.WaitFor("Main menu", 10000, true);
    EXPECT_NE(menu.find("Main menu"), std::string::npos) << menu;
    EXPECT_NE(menu.find("48;5;19m"), std::string::npos) << menu;  // 0000AA -> 0000AF, not the terminal's blue
    EXPECT_EQ(menu.find("Press \"G\""), std::string::npos);
    // shrunk below 80x24: a notice; grown again: the screen
    t.Run("resize-window -t s -x 80 -y 20");
    EXPECT_NE(t.WaitFor("at least 80x24", 5000).find("The terminal is 80x20: make it at least 80x24"),
              std::string::npos);
    t.Run("resize-window -t s -x 80 -y 25");
    EXPECT_NE(t.WaitFor("Main menu", 5000).find("Main menu"), std::string::npos);
    // the motion picture: its texts as characters over the braille
    t.Keys("d");
    const std::string picture = t.WaitFor("Example (CoffeePot)", 10000);
    EXPECT_NE(picture.find("Example (CoffeePot)"), std::string::npos) << picture;
    EXPECT_NE(picture.find("\xE2\xA0"), std::string::npos) << picture;  // braille
  }
  {
    // no colours: the highlighted menu item in reverse video
    testsupport::Tmux t(tmux);
    ASSERT_TRUE(t.Start(Rux2Command("TERM=vt100 VALVEGEAR_DISPLAY=terminal"), 80, 25));
    const std::string menu = t.WaitFor("Main menu", 10000, true);
    EXPECT_NE(menu.find("\x1b[7m Transfer "), std::string::npos) << menu;
  }
  {
    // Q ends it, and nothing the program wrote is left in the terminal
    testsupport::Tmux t(tmux);
    ASSERT_TRUE(t.Start(Rux2Command("TERM=tmux-256color VALVEGEAR_DISPLAY=terminal"), 80, 25));
    EXPECT_NE(t.WaitFor("Main menu", 10000).find("Main menu"), std::string::npos);
    t.Keys("q");
    const std::string after = t.WaitFor("ended=0", 10000);
    EXPECT_NE(after.find("ended=0"), std::string::npos) << after;
    EXPECT_EQ(after.find("Press \"G\""), std::string::npos) << after;
    EXPECT_EQ(after.find("MainVersion"), std::string::npos) << after;
  }
}
