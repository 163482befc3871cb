#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Object;

// Where an engine system (physics, navigation, animation, audio, input...) plugs into a frame.
enum class FramePhase {
  FixedStep,   // after FixedUpdate and its waits, once per fixed step: physics, contacts
  Input,       // before Update: the driver's input for this frame
  Advance,     // after delayed calls: animation, navigation, audio, particles
  EndOfFrame,  // after end-of-frame resumptions, before deferred destroys
};

// The world: scenes, objects, the frame loop. One per process; Reset gives a clean one.
//
// The frame, in order: pending scene loads; Start of new components; as many fixed steps as the
// scaled time allows (FixedUpdate, WaitForFixedUpdate, physics and contacts); the main-thread
// queue; input; Update; coroutine resumptions; due delayed calls; animation, navigation, audio
// and particles; LateUpdate; end-of-frame resumptions; deferred destroys; stored settings flush.
class Runtime {
 public:
  static Runtime& Get();
  // Tears down every object and scene and resets the clock, the queue and process statics:
  // what a test or a simulated restart of the game starts from.
  static void Reset();

  // Runs one frame that took `unscaledDelta` seconds of real time.
  void Frame(float unscaledDelta);

  // Systems register once (by key) and stay registered across resets.
  static void RegisterSystem(FramePhase phase, std::string key, std::function<void()> run);

  // Holds back Awake/OnEnable while a scene or template is built; they run when the outermost
  // scope ends.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // The application's pause state and its end, sent to every live component that listens
  // (surviving objects first, then scenes in load order).
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Marks `target` (and, for an object, its subtree): from now on it gets no Start, update,
  // coroutine resumption, delayed call or contact, and look-ups (FindObjectOfType, singletons)
  // pass it by. It goes at the end of the frame, or once `delay` game seconds have passed (it
  // is marked only then).
  void Destroy(Object* target, float delay);
  // Tears `target` down now (OnDisable, OnDestroy; Refs read null at once). Safe from any hook:
  // while a pass of the engine is running (wake, Start, updates, coroutines, teardown) the
  // memory is kept until the pass ends, so the pass passes the freed components by and never
  // touches them, and the component after a self-destroying one still gets its Update.
  // Destroying an object that is already being torn down does nothing more.
  void DestroyImmediate(Object* target);
  void DontDestroyOnLoad(GameObject* object);

