/*
 * Keeps the process-wide settings and requests in one State object that the static methods read
 * and change. The two folder paths are worked out on first use, from the environment or a
 * fallback, and then cached, so a later change of the environment has no effect while the cached
 * path is non-empty. Quit and SetPaused pass on to Runtime, while OpenURL only records the
 * address. There is no locking here.
 */
#include "engine/storage/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct State {
  std::string dataPath;
  std::string dataRoot;
  std::vector<std::string> urls;
  bool quit = false;
  int targetFrameRate = -1;
  bool development = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
// Built on first call, so it is ready even when another file's static initializer asks for it.
State& state() {
  static State s;
  return s;
}
// The folder settings survive a simulated restart; what the process did does not.
const bool registered = ProcessStatics::Register([] {
  // The development flag is kept too, along with the two folders.
  State& s = state();
  s.urls.clear();
  s.quit = false;
  s.targetFrameRate = -1;
  s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
});
// An unset variable and an empty one both give an empty string, so callers move on to their next
// choice in either case.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

bool Application::runInBackground = false;

std::string Application::persistentDataPath() {
  State& s = state();
  // Empty means not chosen yet, so setting an empty path brings the environment lookup back. With
  // only HOME=/home/a set, the result is /home/a/.local/share/fps; without HOME it is relative to
  // the working directory.
  if (s.dataPath.empty()) {
    std::string p = Env("FPS_DATA_DIR");
    if (p.empty()) {
      std::string xdg = Env("XDG_DATA_HOME");
      if (xdg.empty()) {
        std::string home = Env("HOME");
        xdg = (home.empty() ? std::string(".") : home) + "/.local/share";
      }
      p = xdg + "/fps";
    }
    s.dataPath = p;
  }
  // Repeated on each call, so a folder deleted during the run comes back. The error is dropped
  // here; CheckPersistentDataPath finds it by looking at the result.
  std::error_code ec;
  std::filesystem::create_directories(s.dataPath, ec);
  return s.dataPath;
}

std::optional<std::string> Application::CheckPersistentDataPath() {
  namespace fs = std::filesystem;
  std::string path = persistentDataPath();  // made when missing
  std::error_code ec;
  if (!fs::exists(path, ec)) return path + ": the data folder cannot be created";
  if (!fs::is_directory(path, ec)) return path + ": the data folder is not a folder";
  // Whether it is writable is only known by writing: permissions, read-only mounts and
  // quotas all answer here.
  std::string probe = path + "/.fps-write-check";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return path + ": the data folder cannot be written";
  // A full disk can let the open succeed and fail only here, so the result is kept until the probe
  // is closed and removed.
  bool wrote = ::write(fd, "ok", 2) == 2;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) return path + ": the data folder cannot be written";
  return std::nullopt;
}

void Application::SetPersistentDataPath(std::string path) {
  state().dataPath = std::move(path);
}

std::string Application::dataRoot() {
  State& s = state();
  // Cached like the persistent folder, but not created: the path is returned whether or not it
  // exists.
  if (s.dataRoot.empty()) {
    std::string p = Env("FPS_GAME_DATA");
    s.dataRoot = p.empty() ? std::string(FPS_DATA_ROOT) : p;
  }
  return s.dataRoot;
}

void Application::SetDataRoot(std::string path) {
  state().dataRoot = std::move(path);
}

std::string Application::version() {
  return FPS_VERSION;
}
std::string Application::identifier() {
  return "com.fpsgame.botstrike";
}
bool Application::isDevelopmentBuild() {
  return state().development;
}
void Application::SetDevelopmentBuild(bool value) {
  state().development = value;
}

void Application::OpenURL(const std::string& url) {
  state().urls.push_back(url);
}
const std::vector<std::string>& Application::openedURLs() {
  return state().urls;
}
void Application::Quit() {
  if (state().quit) return;
  // Set before the message goes out, so a handler that calls Quit again returns at once instead of
  // sending it twice.
  state().quit = true;
  Runtime::Get().SendApplicationQuit();
}
void Application::SetPaused(bool paused) {
  Runtime::Get().SendApplicationPause(paused);
}
bool Application::quitRequested() {
  return state().quit;
}

int Application::targetFrameRate() {
  return state().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  state().targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
  return state().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
  state().reachability = r;
}

}  // namespace engine
