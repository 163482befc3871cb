#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Pooled.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Bullet keeps points a little apart in its manifolds; only touching ones count.
constexpr float kTouching = 1e-3f;

std::uint32_t HookFor(bool trigger, int phase) {
  static constexpr std::uint32_t kTrigger[] = {kHookTriggerEnter, kHookTriggerStay,
                                               kHookTriggerExit};
  static constexpr std::uint32_t kCollision[] = {kHookCollisionEnter, kHookCollisionStay,
                                                 kHookCollisionExit};
  return trigger ? kTrigger[phase] : kCollision[phase];
}

const char* HookName(bool trigger, int phase) {
  static const char* kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static const char* kCollision[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  return trigger ? kTrigger[phase] : kCollision[phase];
}

constexpr std::uint32_t kTriggerHooks = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit;
constexpr std::uint32_t kCollisionHooks =
    kHookCollisionEnter | kHookCollisionStay | kHookCollisionExit;

// Whether Collect would find anyone on the object: the object keeps the union of its
// components' hooks, and activation is read as it is now.
bool Listens(const GameObject* g, std::uint32_t bits) {
  return (g->componentHooks() & bits) && g->activeInHierarchy() && !g->IsDestroying();
}

// Whether a contact of the collider reaches a component: one on its object or on its body's.
bool Heard(const Collider* c, const Rigidbody* body, std::uint32_t bits) {
  if (Listens(c->gameObject(), bits)) return true;
  return body && body->gameObject() != c->gameObject() && Listens(body->gameObject(), bits);
}
bool Heard(const Collider* c, std::uint32_t bits) {
  return Heard(c, c->attachedRigidbody(), bits);
}

void Collect(GameObject* g, std::uint32_t bit, std::vector<Ref<Component>>& out) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  for (const auto& c : g->components())
    if ((c->hookMask() & bit) && !c->IsDestroying()) out.emplace_back(c.get());
}
}  // namespace

// Room for a crowded fight's pairs from the start: the most pairs touching at once can come
// late in a match, and the lists must not grow then. (Spare pairs are made as needed: every
// spare moves between the lists each step.)
ContactTracker::ContactTracker() {
  constexpr std::size_t kPairs = 256;
  for (auto* list : {&pairs_, &next_, &ended_}) list->reserve(kPairs);
  events_.resize(kPairs);
  for (Event& e : events_) e.pair.contacts.reserve(8);
  order_.reserve(kPairs);
  dead_.reserve(kPairs);
  points_.reserve(8);
}

ContactTracker::Key ContactTracker::KeyOf(const Pair& p) {
  return {p.aId, p.bId};
}

std::uint64_t ContactTracker::ReportsEpoch() {
  return Collider::BodyEpoch() + Collider::kindChanges() + GameObject::listenerChanges();
}

bool ContactTracker::Reports(const Collider* c0, const Collider* c1) {
  bool trigger = c0->isTrigger() || c1->isTrigger();
  Rigidbody* r0 = c0->attachedRigidbody();
  Rigidbody* r1 = c1->attachedRigidbody();
  if (!(trigger ? (r0 || r1) : ((r0 && !r0->isKinematic()) || (r1 && !r1->isKinematic()))))
    return false;
  // A pair that no component on either side would hear is not worth finding: an aim zone
  // sitting on its own soldier's head is one on every soldier, all match long.
  const std::uint32_t hooks = trigger ? kTriggerHooks : kCollisionHooks;
  return Heard(c0, r0, hooks) || Heard(c1, r1, hooks);
}

