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
  ContactTracker();
  void Update(btDispatcher* dispatcher);
  // The collider leaves the world: its pairs end (with exits when `notify`).
  void Forget(Collider* c, bool notify);
  void Clear() { pairs_.clear(); }
  // Whether touching contacts of the two would make an event that someone hears: a trigger
  // needs a body on one side, a collision a body that is not kinematic, and either needs a
  // component overriding one of its hooks on a side (on the collider's object or its body's).
  // Stays go only to pairs with a component on a side that overrides the stay hook.
  static bool Reports(const Collider* c0, const Collider* c1);
  // Moves on with every change that could turn a refused pair into one Reports accepts: a new
  // listener, a body made, freed or changing kind, a new parent, a trigger flag. (What only
  // ends hearing, an object switched off or destroyed, leaves it; an object coming back on
  // re-enters its colliders, which makes their pairs anew.)
  static std::uint64_t ReportsEpoch();
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    Ref<Collider> a, b;
    std::int64_t aId = 0, bId = 0;  // a's id is the smaller
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from a
    glm::vec3 impulse{0.f};              // on a
    std::uint64_t step = 0;
  };
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<std::int64_t, std::int64_t>;

  static void Deliver(const Pair& p, Phase phase);
  static void DeliverTo(Collider* self, Collider* other, const Pair& p, Phase phase, bool selfIsA);

  struct Event {
    Pair pair;
    Phase phase = Phase::Enter;
  };
  static Key KeyOf(const Pair& p);
  // The touching pairs of the last step, by key. Storage is reused from step to step (pairs,
  // their points, the events), so a steady fight's contacts allocate nothing.
  std::vector<Pair> pairs_;
  std::vector<Pair> next_;
  // This step's manifolds sorted by key, and which of them merged into an earlier one.
  std::vector<std::uint32_t> order_;
  std::vector<char> dead_;
  std::vector<ContactPoint> points_;
  std::vector<Event> events_;
  // The pairs a forgotten collider ended, kept for the next one (a nested forget, from an exit
  // callback, uses its own list).
  std::vector<Pair> ended_;
  bool forgetting_ = false;
  std::uint64_t step_ = 0;
};

}  // namespace engine
