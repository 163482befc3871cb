#pragma once

// A scratch data folder of the fuzz process, emptied before each input, for the readers that
// take their input from a file of the data folder. It lies in memory where the system offers a
// memory file system: every save flushes to disk, and a disk would make each input cost
// milliseconds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"

namespace fuzz {

inline const std::filesystem::path& Folder() {
  // Never destroyed: the folder is removed at exit, after the statics are gone.
  static const std::filesystem::path* folder = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    auto f = base / ("fps-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f, ec);
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(Folder(), e);
    });
    return new std::filesystem::path(f);
  }();
  return *folder;
}

// Empties the folder and makes it the persistent data folder.
inline void FreshFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  engine::Application::SetPersistentDataPath(Folder().string());
}

inline void Put(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::size_t FileCount() {
  std::error_code ec;
  std::size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(Folder(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++n;
  return n;
}

// Drops the log lines an input left. What an input keeps after it ends makes libFuzzer look for
// leaks over the whole heap, which would cost more than the input itself.
inline void ForgetLog() {
  engine::Log::Clear();
}

}  // namespace fuzz