void ContactTracker::Update(btDispatcher* dispatcher) {
  ++step_;
  // One candidate per touching manifold, in manifold order; storage of earlier steps reused.
  std::size_t used = 0;
  int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    auto* c0 = static_cast<Collider*>(m->getBody0()->getUserPointer());
    auto* c1 = static_cast<Collider*>(m->getBody1()->getUserPointer());
    if (!c0 || !c1 || c0 == c1) continue;
    std::vector<ContactPoint>& points = points_;
    points.clear();
    glm::vec3 impulse(0.f);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > kTouching) continue;
      ContactPoint cp;
      cp.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      cp.normal = ToGlm(p.m_normalWorldOnB);  // from body 1 toward body 0
      cp.separation = p.getDistance();
      impulse += cp.normal * p.getAppliedImpulse();
      points.push_back(cp);
    }
    if (points.empty()) continue;
    if (!Reports(c0, c1)) continue;
    bool trigger = c0->isTrigger() || c1->isTrigger();
    // A manifold kept from before a matrix change must not count.
    if (Physics::GetIgnoreLayerCollision(c0->gameObject()->layer(), c1->gameObject()->layer()))
      continue;
    if (c0->GetInstanceID() > c1->GetInstanceID()) {
      std::swap(c0, c1);
      for (auto& cp : points) cp.normal = -cp.normal;
      impulse = -impulse;
    }
    if (used == next_.size()) {
      // Room for a whole manifold (Bullet keeps at most four points), so a pair's points
      // never grow it in play.
      next_.emplace_back().contacts.reserve(4);
    }
    Pair& pair = next_[used++];
    pair.a = c0;
    pair.b = c1;
    pair.aId = c0->GetInstanceID();
    pair.bId = c1->GetInstanceID();
    pair.trigger = trigger;
    pair.contacts.clear();
    for (auto& cp : points) {
      cp.thisCollider = c0;
      cp.otherCollider = c1;
      pair.contacts.push_back(cp);
    }
    pair.impulse = impulse;
    pair.step = step_;
  }

  // Two manifolds of one pair (compound shapes) make one pair at the place of the first, with
  // the points of both in manifold order. Sorting indices keeps this O(n log n): a crowded
  // step has hundreds of manifolds.
  order_.resize(used);
  for (std::size_t i = 0; i < used; ++i) order_[i] = static_cast<std::uint32_t>(i);
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t x, std::uint32_t y) {
    const Key kx = KeyOf(next_[x]), ky = KeyOf(next_[y]);
    return kx != ky ? kx < ky : x < y;
  });
  dead_.assign(used, 0);
  for (std::size_t r = 0; r < used;) {
    std::size_t e = r + 1;
    Pair& first = next_[order_[r]];
    for (; e < used && KeyOf(next_[order_[e]]) == KeyOf(first); ++e) {
      Pair& dup = next_[order_[e]];
      first.contacts.insert(first.contacts.end(), dup.contacts.begin(), dup.contacts.end());
      first.impulse += dup.impulse;
      dead_[order_[e]] = 1;
    }
    r = e;
  }

  // Enters and stays in manifold order, then exits by key; copies, because callbacks may
  // change the pairs.
  std::size_t events = 0;
  auto event = [&](const Pair& p, Phase phase, bool withContacts) {
    if (events == events_.size()) events_.emplace_back();
    Event& e = events_[events++];
    e.pair.a = p.a;
    e.pair.b = p.b;
    e.pair.aId = p.aId;
    e.pair.bId = p.bId;
    e.pair.trigger = p.trigger;
    e.pair.impulse = p.impulse;
    e.pair.step = p.step;
    if (withContacts)
      e.pair.contacts.assign(p.contacts.begin(), p.contacts.end());
    else
      e.pair.contacts.clear();
    e.phase = phase;
  };
  auto byKey = [](const Pair& p, const Key& k) { return KeyOf(p) < k; };
  auto knownIn = [&](const std::vector<Pair>& sorted, std::size_t count, const Key& k) {
    auto last = sorted.begin() + static_cast<std::ptrdiff_t>(count);
    auto it = std::lower_bound(sorted.begin(), last, k, byKey);
    return it != last && KeyOf(*it) == k;
  };
  for (std::size_t i = 0; i < used; ++i) {
    if (dead_[i]) continue;
    const Pair& p = next_[i];
    if (!knownIn(pairs_, pairs_.size(), KeyOf(p))) {
      event(p, Phase::Enter, true);
      continue;
    }
    // A pair that is heard only entering or leaving goes on quietly in between.
    const std::uint32_t stay = p.trigger ? kHookTriggerStay : kHookCollisionStay;
    if (Heard(p.a.get(), stay) || Heard(p.b.get(), stay)) event(p, Phase::Stay, true);
  }
  // This step's pairs, merged ones left out, by key: they become the known ones.
  std::size_t live = 0;
  for (std::size_t i = 0; i < used; ++i)
    if (!dead_[i]) {
      if (i != live) std::swap(next_[live], next_[i]);
      ++live;
    }
  std::sort(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(live),
            [](const Pair& x, const Pair& y) { return KeyOf(x) < KeyOf(y); });
  for (const Pair& p : pairs_)
    if (!knownIn(next_, live, KeyOf(p))) event(p, Phase::Exit, false);
  pairs_.swap(next_);
  // The old known pairs and the spare ones keep their storage for the next step.
  for (std::size_t i = live; i < pairs_.size(); ++i) next_.push_back(std::move(pairs_[i]));
  pairs_.resize(live);
  // Callbacks may destroy, disable or move anything; every pointer is re-checked on the way.
  for (std::size_t i = 0; i < events; ++i) Deliver(events_[i].pair, events_[i].phase);
}

