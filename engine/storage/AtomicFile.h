#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and atomic writes: the new content goes to a temporary file beside the
// target ("<target>.tmp", one name per target, so an interrupted save leaves at most one behind
// and the next save reuses it), is flushed to disk, then renamed over it. A failed write leaves
// the old file whole.
class AtomicFile {
 public:
  static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
  static bool WriteText(const std::string& path, std::string_view text);
  static std::optional<std::vector<std::uint8_t>> Read(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);
  static bool Exists(const std::string& path);
  // Creates the folders above `path`.
  static bool EnsureParent(const std::string& path);
  static std::string TemporaryPath(const std::string& path);
  // Removes the temporary files interrupted saves left in `folder` ("*.tmp", and "*.tmp<pid>"
  // of builds that named them by process). Run at start, before any save of the run.
  static void RemoveStaleTemporaries(const std::string& folder);

  // Moves a file that could not be read out of the way, keeping it: to "<path>.damaged", or
  // "<path>.damaged.1", ".2", ... when that is taken. An earlier set-aside file is never
  // overwritten. Gives the new name, or nullopt when the file could not be moved.
  static std::optional<std::string> SetAside(const std::string& path);

  // Test hook: while set, a write whose target `fails` names fails as a full disk would, after
  // the temporary file is written and before it replaces the target.
  static void SetWriteFailure(std::function<bool(const std::string& path)> fails);
};

}  // namespace engine
