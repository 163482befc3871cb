/*
 * Keeps the newest log lines in one process-wide store whose mutex guards every read and write, so
 * threads may log at once. Writing appends, trims and optionally echoes; reading hands out copies.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {

namespace {
struct Store {
  std::mutex mutex;
  std::deque<Log::Line> lines;
  bool echo = false;
};
Store& store() {
  static Store s;
  return s;
}
const char* LevelName(Log::Level l) {
  switch (l) {
    case Log::Level::Info:
      return "info";
    case Log::Level::Warning:
      return "warning";
    case Log::Level::Error:
      return "error";
  }
  return "";
}
}  // namespace

void Log::Write(Level level, std::string_view text) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  s.lines.push_back({level, std::string(text)});
  // With kKeep at 2000, the 2001st line pushes out the first, so Contains can miss older text.
  if (s.lines.size() > kKeep) s.lines.pop_front();
  // The text need not end in a null byte, so its length is passed. The lock is still held here,
  // which keeps echoed lines in store order.
  if (s.echo)
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

std::vector<Log::Line> Log::Lines() {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

bool Log::Contains(std::string_view fragment) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  for (const auto& l : s.lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

void Log::SetEcho(bool echo) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
