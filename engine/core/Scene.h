#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class GameObject;
class Scene;

// A scene builder creates a scene's objects and sets their editor fields. It runs with hooks
// held back: every Awake/OnEnable of the scene runs after it returns, and before any Start.
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Every object of the scene in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;
  friend class GameObject;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

enum class LoadSceneMode { Single, Additive };

// The build list and scene loading. Loads are applied at the start of the next frame.
class SceneManager {
 public:
  // Registers a scene of the build list; indices follow registration order.
  static int RegisterScene(std::string name, SceneBuilder builder);
  static void ClearBuildList();
  static int sceneCountInBuildSettings();
  static std::string SceneNameAt(int buildIndex);
  static int BuildIndexOf(std::string_view name);

  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(std::string_view name,
                                       LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Called with each scene just after its objects have woken.
  static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
};

}  // namespace engine
