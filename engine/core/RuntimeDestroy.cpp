#include "engine/core/Runtime.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Pooled.h"
#include "engine/core/Time.h"

// Destruction: marking, the deferred and immediate destroys, teardown and freeing, kept apart
// from the frame loop they serve.
namespace engine {

void Runtime::MarkDestroying(Object* target) {
  target->destroying_ = true;
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    TouchLookups(g);
    g->ForgetHooks(g->componentHooks());
    for (auto& c : g->components_) c->destroying_ = true;
    for (Transform* t : g->transform_->children_) MarkDestroying(t->gameObject());
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    TouchLookups(c->gameObject_);
    c->gameObject_->ForgetHooks(c->hooks_);
  } else {
    TouchLookups();
  }
}

void Runtime::Destroy(Object* target, float delay) {
  if (!target || target->IsDestroying()) return;
  if (dynamic_cast<Transform*>(target)) {
    Log::Warning("Destroy: a Transform cannot be destroyed on its own");
    return;
  }
  if (delay <= 0.f) MarkDestroying(target);
  destroys_.push_back({target, target->life(), Time::timeExact + std::max(0.f, delay)});
}

void Runtime::DestroyImmediate(Object* target) {
  if (!target || !target->life()->alive) return;
  Pass pass(*this);
  MarkDestroying(target);
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    Teardown({g});
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    TeardownComponent(c);
  }
}

void Runtime::ProcessDestroys() {
  // OnDestroy may ask for more destroys; those due now are handled in the same pass.
  for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
    std::vector<DestroyRequest> due;
    std::vector<DestroyRequest> later;
    for (auto& d : destroys_) {
      if (!d.life->alive) continue;
      (Time::timeExact + kClockSlack >= d.due ? due : later).push_back(d);
    }
    destroys_.swap(later);
    if (due.empty()) break;
    std::vector<GameObject*> roots;
    for (auto& d : due) {
      if (!d.life->alive) continue;
      MarkDestroying(d.target);
      if (auto* g = dynamic_cast<GameObject*>(d.target)) {
        roots.push_back(g);
      } else if (auto* c = dynamic_cast<Component*>(d.target)) {
        TeardownComponent(c);
      }
    }
    // A root inside another destroyed root goes with it.
    std::erase_if(roots, [&](GameObject* g) {
      for (GameObject* other : roots)
        if (other != g && g->transform_->IsChildOf(other->transform_)) return true;
      return false;
    });
    if (!roots.empty()) Teardown(roots);
  }
}

void Runtime::TeardownComponent(Component* c) {
  if (c->dying_) return;
  Pass pass(*this);
  if (c->live_) {
    c->live_ = false;
    if (c->hooks_ & kHookOnDisable) SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
  }
  RunOnDestroy(c);
  Free({}, {c});
}

void Runtime::RunOnDestroy(Component* c) {
  // Once, however many teardowns reach it (OnDestroy may destroy what is going anyway).
  if (c->dying_ || c->tearingDown_) return;
  c->tearingDown_ = true;
  if (c->awoken_ && (c->hooks_ & kHookOnDestroy)) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
}

void Runtime::Teardown(const std::vector<GameObject*>& roots) {
  // Hooks may destroy objects of this teardown at once: their memory outlives the pass, and
  // what is freed is passed by.
  Pass pass(*this);
  std::vector<GameObject*> objects;
  for (GameObject* r : roots) CollectObjects(r, objects);
  std::vector<Component*> comps;
  for (GameObject* g : objects)
    for (auto& c : g->components_) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->live_ && !c->dying_) {
      c->live_ = false;
      if (c->hooks_ & kHookOnDisable) SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
  for (Component* c : comps) RunOnDestroy(c);
  // Children added during OnDestroy go too.
  objects.clear();
  for (GameObject* r : roots) CollectObjects(r, objects);
  comps.clear();
  for (GameObject* g : objects)
    for (auto& c : g->components_) comps.push_back(c.get());
  for (GameObject* r : roots) {
    // While it still hangs where it was: a canvas tree's walk must let go of it.
    NoteTreeChange(r);
    if (Transform* p = r->transform_->parent_) {
      std::erase(p->children_, r->transform_);
      if (r->transform_->physicsBelow_) p->AddPhysicsBelow(-r->transform_->physicsBelow_);
    }
    r->transform_->parent_ = nullptr;
    // Its world values were made with the parent it has just left.
    r->transform_->ForgetWorldPose();
  }
  Free(objects, comps);
}

void Runtime::Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& comps) {
  // The objects were let go of where they hung (Teardown); components alone stay on theirs.
  ++lookupEpoch_;
  if (objects.empty())
    for (Component* c : comps) NoteTreeChange(c->gameObject_);
  for (Component* c : comps) {
    c->dying_ = true;
    c->life()->alive = false;
    coroutines_.StopAll(c);
    invokes_.Cancel(c);
  }
  coroutines_.Sweep();
  if (passDepth_ > 0) {
    listsDirty_ = true;
  } else {
    PruneDeadFromLists();
  }
  if (objects.empty()) {
    // Components alone: their objects remain.
    for (Component* c : comps) {
      auto& list = c->gameObject_->components_;
      auto it = std::find_if(list.begin(), list.end(),
                             [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it == list.end()) continue;
      // Whatever it was (a body, say), what is found on its object has changed.
      ++GameObject::listenerChanges_;
      c->gameObject_->ForgetHooks(c->hooks_);
      if (passDepth_ > 0) deadComponents_.push_back(std::move(*it));
      list.erase(it);
    }
    return;
  }
  for (GameObject* g : objects) {
    for (auto& c : g->components_) {
      c->dying_ = true;
      c->life()->alive = false;
    }
    g->life()->alive = false;
    g->transform_->children_.clear();
  }
  // Objects leave their scenes; the last owner frees them (and their components).
  std::vector<std::unique_ptr<GameObject>> freed;
  // Looked up by address: a scene unloads thousands of objects at once.
  std::vector<const GameObject*> going(objects.begin(), objects.end());
  std::sort(going.begin(), going.end(), std::less<>());
  auto release = [&](Scene* s) {
    auto& list = s->objects_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (std::binary_search(going.begin(), going.end(), list[i].get(), std::less<>())) {
        freed.push_back(std::move(list[i]));
      } else {
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
      }
    }
    list.resize(kept);
  };
  if (persistent_) release(persistent_.get());
  for (auto& s : scenes_) release(s.get());
  if (passDepth_ > 0)
    for (auto& g : freed) deadObjects_.push_back(std::move(g));
  freed.clear();
}

}  // namespace engine
