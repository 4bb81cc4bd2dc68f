// Time of day, pauses, directory search and the file operations of the current directory.
//
// Names are matched as DOS matched them, without regard to case: a name given by the program
// finds the file whatever case it is stored in (the exact name first). Directory search lists
// regular files only (a link to a regular file counts), leaves out names that start with a dot
// (hidden files, which DOS never had) and reports them in name order.
//
// The program sees names in the screen's letters (code page 437), as DOS kept them: directory
// search gives the name stored in UTF-8 as those letters ("café.lo2" with é as 82h), and every
// file operation takes such a name back to UTF-8. A stored name with a character the code page
// has no letter for is left out of the search, so that no name the program is given can stand
// for another file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/private/core.h"

#ifndef VALVEGEAR_MANUAL_DIR
#define VALVEGEAR_MANUAL_DIR ""
#endif
#ifndef VALVEGEAR_SOURCE_MANUAL_DIR
#define VALVEGEAR_SOURCE_MANUAL_DIR ""
#endif

namespace plat {

namespace {
using detail::Core;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// '*' any run of characters, '?' any one character, without regard to case.
bool GlobNoCase(const char* m, const char* n) {
  const char* star_m = nullptr;
  const char* star_n = nullptr;
  while (*n) {
    if (*m == '*') {
      star_m = m++;
      star_n = n;
    } else if (*m == '?' || (*m && Lower(*m) == Lower(*n))) {
      ++m;
      ++n;
    } else if (star_m) {
      m = star_m + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == 0;
}

// DOS masks: as a glob, and a mask ending in ".*" also takes names without an extension
// ("*.*" is every file).
bool MaskMatches(const std::string& mask, const std::string& name) {
  if (GlobNoCase(mask.c_str(), name.c_str())) return true;
  if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos) {
    return GlobNoCase(mask.substr(0, mask.size() - 2).c_str(), name.c_str());
  }
  return false;
}

bool IsRegular(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void SplitPath(const std::string& name, std::string& dir, std::string& base) {
  const std::size_t slash = name.rfind('/');
  // "." for a bare name, "/" for a name in the root
  dir = slash == std::string::npos ? std::string(".") : name.substr(0, slash == 0 ? 1 : slash);
  base = slash == std::string::npos ? name : name.substr(slash + 1);
}

// The name as stored: `name` itself when it exists, else the first entry of its folder equal
// to it without regard to case, else `name` unchanged.
std::string Resolve(const std::string& program_name) {
  if (program_name.empty()) return program_name;
  const std::string name = Cp437ToUtf8Text(program_name);
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) return name;
  std::string dir, base;
  SplitPath(name, dir, base);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return name;
  std::vector<std::string> candidates;
  while (dirent* e = ::readdir(d)) {
    if (SameNoCase(e->d_name, base)) candidates.push_back(e->d_name);
  }
  ::closedir(d);
  if (candidates.empty()) return name;
  std::sort(candidates.begin(), candidates.end());
  return dir == "." && name.find('/') == std::string::npos ? candidates.front()
                                                            : dir + "/" + candidates.front();
}

int ErrnoToDos(int err, int fallback) {
  switch (err) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return 5;
    case EEXIST: return 80;
    default: return fallback;
  }
}

bool FindInFolderNoCase(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  std::vector<std::string> hits;
  while (dirent* e = ::readdir(d)) {
    if (SameNoCase(e->d_name, name)) hits.push_back(e->d_name);
  }
  ::closedir(d);
  std::sort(hits.begin(), hits.end());
  // the exact name first, then the others in name order
  std::stable_partition(hits.begin(), hits.end(), [&](const std::string& h) { return h == name; });
  for (const std::string& h : hits) {
    const std::string path = dir == "." ? h : dir + "/" + h;
    if (IsRegular(path) && ::access(path.c_str(), R_OK) == 0) {
      found = path;
      return true;
    }
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- time
void GetTime(int& hour, int& minute, int& second, int& hundredths) {
  struct timeval tv;
  ::gettimeofday(&tv, nullptr);
  struct tm tmv;
  const time_t t = tv.tv_sec;
  ::localtime_r(&t, &tmv);
  hour = tmv.tm_hour;
  minute = tmv.tm_min;
  second = tmv.tm_sec;
  hundredths = static_cast<int>(tv.tv_usec / 10000);
}

void Delay(int ms) {
  detail::CheckSignal();
  if (ms < 0) ms = 0;
  detail::CoreState& s = Core();
  if (s.backend && !s.backend_shut_down) s.backend->Delay(ms);
  detail::CheckSignal();
}

// ---------------------------------------------------------------- directory search
int FindFirst(const std::string& mask, SearchRec& rec) {
  rec.Name.clear();
  rec.pending_.clear();
  DIR* d = ::opendir(".");
  if (!d) return 3;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n.empty() || n[0] == '.') continue;
    std::string letters;
    if (!Utf8ToCp437(n, letters)) continue;
    if (!MaskMatches(mask, letters)) continue;
    if (!IsRegular(n)) continue;
    rec.pending_.push_back(letters);
  }
  ::closedir(d);
  // reported in name order: the last of the sorted list is taken first from the back
  std::sort(rec.pending_.begin(), rec.pending_.end(), std::greater<std::string>());
  return FindNext(rec);
}

int FindNext(SearchRec& rec) {
  if (rec.pending_.empty()) return 18;
  rec.Name = rec.pending_.back();
  rec.pending_.pop_back();
  return 0;
}

// ---------------------------------------------------------------- files
bool FileIsRegularReadable(const std::string& name) {
  const std::string path = Resolve(name);
  return IsRegular(path) && ::access(path.c_str(), R_OK) == 0;
}

int FileReadBytes(const std::string& name, void* buf, std::size_t want, std::size_t& got) {
  got = 0;
  const std::string path = Resolve(name);
  if (path.empty()) return 2;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoToDos(errno, 5);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return 5;
  }
  unsigned char* out = static_cast<unsigned char*>(buf);
  for (int pass = 0; got < want && pass < 1000000; ++pass) {
    const ssize_t n = ::read(fd, out + got, want - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return 100;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return 0;
}

int FileCreateNew(const std::string& program_name, const void* buf, std::size_t bytes) {
  if (program_name.empty()) return 2;
  const std::string name = Cp437ToUtf8Text(program_name);
  std::string dir, base;
  SplitPath(name, dir, base);
  if (base.empty()) return 5;
  {
    // DOS would find the file whatever the case of the name it is stored under.
    struct stat st;
    const std::string existing = Resolve(program_name);
    if (::lstat(existing.c_str(), &st) == 0) return 80;
  }
  std::string tmpl = (dir == "." ? std::string() : dir + "/") + ".vgtmp-XXXXXX";
  std::vector<char> tmp_name(tmpl.begin(), tmpl.end());
  tmp_name.push_back('\0');
  const int fd = ::mkstemp(tmp_name.data());
  if (fd < 0) return ErrnoToDos(errno, 5);
  const std::string tmp(tmp_name.data());
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);

  detail::CoreState& s = Core();
  const unsigned char* in = static_cast<const unsigned char*>(buf);
  std::size_t done = 0;
  int result = 0;
  for (int pass = 0; done < bytes && pass < 1000000; ++pass) {
    std::size_t chunk = bytes - done;
    if (s.inject_write_failure) {
      if (done >= s.inject_bytes_ok) {
        result = 101;
        break;
      }
      chunk = std::min(chunk, s.inject_bytes_ok - done);
    }
    const ssize_t n = ::write(fd, in + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = errno == EACCES || errno == EPERM ? 5 : 101;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (result == 0 && done < bytes) result = 101;
  if (result == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) result = 101;
  if (::close(fd) != 0 && result == 0) result = 101;
  if (result == 0) {
    // Linking in place fails when the name appeared meanwhile: creation stays exclusive.
    if (::link(tmp.c_str(), name.c_str()) != 0) {
      const int err = errno;
      if (err == EEXIST) {
        result = 80;
      } else if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EXDEV ||
                 err == EMLINK) {
        // a file system without hard links
        if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
          return 0;
        result = errno == EEXIST ? 80 : ErrnoToDos(errno, 5);
      } else {
        result = ErrnoToDos(err, 5);
      }
    }
  }
  ::unlink(tmp.c_str());
  return result;
}

int FileDelete(const std::string& name) {
  const std::string path = Resolve(name);
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return 2;
  if (S_ISDIR(st.st_mode)) return 5;
  if (::unlink(path.c_str()) != 0) return ErrnoToDos(errno, 5);
  return 0;
}

void InjectWriteFailure(bool on, std::size_t bytes_ok) {
  Core().inject_write_failure = on;
  Core().inject_bytes_ok = bytes_ok;
}

bool FindManual(const std::string& name, std::string& path_found) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  const char* dirs[] = {".", VALVEGEAR_MANUAL_DIR, VALVEGEAR_SOURCE_MANUAL_DIR};
  for (const char* dir : dirs) {
    if (!dir || !*dir) continue;
    if (FindInFolderNoCase(dir, name, path_found)) return true;
  }
  return false;
}

}  // namespace plat
