#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace bench {

// An empty data folder for one bench, named after it and this process: two bench programs run
// at once (a profile beside a timing) must not play over each other's saved state. The folders
// go when the process ends.
inline std::filesystem::path ScratchFolder(std::string_view name) {
  namespace fs = std::filesystem;
  struct Made {
    std::vector<fs::path> paths;
    ~Made() {
      std::error_code ignored;
      for (const fs::path& p : paths) fs::remove_all(p, ignored);
    }
  };
  static Made made;
  fs::path dir = fs::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(static_cast<long>(::getpid())));
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  bool known = false;
  for (const fs::path& p : made.paths) known = known || p == dir;
  if (!known) made.paths.push_back(dir);
  return dir;
}

}  // namespace bench
