#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class Collider;

// Turns Bullet's contact manifolds into enter, stay and exit callbacks.
//
// After each step every touching pair of colliders is compared with the pairs of the step
// before: a new pair gets Enter, a continuing pair Stay (not in the step of its Enter), a pair
// gone Exit. Enters and stays are delivered in Bullet's manifold order, then exits. A pair is a
// trigger pair when either side is a trigger; it needs a Rigidbody on at least one side (a
// collision pair: a non-kinematic one). Callbacks go to the components of each side's object,
// and of its attached body's object when that is another one, that override the hook, whose
// object is active and that are not being destroyed (disabled components hear contacts too).
class ContactTracker {
 public:
  void Update(btDispatcher* dispatcher);
  // The collider leaves the world: its pairs end (with exits when `notify`).
  void Forget(Collider* c, bool notify);
  void Clear() { pairs_.clear(); }

 private:
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from a
    glm::vec3 impulse{0.f};              // on a
    std::uint64_t step = 0;
  };
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<std::int64_t, std::int64_t>;

  static void Deliver(const Pair& p, Phase phase);
  static void DeliverTo(Collider* self, Collider* other, const Pair& p, Phase phase, bool selfIsA);

  std::map<Key, Pair> pairs_;
  std::vector<Key> order_;  // current pairs in manifold order
  std::uint64_t step_ = 0;
};

}  // namespace engine