  Scene* persistentScene() { return persistent_.get(); }
  Scene* activeScene() { return active_; }
  // Surviving objects first, then scenes in load order.
  std::vector<Scene*> scenesInSearchOrder();
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }

  CoroutineScheduler& coroutines() { return coroutines_; }
  InvokeScheduler& invokes() { return invokes_; }

  // Calls a hook, containing any exception it throws, of any type (logged to the platform log).
  static void SafeCall(const Component* c, const char* hook, const std::function<void()>& call);
  template <class F>
  static void SafeCall(const Component* c, const char* hook, F&& call) {
    try {
      call();
    } catch (...) {
      LogFailure(c, hook);
    }
  }
  // Logs the exception being handled as the failure of `what`.
  static void LogFailure(const Component* c, const char* what);

  // Changes whenever the answer of a look-up by type may change (a component added or marked
  // for destruction, an object activated, deactivated, freed or moved between scenes).
  static std::uint64_t lookupEpoch() { return lookupEpoch_; }
  // Moves on canvasTreeEpoch too: for a change that may concern any tree.
  static void TouchLookups() {
    ++lookupEpoch_;
    ++canvasTreeEpoch_;
  }
  // For a change at `concerned`: moves on canvasTreeEpoch only when its tree is a canvas tree.
  static void TouchLookups(const GameObject* concerned) {
    ++lookupEpoch_;
    NoteTreeChange(concerned);
  }

  // Changes whenever what a walk of the canvas trees (the trees whose root is marked, see
  // MarkCanvasTree) finds may change: an object of one made, (de)activated, renamed, reordered
  // among its siblings, moved in or out, destroyed or freed; a component of one attached,
  // enabled, disabled, destroyed or freed; a canvas made or gone anywhere. Changes in the other
  // trees leave it as it is, so the UI keeps its walks while the world's objects come and go.
  static std::uint64_t canvasTreeEpoch() { return canvasTreeEpoch_; }
  static void TouchCanvasTrees() { ++canvasTreeEpoch_; }
  // Marks the tree under `root` (a root) as a canvas tree. The UI marks the root of every
  // canvas it walks from; a mark outlives the canvas (a change there then costs a walk, no more).
  static void MarkCanvasTree(GameObject* root) { root->canvasTree_ = true; }
  static bool IsMarkedCanvasTree(const GameObject* root) { return root->canvasTree_; }
  // Moves canvasTreeEpoch on when `g` sits in a canvas tree (or is null: anywhere).
  static void NoteTreeChange(const GameObject* g) {
    if (!g) {
      ++canvasTreeEpoch_;
      return;
    }
    const Transform* t = g->transform_;
    while (t && t->parent_) t = t->parent_;
    if (!t || t->gameObject()->canvasTree_) ++canvasTreeEpoch_;
  }

  // For the engine's own objects.
  void OnComponentAttached(Component* c);
  void OnActivationChanged(GameObject* root);
  void OnEnabledChanged(Component* c);
  Scene* SceneForNewObject();
  void MoveToScene(GameObject* root, Scene* scene);
  std::uint64_t frameIndex() const { return frame_; }

  // Scene loading, used by SceneManager.
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> op;  // null for a synchronous load
    bool unload = false;
    std::string unloadName;
  };
  void QueueLoad(PendingLoad load) { pendingLoads_.push_back(std::move(load)); }
  bool SetActive(Scene* s);
  std::vector<std::function<void(Scene&)>>& sceneLoadedListeners() { return loadedListeners_; }

 private:
  // Rounding room when the clock is compared with a due time: a wait of t is due at t.
  static constexpr double kClockSlack = 1e-7;
  Runtime();
  void Reconcile(Component* c);
  // Drops the components marked dying from the update and start lists.
  void PruneDeadFromLists();
  void ReconcileSorted(std::vector<Component*>& list);
  void RefreshHierarchyFlags(GameObject* g, bool parentActive);
  void CollectSubtree(GameObject* g, std::vector<Component*>& out) const;
  void CollectObjects(GameObject* g, std::vector<GameObject*>& out) const;
  void RunStarts();
  void RunPass(std::vector<Component*>& list, std::uint32_t bit);
  void RunFixedSteps();
  void ProcessLoads();
  void LoadNow(int buildIndex, LoadSceneMode mode);
  void UnloadScene(Scene* s);
  void ProcessDestroys();
  void Teardown(const std::vector<GameObject*>& roots);
  void TeardownComponent(Component* c);
  void RunOnDestroy(Component* c);
  void Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& comps);
  void MarkDestroying(Object* target);
  void RunSystems(FramePhase phase);
  void InsertSorted(std::vector<Component*>& list, Component* c);
  // While a pass runs, freed objects and components wait here until the outermost pass ends.
  void BeginPass() { ++passDepth_; }
  void EndPass();
  class Pass {
   public:
    explicit Pass(Runtime& r) : r_(r) { r_.BeginPass(); }
    ~Pass() { r_.EndPass(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Runtime& r_;
  };
  static inline std::uint64_t lookupEpoch_ = 1;
  static inline std::uint64_t canvasTreeEpoch_ = 1;

  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;

  std::vector<Component*> pendingStart_;
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> held_;  // components touched while hooks are held back
  int buildDepth_ = 0;
  int passDepth_ = 0;
  bool listsDirty_ = false;  // freed components still sit in the update lists
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Component*> startBuffer_;

  struct DestroyRequest {
    Object* target;
    std::shared_ptr<detail::Life> life;
    double due;
  };
  std::vector<DestroyRequest> destroys_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::function<void(Scene&)>> loadedListeners_;

  CoroutineScheduler coroutines_;
  InvokeScheduler invokes_;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frame_ = 0;
};

void Destroy(Object* target, float delay = 0.f);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject* object);

namespace detail {
template <class T, class Visit>
void ForEachOfType(bool includeInactive, Visit&& visit) {
  Runtime& r = Runtime::Get();
  auto scan = [&](Scene* s) {
    for (const auto& g : s->objects()) {
      if ((!includeInactive && !g->activeInHierarchy()) || g->IsDestroying()) continue;
      for (const auto& c : g->components())
        if (!c->IsDestroying() && !c->IsFreed())
          if (T* t = ComponentCast<T>(c.get()))
            if (!visit(t)) return false;
    }
    return true;
  };
  if (!scan(r.persistentScene())) return;
  for (const auto& s : r.loadedScenes())
    if (!scan(s.get())) return;
}
}  // namespace detail

// The first active component of its kind: surviving objects first, then scenes in load order,
// objects in creation order. Disabled components on active objects count; a component or object
// marked by Destroy does not. The answer is kept until something changes that could alter it
// (see Runtime::lookupEpoch), so asking every frame for one that is absent costs nothing.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  struct Cached {
    std::uint64_t epoch = 0;
    Ref<T> found;
  };
  static Cached cache[2];
  Cached& c = cache[includeInactive ? 1 : 0];
  if (c.epoch == Runtime::lookupEpoch()) return c.found.get();
  T* found = nullptr;
  detail::ForEachOfType<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  c.found = found;
  c.epoch = Runtime::lookupEpoch();
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  detail::ForEachOfType<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

// A singleton's GetInstance: the cached instance while it is alive and not marked for
// destruction, else the one FindObjectOfType finds (and caches).
template <class T>
T* CachedInstance(Ref<T>& instance) {
  if (!instance || instance->IsDestroying()) instance = FindObjectOfType<T>();
  return instance.get();
}

}  // namespace engine
