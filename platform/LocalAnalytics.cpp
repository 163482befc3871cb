#include "platform/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "platform/Services.h"

namespace platform {

template <>
std::shared_ptr<IAnalytics> MakeLocalService<IAnalytics>() {
  return std::make_shared<LocalAnalytics>();
}

namespace {
std::string LogPath() {
  return engine::Application::persistentDataPath() + "/" + LocalAnalytics::kLogFile;
}

// Opens the log for appending, creating it; -1 on failure.
int OpenLog(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}
}  // namespace

LocalAnalytics::~LocalAnalytics() {
  JoinChecks();
}

void LocalAnalytics::JoinChecks() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(checks_);
  }
  for (auto& t : threads) {
    if (!t.joinable()) continue;
    // A callback holding the last reference ends the client on its own worker thread.
    if (t.get_id() == std::this_thread::get_id())
      t.detach();
    else
      t.join();
  }
}

DependencyStatus LocalAnalytics::Check(const std::string& logPath) {
  int fd = OpenLog(logPath);
  if (fd < 0)
    return errno == ENOENT ? DependencyStatus::UnavailableMissing
                           : DependencyStatus::UnavailableOther;
  ::close(fd);
  return DependencyStatus::Available;
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The folder is resolved here, on the caller's thread: the application's settings belong to
  // the main thread.
  std::string path = LogPath();
  std::thread worker([this, path = std::move(path), done = std::move(done)] {
    DependencyStatus status = DependencyStatus::UnavailableOther;
    try {
      status = Check(path);
    } catch (...) {
    }
    if (status == DependencyStatus::Available) started_ = true;
    if (!done) return;
    // An exception escaping a thread would end the process.
    try {
      done(status);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("analytics: the start-up callback failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("analytics: the start-up callback failed");
    }
  });
  std::lock_guard lock(mutex_);
  checks_.push_back(std::move(worker));
}

AnalyticsApp LocalAnalytics::DefaultApp() {
  if (!started_) throw std::runtime_error("analytics: the client has not started");
  return {"[DEFAULT]"};
}

void LocalAnalytics::DoLogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
  try {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters)
      std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::json line = {
        {"event", name}, {"params", params}, {"timestamp", engine::Clock::Now()}};
    // Texts come from the game and from downloads: broken UTF-8 is replaced, not thrown.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!Append(LogPath(), text) && !writeFailureLogged_) {
      writeFailureLogged_ = true;
      engine::Log::Warning("analytics: the event log cannot be written; events are dropped");
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("analytics: an event was dropped: ") + e.what());
  }
}

bool LocalAnalytics::Append(const std::string& path, const std::string& line) {
  std::lock_guard lock(mutex_);
  int fd = OpenLog(path);
  if (fd < 0) return false;
  // A line torn by an earlier crash must not swallow this one: start on a fresh line.
  std::string text = line;
  struct stat info {};
  char last = '\n';
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 &&
      last != '\n')
    text.insert(text.begin(), '\n');
  // One write per line: with O_APPEND the line lands whole at the end of the file.
  ssize_t written;
  do {
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  ::close(fd);
  return written == static_cast<ssize_t>(text.size());
}

}  // namespace platform
