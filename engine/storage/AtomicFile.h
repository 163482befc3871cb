#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and atomic writes: the new content goes to a temporary file beside the
// target, is flushed to disk, then renamed over it. A failed write leaves the old file whole.
class AtomicFile {
 public:
  static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
  static bool WriteText(const std::string& path, std::string_view text);
  static std::optional<std::vector<std::uint8_t>> Read(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);
  static bool Exists(const std::string& path);
  // Creates the folders above `path`.
  static bool EnsureParent(const std::string& path);
};

}  // namespace engine
