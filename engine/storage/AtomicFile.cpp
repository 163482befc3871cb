/*
 * Replaces, reads and sets aside whole files, reporting failure by return value. Write goes
 * through a temporary file in the target's own folder, which keeps the final rename within one
 * directory. The temporary name is fixed for each target, so two writes to the same path must not
 * overlap. RemoveStaleTemporaries matches those names and must not run while a write is in
 * progress.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::function<bool(const std::string&)>& WriteFailure() {
  static std::function<bool(const std::string&)> fails;
  return fails;
}
// Drops the hook on a simulated restart, so a forced failure does not carry over.
const bool registered = ProcessStatics::Register([] { WriteFailure() = nullptr; });
}  // namespace

void AtomicFile::SetWriteFailure(std::function<bool(const std::string& path)> fails) {
  WriteFailure() = std::move(fails);
}

std::string AtomicFile::TemporaryPath(const std::string& path) {
  return path + ".tmp";
}

void AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  std::error_code ec;
  // A missing folder sets ec at once and the loop body does not run.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) continue;
    // Only digits may follow the last ".tmp": "prefs.json.tmp" and "prefs.json.tmp123" go,
    // "prefs.json.tmp.bak" stays. A name that starts with its last ".tmp" was already skipped.
    if (name.find_first_not_of("0123456789", at + 4) != std::string::npos) continue;
    std::error_code removed;
    if (it->is_regular_file(removed)) fs::remove(it->path(), removed);
  }
}

std::optional<std::string> AtomicFile::SetAside(const std::string& path) {
  for (int n = 0; n < 100000; ++n) {
    std::string target = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
    // A hard link never replaces an existing name, so an earlier set-aside file survives.
    if (::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    // The name is taken, so the next number is tried; a missing source ends the search, since no
    // other name would help.
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return std::nullopt;
    // A file system without hard links: rename to a name that is free.
    std::error_code ec;
    // rename would replace an existing file, so the name has to be checked first.
    if (fs::exists(target, ec)) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return std::nullopt;
  }
  return std::nullopt;
}

bool AtomicFile::EnsureParent(const std::string& path) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent, and there is nothing to create.
  if (parent.empty()) return true;
  fs::create_directories(parent, ec);
  return !ec;
}

bool AtomicFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (!EnsureParent(path)) {
    Log::Error("cannot create the folder for " + path);
    return false;
  }
  std::string tmp = TemporaryPath(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write " + tmp);
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write may take only part of the data, so done moves on by what was accepted. An
    // interrupted call is retried from the same place.
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so the target's name is not moved to content that may not have
  // reached the disk.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (ok && WriteFailure() && WriteFailure()(path)) ok = false;
  // Runs even after a failure, so the descriptor is released, and its own error counts because
  // some file systems report a failed write only at close.
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error("writing " + path + " failed; the previous file is kept");
  }
  return ok;
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text) {
  return Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::string& path) {
  std::error_code ec;
  // A folder or a missing path gives nullopt, while an empty file gives an empty vector, so
  // callers can tell them apart.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> AtomicFile::ReadText(const std::string& path) {
  auto bytes = Read(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// True for folders as well, so a path can exist here and still give nullopt from Read. An error
// while looking counts as not existing.
bool AtomicFile::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace engine
