// A tmux server of a test's own, with one session "s" whose pane runs a shell command, read
// back with capture-pane and typed into with send-keys. The pane is addressed as "s:" (the
// session's current window): a bare "s" would also match a window whose name begins with s.
// Every server has a socket name no other running server has (the process id and a count
// within the process): a server that kill-server has told to end goes on accepting
// connections for a moment and drops them, so a session started on its name at once would be
// lost. The server is ended, and its socket file removed, when the object goes.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

// The tmux program, or "" where it is not installed.
inline std::string FindTmux() {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
    if (access((std::string(dir) + "tmux").c_str(), X_OK) == 0) return std::string(dir) + "tmux";
  return "";
}

class Tmux {
 public:
  explicit Tmux(std::string binary) : binary_(std::move(binary)) {}
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;
  ~Tmux() {
    if (!started_) return;
    Run("kill-server");
    // until the server has gone (a zombie counts as gone), so that none outlives its test
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server_pid_ > 0 && Running(server_pid_) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!socket_path_.empty() && !(server_pid_ > 0 && Running(server_pid_)))
      std::remove(socket_path_.c_str());
  }

  // Starts session "s" of `cols` x `rows` running `command` (a shell command line without
  // single quotes); true once the session is there.
  bool Start(const std::string& command, int cols, int rows) {
    static std::atomic<int> count{0};
    socket_ = "vgtmux" + std::to_string(getpid()) + "-" + std::to_string(++count);
    started_ = true;
    Run("new-session -d -s s -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " '" +
        command + "'");
    const std::string server = Run("display -p -t s: '#{pid} #{socket_path}'");
    const std::size_t space = server.find(' ');
    if (space == std::string::npos) return false;
    server_pid_ = std::atoi(server.c_str());
    socket_path_ = server.substr(space + 1);
    if (!socket_path_.empty() && socket_path_.back() == '\n') socket_path_.pop_back();
    return Run("list-sessions").find("s:") != std::string::npos;
  }

  // What the tmux command `args` (to this server) writes to its standard output.
  std::string Run(const std::string& args) const {
    std::string out;
    const std::string cmd = binary_ + " -L " + socket_ + " " + args + " 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
      pclose(p);
    }
    return out;
  }

  // The pane's text: `joined`, wrapped lines as one; `escapes`, with colours and attributes.
  std::string Pane(bool joined = false, bool escapes = false) const {
    return Run(std::string("capture-pane -p") + (joined ? " -J" : "") + (escapes ? " -e" : "") +
               " -t s:");
  }

  // The pane's text once `seen` shows in it, or after `ms`.
  std::string WaitFor(const std::string& seen, int ms, bool escapes = false) const {
    std::string pane;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while ((pane = Pane(false, escapes)).find(seen) == std::string::npos &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return pane;
  }

  // Keys as send-keys takes them ("e", "Escape", "Right").
  void Keys(const std::string& keys) const { Run("send-keys -t s: " + keys); }

  // `bytes` as they are, as a terminal sends them for a key ("\x1b[1~"): send-keys -H.
  void Bytes(const std::string& bytes) const {
    std::string hex;
    for (const unsigned char b : bytes) {
      char two[4];
      std::snprintf(two, sizeof two, " %02x", b);
      hex += two;
    }
    Run("send-keys -t s: -H" + hex);
  }

 private:
  static bool Running(int pid) {
    if (kill(pid, 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
  }

  std::string binary_;
  std::string socket_;
  std::string socket_path_;
  int server_pid_ = 0;
  bool started_ = false;
};

}  // namespace testsupport