void ContactTracker::Forget(Collider* c, bool notify) {
  std::int64_t id = c->GetInstanceID();
  std::vector<Pair> nested;
  const bool outer = !forgetting_;
  std::vector<Pair>& ended = outer ? ended_ : nested;
  std::size_t count = 0;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->aId == id || it->bId == id) {
      if (count == ended.size()) ended.emplace_back();
      Pair& e = ended[count++];
      e.a = it->a;
      e.b = it->b;
      e.aId = it->aId;
      e.bId = it->bId;
      e.trigger = it->trigger;
      e.contacts.clear();
      e.impulse = it->impulse;
      e.step = it->step;
      // Its storage waits among the spare pairs for the next step.
      next_.push_back(std::move(*it));
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  if (!notify) return;
  forgetting_ = true;
  for (std::size_t i = 0; i < count; ++i) Deliver(ended[i], Phase::Exit);
  if (outer) forgetting_ = false;
}

void ContactTracker::Deliver(const Pair& p, Phase phase) {
  Collider* a = p.a.get();
  Collider* b = p.b.get();
  if (!a || !b) return;
  DeliverTo(a, b, p, phase, true);
  a = p.a.get();
  b = p.b.get();
  if (!a || !b) return;
  DeliverTo(b, a, p, phase, false);
}

void ContactTracker::DeliverTo(Collider* self, Collider* other, const Pair& p, Phase phase,
                               bool selfIsA) {
  int ph = static_cast<int>(phase);
  std::uint32_t bit = HookFor(p.trigger, ph);
  Pooled<std::vector<Ref<Component>>> pooledTargets;
  std::vector<Ref<Component>>& targets = *pooledTargets;
  targets.clear();
  Collect(self->gameObject(), bit, targets);
  Rigidbody* selfBody = self->attachedRigidbody();
  if (selfBody && selfBody->gameObject() != self->gameObject())
    Collect(selfBody->gameObject(), bit, targets);
  if (targets.empty()) return;
  const char* name = HookName(p.trigger, ph);
  Ref<Collider> otherRef(other);

  if (p.trigger) {
    for (auto& t : targets) {
      Component* c = t.get();
      Collider* o = otherRef.get();
      if (!c || !o) continue;
      Runtime::SafeCall(c, name, [c, o, phase] {
        if (phase == Phase::Enter)
          c->OnTriggerEnter(o);
        else if (phase == Phase::Stay)
          c->OnTriggerStay(o);
        else
          c->OnTriggerExit(o);
      });
    }
    return;
  }

  Pooled<Collision> pooledCollision;
  Collision& col = *pooledCollision;
  col.contacts.clear();
  col.collider = other;
  Rigidbody* otherBody = other->attachedRigidbody();
  col.rigidbody = otherBody;
  glm::vec3 selfV = selfBody ? selfBody->preStepVelocity() : glm::vec3(0.f);
  glm::vec3 otherV = otherBody ? otherBody->preStepVelocity() : glm::vec3(0.f);
  col.relativeVelocity = otherV - selfV;
  col.impulse = selfIsA ? p.impulse : -p.impulse;
  for (ContactPoint cp : p.contacts) {
    if (!selfIsA) cp.normal = -cp.normal;
    cp.thisCollider = self;
    cp.otherCollider = other;
    col.contacts.push_back(cp);
  }
  for (auto& t : targets) {
    Component* c = t.get();
    if (!c) continue;
    Runtime::SafeCall(c, name, [c, &col, phase] {
      if (phase == Phase::Enter)
        c->OnCollisionEnter(col);
      else if (phase == Phase::Stay)
        c->OnCollisionStay(col);
      else
        c->OnCollisionExit(col);
    });
  }
}

}  // namespace engine
