/*
 * Drives the world one frame at a time and keeps component hooks in step with active and enabled
 * state. Attaching, enabling and activating lead to Reconcile, at once or when the outermost
 * BuildScope ends. A component that goes live there waits in pendingStart_ until RunStarts calls
 * Start and files it in the sorted lists that RunPass walks. Passes nest through passDepth_, and
 * what is freed during one keeps its memory until EndPass closes the outermost, so loops can still
 * read flags through raw pointers. Queued scene loads and unloads are handled near the start of a
 * frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Pooled.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace engine {

namespace {
struct SystemEntry {
  std::string key;
  std::function<void()> run;
};
// Kept outside Runtime, so Reset leaves the registrations alone; as a function-local static it is
// built on first use, whichever caller comes first.
std::map<FramePhase, std::vector<SystemEntry>>& systems() {
  static std::map<FramePhase, std::vector<SystemEntry>> s;
  return s;
}

std::unique_ptr<Runtime>& instance() {
  static std::unique_ptr<Runtime> r;
  return r;
}

// The order of hooks and updates: lower execution order first, then lower instance id. Order -10
// with id 9 runs before order 0 with id 7, which runs before order 0 with id 8.
bool Before(const Component* a, const Component* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

Runtime::Runtime() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

Runtime& Runtime::Get() {
  auto& r = instance();
  // Made on demand, so the first call after Reset builds a fresh world.
  if (!r) r.reset(new Runtime());
  return *r;
}

void Runtime::Reset() {
  auto& r = instance();
  if (r) {
    // Tear down without hooks: a reset is a process ending, not a scene change.
    r->coroutines_.Clear();
    r->invokes_.Clear();
    // The start and update lists hold raw component pointers, so they are emptied before the
    // scenes that own the components go.
    r->pendingStart_.clear();
    r->fixedUpdaters_.clear();
    r->updaters_.clear();
    r->lateUpdaters_.clear();
    r->destroys_.clear();
    r->scenes_.clear();
    r->persistent_.reset();
    r->deadComponents_.clear();
    r->deadObjects_.clear();
    r.reset();
  }
  // The epochs are static and outlive the Runtime; moving them on makes FindObjectOfType drop
  // answers cached from the old world.
  TouchLookups();
  Time::Reset();
  MainThread::Clear();
  Prefs::Forget();
  ProcessStatics::ResetAll();
}

void Runtime::RegisterSystem(FramePhase phase, std::string key, std::function<void()> run) {
  auto& list = systems()[phase];
  for (auto& e : list)
    if (e.key == key) {
      // Replaced in place, so a system registered again keeps its position in the phase's run
      // order. The same key in another phase is a separate entry.
      e.run = std::move(run);
      return;
    }
  list.push_back({std::move(key), std::move(run)});
}

void Runtime::RunSystems(FramePhase phase) {
  auto it = systems().find(phase);
  if (it == systems().end()) return;
  // Each system has its own try block: one that throws is logged, the rest of the phase still
  // runs, and it is called again next time.
  for (auto& e : it->second) {
    try {
      e.run();
    } catch (const std::exception& ex) {
      Log::Error("system " + e.key + " failed: " + ex.what());
    } catch (...) {
      Log::Error("system " + e.key + " failed with an unknown exception");
    }
  }
}

void Runtime::SafeCall(const Component* c, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    LogFailure(c, hook);
  }
}

// Call it only from inside a catch block: the bare throw below rethrows the exception being
// handled to learn its type, and with none in flight it would end the process.
void Runtime::LogFailure(const Component* c, const char* what) {
  std::string who = std::string(what) + " of " + (c && c->gameObject() ? c->name() : "?");
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Error(who + " failed: " + ex.what());
  } catch (...) {
    Log::Error(who + " failed with an unknown exception");
  }
}

void Runtime::PruneDeadFromLists() {
  auto dead = [](Component* c) { return c->dying_; };
  std::erase_if(pendingStart_, dead);
  std::erase_if(fixedUpdaters_, dead);
  std::erase_if(updaters_, dead);
  std::erase_if(lateUpdaters_, dead);
  // A component freed inside a BuildScope may still be held; left here, it would be reached
  // through a dangling pointer when the scope ends.
  std::erase_if(held_, dead);
}

// Only the outermost pass does the work. Lists are pruned first, because pruning reads dying_ from
// components whose memory is released just below.
void Runtime::EndPass() {
  if (--passDepth_ > 0) return;
  if (listsDirty_) {
    listsDirty_ = false;
    PruneDeadFromLists();
  }
  if (deadComponents_.empty() && deadObjects_.empty()) return;
  // Destructors run outside the lists, which they never touch.
  std::vector<std::unique_ptr<Component>> comps;
  std::vector<std::unique_ptr<GameObject>> objects;
  comps.swap(deadComponents_);
  objects.swap(deadObjects_);
  // Components freed on their own go before the objects, so their object still exists while they
  // are destroyed, even if both were freed in this pass.
  comps.clear();
  objects.clear();
}

// ---- activation -------------------------------------------------------------------------

Runtime::BuildScope::BuildScope() {
  ++Get().buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
  Runtime& r = Get();
  if (--r.buildDepth_ > 0) return;
  std::vector<Component*> held;
  // Swapped out so that hooks run below can open scopes of their own and fill an empty held_
  // without disturbing this walk.
  held.swap(r.held_);
  r.ReconcileSorted(held);
}

void Runtime::OnComponentAttached(Component* c) {
  if (buildDepth_ > 0) {
    held_.push_back(c);
    return;
  }
  Reconcile(c);
}

void Runtime::CollectSubtree(GameObject* g, std::vector<Component*>& out) const {
  for (auto& c : g->components_) out.push_back(c.get());
  for (Transform* t : g->transform_->children_) CollectSubtree(t->gameObject(), out);
}

void Runtime::CollectObjects(GameObject* g, std::vector<GameObject*>& out) const {
  out.push_back(g);
  for (Transform* t : g->transform_->children_) CollectObjects(t->gameObject(), out);
}

// An object is active only if it and all its ancestors are. Under an inactive parent a child with
// activeSelf_ true gets false here, but keeps activeSelf_, so it comes back when the parent does.
void Runtime::RefreshHierarchyFlags(GameObject* g, bool parentActive) {
  bool active = parentActive && g->activeSelf_;
  g->activeInHierarchy_ = active;
  for (Transform* t : g->transform_->children_) RefreshHierarchyFlags(t->gameObject(), active);
}

void Runtime::OnActivationChanged(GameObject* root) {
  TouchLookups(root);
  Transform* p = root->transform_->parent_;
  // Flags for the whole subtree are settled before any hook runs, since Reconcile decides from
  // activeInHierarchy_. A root with no parent counts as having an active one.
  RefreshHierarchyFlags(root, p ? p->gameObject()->activeInHierarchy_ : true);
  // Pooled: pooled objects switch on and off every few frames.
  Pooled<std::vector<Component*>> pooled;
  std::vector<Component*>& comps = *pooled;
  comps.clear();
  CollectSubtree(root, comps);
  if (buildDepth_ > 0) {
    held_.insert(held_.end(), comps.begin(), comps.end());
    return;
  }
  ReconcileSorted(comps);
}

void Runtime::OnEnabledChanged(Component* c) {
  TouchLookups(c->gameObject());
  if (buildDepth_ > 0) {
    held_.push_back(c);
    return;
  }
  Reconcile(c);
}

void Runtime::ReconcileSorted(std::vector<Component*>& list) {
  std::sort(list.begin(), list.end(), Before);
  // A component attached and then activated in one build is held twice; sorting brings the copies
  // together and one is kept.
  list.erase(std::unique(list.begin(), list.end()), list.end());
  // Hooks may create or destroy objects; a component freed meanwhile keeps its memory until the
  // pass ends and is passed by (Reconcile skips freed ones).
  Pass pass(*this);
  for (Component* c : list) Reconcile(c);
}

// Compares the state a component should have with live_ and calls only the hooks for the
// difference, so a repeated call with nothing changed runs no hook. Each flag is set before its
// hook, so a hook that leads back here does not run itself again.
void Runtime::Reconcile(Component* c) {
  if (c->dying_) return;
  GameObject* g = c->gameObject_;
  bool active = g->activeInHierarchy_ && !c->destroying_;
  // Awake needs only an active object: a disabled component gets it too, but no OnEnable or Start.
  if (active && !c->awoken_) {
    c->awoken_ = true;
    if (c->hooks_ & kHookAwake) SafeCall(c, "Awake", [c] { c->Awake(); });
  }
  // Worked out after Awake, which may have disabled the component, deactivated its object or
  // destroyed either.
  bool want = g->activeInHierarchy_ && c->enabled_ && !c->destroying_;
  if (want && !c->live_) {
    c->live_ = true;
    if (c->hooks_ & kHookOnEnable) SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->started_ && !c->queuedForStart_) {
      c->queuedForStart_ = true;
      pendingStart_.push_back(c);
    }
  } else if (!want && c->live_) {
    c->live_ = false;
    if (c->hooks_ & kHookOnDisable) SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
  }
  // Disabling just the component leaves its coroutines running; an inactive object stops them.
  if (!g->activeInHierarchy_) coroutines_.StopAll(c);
}

// ---- the frame ----------------------------------------------------------------------------

void Runtime::InsertSorted(std::vector<Component*>& list, Component* c) {
  // Keeps the list sorted without sorting it again: with orders -5, 0 and 10 present, a new
  // component of order 0 and a higher id lands just before the 10.
  list.insert(std::upper_bound(list.begin(), list.end(), c, Before), c);
}

void Runtime::RunStarts() {
  Pass pass(*this);
  std::vector<Component*>& starting = startBuffer_;
  starting.clear();
  // Components that go live during a Start below collect in the emptied pendingStart_ and start
  // next frame. The two vectors trade storage, so their capacity is reused.
  starting.swap(pendingStart_);
  std::sort(starting.begin(), starting.end(), Before);
  for (Component* c : starting) {
    c->queuedForStart_ = false;
    // One disabled before its Start is dropped here with its queued flag already cleared, so
    // enabling it later queues it again.
    if (c->started_ || c->destroying_ || c->dying_ || !c->live_) continue;
    c->started_ = true;
    if (c->hooks_ & kHookStart) SafeCall(c, "Start", [c] { c->Start(); });
    // Filed even if Start disabled or freed it: RunPass skips it while it is not live, and a freed
    // one is pruned when the pass ends.
    if (c->hooks_ & kHookFixedUpdate) InsertSorted(fixedUpdaters_, c);
    if (c->hooks_ & kHookUpdate) InsertSorted(updaters_, c);
    if (c->hooks_ & kHookLateUpdate) InsertSorted(lateUpdaters_, c);
  }
  starting.clear();
}

void Runtime::RunPass(std::vector<Component*>& list, std::uint32_t bit) {
  // Lists only grow in RunStarts and shrink when the frame's pass ends, so indices are stable
  // here: a component freed meanwhile stays in the list (not live) until then.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // Disabled components keep their place in the list, so enabling one again needs no new
    // insertion.
    if (!c->live_ || c->destroying_) continue;
    switch (bit) {
      case kHookFixedUpdate:
        SafeCall(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        break;
      case kHookUpdate:
        SafeCall(c, "Update", [c] { c->Update(); });
        break;
      case kHookLateUpdate:
        SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
        break;
      default:
        break;
    }
  }
}

void Runtime::RunFixedSteps() {
  fixedAccumulator_ += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  // Unused time carries over. With a fixed step of 0.02 and an empty accumulator, a 0.05 frame
  // runs two steps and leaves 0.01; the next 0.05 frame makes 0.06 and runs three. The slack keeps
  // rounding from delaying a step that is just due.
  while (Time::fixedDeltaTime > 0.f && fixedAccumulator_ + kClockSlack >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    // Hooks and systems in a step read the fixed step as deltaTime; the frame's own value is put
    // back after the loop, before Update.
    Time::deltaTime = Time::fixedDeltaTime;
    RunPass(fixedUpdaters_, kHookFixedUpdate);
    coroutines_.ResumeFixedUpdateWaits();
    RunSystems(FramePhase::FixedStep);
  }
  Time::deltaTime = frameDelta;
}

void Runtime::Frame(float unscaledDelta) {
  // The whole frame is one pass: whatever is destroyed at once inside it is freed at its end.
  Pass pass(*this);
  ++frame_;
  unscaledDelta = std::max(0.f, unscaledDelta);
  // The cap applies before the scale: 0.5 s with a maximum of 0.1 and a timeScale of 0.5 advances
  // game time by 0.05, while unscaled time still gains 0.5. Negative inputs count as zero.
  float scaled = std::min(unscaledDelta, Time::maximumDeltaTime) * std::max(0.f, Time::timeScale);
  Time::frameCount += 1;
  Time::unscaledDeltaTime = unscaledDelta;
  Time::deltaTime = scaled;
  Time::unscaledTimeExact += unscaledDelta;
  Time::timeExact += scaled;
  Time::time = static_cast<float>(Time::timeExact);
  Time::unscaledTime = static_cast<float>(Time::unscaledTimeExact);
  Time::realtimeSinceStartup = Time::unscaledTime;

  // Loads come before starts, so components that go live in a scene loaded here get Start, and
  // their first updates, in this same frame.
  ProcessLoads();
  RunStarts();
  RunFixedSteps();
  MainThread::Drain();
  RunSystems(FramePhase::Input);
  RunPass(updaters_, kHookUpdate);
  coroutines_.ResumeFrameWaits();
  invokes_.RunDue();
  RunSystems(FramePhase::Advance);
  RunPass(lateUpdaters_, kHookLateUpdate);
  coroutines_.ResumeEndOfFrameWaits();
  RunSystems(FramePhase::EndOfFrame);
  ProcessDestroys();
  Prefs::FlushIfChanged();
}

// ---- destroying -------------------------------------------------------------------------

void Runtime::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves, so asking for a child keeps its root and siblings too.
  GameObject* root = object->transform_->root()->gameObject();
  MoveToScene(root, persistent_.get());
}

void Runtime::MoveToScene(GameObject* root, Scene* scene) {
  if (!scene || root->scene_ == scene) return;
  TouchLookups(root);
  std::vector<GameObject*> objects;
  CollectObjects(root, objects);
  Scene* from = root->scene_;
  if (!from) return;
  auto& src = from->objects_;
  for (GameObject* g : objects) {
    auto it = std::find_if(src.begin(), src.end(),
                           [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
    if (it == src.end()) continue;
    // Ownership moves with the pointer; the emptied slot is erased next. Parents are appended
    // before their children, and an object not found in the root's scene is passed over.
    scene->objects_.push_back(std::move(*it));
    src.erase(it);
    g->scene_ = scene;
  }
}

std::vector<Scene*> Runtime::scenesInSearchOrder() {
  std::vector<Scene*> out;
  out.push_back(persistent_.get());
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

namespace {
// Collected first: a listener may create or destroy objects while it runs.
std::vector<Ref<Component>> Listeners(Runtime& rt, std::uint32_t bit) {
  std::vector<Ref<Component>> out;
  for (Scene* s : rt.scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (!g->IsDestroying())
        for (Component* c : g->GetComponents<Component>())
          if ((c->hookMask() & bit) && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}
}  // namespace

void Runtime::SendApplicationPause(bool paused) {
  // A Ref reads null once its component is freed, so a listener destroyed by an earlier one is
  // skipped.
  for (const Ref<Component>& ref : Listeners(*this, kHookApplicationPause))
    if (Component* c = ref.get())
      SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
  for (const Ref<Component>& ref : Listeners(*this, kHookApplicationQuit))
    if (Component* c = ref.get()) SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  // Saves what the quit hooks changed without relying on another frame's flush.
  Prefs::FlushIfChanged();
}

Scene* Runtime::SceneForNewObject() {
  if (building_) return building_;
  if (active_) return active_;
  // Before any scene has loaded, objects go into an unnamed scene.
  scenes_.push_back(std::make_unique<Scene>("", -1));
  active_ = scenes_.back().get();
  return active_;
}

bool Runtime::SetActive(Scene* s) {
  // Only scenes in scenes_ qualify; the persistent scene is held apart and is refused.
  for (auto& own : scenes_)
    if (own.get() == s) {
      active_ = s;
      return true;
    }
  return false;
}

// ---- scenes -------------------------------------------------------------------------------

void Runtime::UnloadScene(Scene* s) {
  std::vector<GameObject*> roots = s->GetRootGameObjects();
  // All roots are marked before any teardown hook runs, so look-ups from those hooks pass over the
  // whole scene.
  for (GameObject* g : roots) MarkDestroying(g);
  if (!roots.empty()) Teardown(roots);
  s->loaded_ = false;
  // Comes after Teardown, which takes the objects out of scenes still in this list; erasing the
  // entry deletes the scene and leaves s dangling, fit only for the address comparison below.
  std::erase_if(scenes_, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
  if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Runtime::ProcessLoads() {
  if (pendingLoads_.empty()) return;
  std::vector<PendingLoad> loads;
  // Taken out first, so loads put back or requested during this walk wait for the next frame.
  loads.swap(pendingLoads_);
  for (auto& l : loads) {
    if (l.unload) {
      if (Scene* s = SceneManager::GetSceneByName(l.unloadName)) UnloadScene(s);
      // Completed even when no scene has that name, so whoever waits on the operation is not left
      // hanging.
      if (l.op) {
        l.op->progress = 1.f;
        l.op->isDone = true;
      }
      continue;
    }
    if (l.op) {
      // Loading takes a few frames; it holds at 0.9 until activation is allowed.
      l.op->progress = std::min(0.9f, l.op->progress + 0.3f);
      // From a progress of 0, three frames give 0.3, 0.6 and 0.9, and the third goes on to load if
      // activation is allowed; otherwise the request is queued again each frame. A load without an
      // operation skips this and happens at once.
      if (l.op->progress < 0.9f || !l.op->allowSceneActivation) {
        pendingLoads_.push_back(l);
        continue;
      }
    }
    LoadNow(l.buildIndex, l.mode);
    if (l.op) {
      l.op->progress = 1.f;
      l.op->isDone = true;
    }
  }
}

}  // namespace engine
