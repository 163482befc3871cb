#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform log: engine diagnostics, contained exceptions and the few traces the game sends
// to it. Lines are kept in memory for tests; echoed to stderr when asked for.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warning(std::string_view text) { Write(Level::Warning, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }
  static void Write(Level level, std::string_view text);

  static std::vector<Line> Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
  static void SetEcho(bool echo);

 private:
  static constexpr std::size_t kKeep = 2000;
};

}  // namespace engine
