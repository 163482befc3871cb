/*
 * Keeps one shared list of scenes that can be loaded, turns load and unload calls into requests on
 * the Runtime queue, and builds scenes and prefab instances. A name becomes an index when the
 * request is made and LoadNow later looks the builder up by that index, so the list must keep its
 * order in between. Scene and prefab building share a pattern: a BuildScope is held while user
 * code fills in the objects, and exceptions from that code are logged, not passed on.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct BuildEntry {
  std::string name;
  SceneBuilder builder;
};
// A function-local static is constructed on first use, so static initialisers in other files can
// register scenes whatever order they run in.
std::vector<BuildEntry>& buildList() {
  static std::vector<BuildEntry> list;
  return list;
}
}  // namespace

// The pointers are borrowed: objects_ still owns the objects. The result follows creation order.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& g : objects_)
    if (!g->transform()->parent()) out.push_back(g.get());
  return out;
}

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  auto& list = buildList();
  // A known name keeps its index and only gets the new builder: registering "A", "B" and "A" again
  // returns 0, 1, 0 and leaves two entries.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) {
      list[i].builder = std::move(builder);
      return static_cast<int>(i);
    }
  list.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(list.size() - 1);
}

void SceneManager::ClearBuildList() {
  buildList().clear();
}
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(buildList().size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
  return buildList()[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  auto& list = buildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("LoadScene: '" + std::string(name) + "' is not in the build list");
    return;
  }
  LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("LoadScene: build index " + std::to_string(buildIndex) + " is out of range");
    return;
  }
  Runtime::Get().QueueLoad({buildIndex, mode, nullptr, false, {}});
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("LoadSceneAsync: '" + std::string(name) + "' is not in the build list");
    AsyncOperation failed;
    // Done from the start: a coroutine waiting on this operation tests isDone and would otherwise
    // never go on.
    failed.state()->isDone = true;
    return failed;
  }
  return LoadSceneAsync(index, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  AsyncOperation op;
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("LoadSceneAsync: build index " + std::to_string(buildIndex) + " is out of range");
    op.state()->isDone = true;
    return op;
  }
  Runtime::Get().QueueLoad({buildIndex, mode, op.state(), false, {}});
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  AsyncOperation op;
  // The name is copied because the view may not outlive the queued request. Whether such a scene
  // is loaded is not checked here.
  Runtime::Get().QueueLoad({-1, LoadSceneMode::Additive, op.state(), true, std::string(name)});
  return op;
}

Scene* SceneManager::GetActiveScene() {
  return Runtime::Get().activeScene();
}
bool SceneManager::SetActiveScene(Scene* scene) {
  return Runtime::Get().SetActive(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Runtime::Get().loadedScenes())
    if (s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() {
  return static_cast<int>(Runtime::Get().loadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
  auto& list = Runtime::Get().loadedScenes();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  Runtime::Get().sceneLoadedListeners().push_back(std::move(listener));
}

void Runtime::LoadNow(int buildIndex, LoadSceneMode mode) {
  auto& list = buildList();
  // Checked again because the list may have been cleared since the request was queued.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return;
  // A copy: a builder may register scenes, which can move or replace the list's entries.
  const BuildEntry entry = list[static_cast<std::size_t>(buildIndex)];
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
  }
  scenes_.push_back(std::make_unique<Scene>(entry.name, buildIndex));
  Scene* scene = scenes_.back().get();
  // An additive load becomes the active scene only when there is none.
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;
  // Saved and put back, not reset to null, so that a load nested in another build returns to the
  // outer scene.
  Scene* previous = building_;
  building_ = scene;
  {
    // The block ends this hold before the listeners run, so they see objects that have woken. If
    // the builder throws, what it had already made stays and the listeners are still called.
    BuildScope hold;
    try {
      if (entry.builder) entry.builder(*scene);
    } catch (const std::exception& e) {
      Log::Error("building scene '" + entry.name + "' failed: " + e.what());
    } catch (...) {
      Log::Error("building scene '" + entry.name + "' failed with an unknown exception");
    }
    building_ = previous;
  }
  // Copied, since a listener may add another and reallocate the vector being walked; the newcomer
  // first hears of the next load.
  auto listeners = loadedListeners_;
  // Each listener on its own: one that throws never keeps the scene from the others.
  for (auto& l : listeners) {
    try {
      l(*scene);
    } catch (const std::exception& e) {
      Log::Error("a scene-loaded listener of '" + entry.name + "' failed: " + e.what());
    } catch (...) {
      Log::Error("a scene-loaded listener of '" + entry.name +
                 "' failed with an unknown exception");
    }
  }
}

namespace {
GameObject* Build(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                  const glm::quat* rotation) {
  // Held until the return, so hooks wait for the pose set below as well.
  Runtime::BuildScope hold;
  GameObject* root = GameObject::Create(prefab.name + "(Clone)", parent);
  if (prefab.build) {
    try {
      prefab.build(*root);
    } catch (const std::exception& e) {
      Log::Error("building '" + prefab.name + "' failed: " + e.what());
    } catch (...) {
      Log::Error("building '" + prefab.name + "' failed with an unknown exception");
    }
  }
  // A given pose is in world space, even under a parent, and overrides what build set on the root;
  // null keeps the built one.
  if (position) root->transform()->SetPosition(*position);
  if (rotation) root->transform()->SetRotation(*rotation);
  return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

void Destroy(Object* target, float delay) {
  Runtime::Get().Destroy(target, delay);
}
void DestroyImmediate(Object* target) {
  Runtime::Get().DestroyImmediate(target);
}
void DontDestroyOnLoad(GameObject* object) {
  Runtime::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
