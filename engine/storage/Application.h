#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
enum class RuntimePlatform { Android, LinuxPlayer };

// The application: its folders, version and identity, and the requests it makes of the device.
class Application {
 public:
  // The persistent data folder: the one set (by --data-dir), else $FPS_DATA_DIR, else the XDG
  // data home's "fps" folder. Created on first use.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Checked once at start, before anything is read or written: a missing folder is created; a
  // path that is a file, or a folder that cannot be written, gives the reason to report.
  static std::optional<std::string> CheckPersistentDataPath();
  // The shipped data folder (resources, localization, maps...): $FPS_GAME_DATA, else the one
  // the build points at.
  static std::string dataRoot();
  static void SetDataRoot(std::string path);

  static std::string version();
  static std::string identifier();
  static std::string productName() { return "fps"; }
  static bool isEditor() { return false; }
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool value);
  static RuntimePlatform platform() { return RuntimePlatform::Android; }

  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  // Sends OnApplicationQuit once per process, on the first call (the program's end calls it
  // too when nothing did before).
  static void Quit();
  static bool quitRequested();
  // The driver's pause and resume of the application: sends OnApplicationPause.
  static void SetPaused(bool paused);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);
  static bool runInBackground;
};

}  // namespace engine
