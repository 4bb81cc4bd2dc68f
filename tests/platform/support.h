// Helpers of the platform tests: a temporary working directory and running a program.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Makes a fresh temporary directory the current one for the life of the object.
class TempCwd {
 public:
  TempCwd() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal. The result points into this local array and is therefore copied into
    // dir_.
    char tmpl[] = "/tmp/vg-platform-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    dir_ = d ? d : "/tmp";
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~TempCwd() {
    // The old directory is restored before the removal, so the process is not left standing in a
    // deleted one. The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::filesystem::path old_;
};

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A final newline adds no empty line, so "a\n\nb\n" gives three lines and an empty text gives
// none.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

struct RunResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out, err;
};

// Runs `path` with extra environment entries ("NAME=value"), standard input from /dev/null.
inline RunResult RunProgram(const std::string& path, const std::vector<std::string>& env,
                     const std::string& work_dir) {
  RunResult r;
  // Output goes to files and not pipes, so a program that writes a lot cannot block while the
  // parent is waiting for it to end.
  const std::string out_path = work_dir + "/.run-out", err_path = work_dir + "/.run-err";
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(work_dir.c_str()) != 0) ::_exit(120);
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::unsetenv("VALVEGEAR_SCRIPT");
    ::unsetenv("VALVEGEAR_DUMP_DIR");
    // putenv keeps the pointer and makes no copy; the strings last until execl replaces the child.
    // Coming after the unsetenv calls, an entry in env can set those two variables again.
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  // A program ended by signal 11 gives 128 + 11 = 139, the number a shell would report.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.out = ReadFile(out_path);
  r.err = ReadFile(err_path);
  ::unlink(out_path.c_str());
  ::unlink(err_path.c_str());
  return r;
}

}  // namespace testsupport
