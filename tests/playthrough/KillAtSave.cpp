// Preloaded into `fps play` by the kill runs: it ends the process with SIGKILL at a chosen
// moment of a chosen save, the way a phone's battery or the system's task killer would, and
// the same moment each time, since saves come in the same order for the same seed and folder.
//
// FPS_KILL_AT_SAVE="<name>:<n>:<moment>" picks the n-th save (from 1) of a file whose path
// contains <name> (empty: any file); a save is the write of "<file>.tmp" and its rename over the
// file. <moment> is one of
//   half     half of the file's bytes written to the temporary file,
//   written  every byte written and flushed, the rename not yet made,
//   renamed  the rename made: the save is complete,
//   list     no kill: each matching save is named on the standard error as it completes (to
//            find the save to kill at).
// Just before the kill a line on the standard error names the save and the moment. Without the
// variable the library does nothing.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
enum class Moment { None, Half, Written, Renamed, List };

struct Plan {
  std::string name;
  long n = 0;
  Moment moment = Moment::None;
};

const Plan& ThePlan() {
  static const Plan plan = [] {
    Plan p;
    const char* spec = std::getenv("FPS_KILL_AT_SAVE");
    if (!spec) return p;
    const std::string s(spec);
    const std::size_t a = s.find(':'), b = s.rfind(':');
    if (a == std::string::npos || b == a) return p;
    p.name = s.substr(0, a);
    p.n = std::strtol(s.substr(a + 1, b - a - 1).c_str(), nullptr, 10);
    const std::string m = s.substr(b + 1);
    p.moment = m == "half"      ? Moment::Half
               : m == "written" ? Moment::Written
               : m == "renamed" ? Moment::Renamed
               : m == "list"    ? Moment::List
                                : Moment::None;
    if (p.n < 1 && p.moment != Moment::List) p.moment = Moment::None;
    return p;
  }();
  return plan;
}

long saves = 0;
int targetFd = -1;
std::string targetPath;

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t (*)(int, const void*, size_t);

[[noreturn]] void Kill(const char* moment) {
  char line[4096];
  const int n = std::snprintf(line, sizeof line, "fps kill: save %ld of %s, %s\n", saves,
                              targetPath.c_str(), moment);
  static const WriteFn write = Real<WriteFn>("write");
  if (n > 0) write(2, line, static_cast<size_t>(n));
  raise(SIGKILL);
  _exit(137);
}

bool EndsWith(const char* s, const char* tail) {
  const std::size_t ls = std::strlen(s), lt = std::strlen(tail);
  return ls >= lt && std::strcmp(s + ls - lt, tail) == 0;
}

// A temporary file opened for writing starts a save.
void Opened(const char* path, int fd) {
  const Plan& plan = ThePlan();
  if (plan.moment == Moment::None || fd < 0 || !EndsWith(path, ".tmp")) return;
  if (std::strstr(path, plan.name.c_str()) == nullptr) return;
  ++saves;
  if (plan.moment != Moment::List && saves != plan.n) return;
  targetFd = fd;
  targetPath.assign(path, std::strlen(path) - 4);
}

int Mode(int flags, va_list ap) {
  return (flags & O_CREAT) != 0 ? va_arg(ap, int) : 0;
}
}  // namespace

extern "C" {
int open(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const int mode = Mode(flags, ap);
  va_end(ap);
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  const int fd = real(path, flags, mode);
  Opened(path, fd);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const int mode = Mode(flags, ap);
  va_end(ap);
  static const auto real = Real<int (*)(const char*, int, ...)>("open64");
  const int fd = real(path, flags, mode);
  Opened(path, fd);
  return fd;
}

ssize_t write(int fd, const void* buf, size_t count) {
  static const WriteFn real = Real<WriteFn>("write");
  if (fd != targetFd || ThePlan().moment != Moment::Half) return real(fd, buf, count);
  real(fd, buf, count / 2);
  Kill("half written");
}

int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  const int result = real(fd);
  if (fd == targetFd && ThePlan().moment == Moment::Written) Kill("written, not renamed");
  return result;
}

int close(int fd) {
  static const auto real = Real<int (*)(int)>("close");
  const Moment m = ThePlan().moment;
  if (fd == targetFd && (m == Moment::Renamed || m == Moment::List)) targetFd = -2;
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  const int result = real(from, to);
  if (targetFd != -2 || targetPath != to) return result;
  if (ThePlan().moment == Moment::Renamed) Kill("renamed");
  char line[4096];
  const int n = std::snprintf(line, sizeof line, "fps save %ld: %s\n", saves, to);
  static const WriteFn write = Real<WriteFn>("write");
  if (n > 0) write(2, line, static_cast<size_t>(n));
  targetFd = -1;
  return result;
}
}
