#include "engine/physics/BulletBroadphase.h"

#include <cassert>

namespace engine {

// A node's box is its two corners, one after the other, as the slab test reads its bounds.
static_assert(sizeof(btDbvtAabbMm) == 2 * sizeof(btVector3));

BulletBroadphase::BulletBroadphase() {
  // Deeper than any tree of a map's colliders gets, so no query grows it.
  stack_.resize(128);
}

void BulletBroadphase::rayTest(const btVector3& from, const btVector3& to,
                               btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                               const btVector3& aabbMax) {
  (void)to;
  // A moving body's box is made before the step moves it, so in the tree of moving boxes a box
  // may lag behind its shape: that tree is walked to the ray's full length, as Bullet does.
  Walk(m_sets[DYNAMIC_SET].m_root, from, callback, aabbMin, aabbMax, false);
  // A box settles into the fixed tree only when nothing has moved it for two passes, and the
  // world's sync puts every collider that moved since in its box before each query.
  Walk(m_sets[FIXED_SET].m_root, from, callback, aabbMin, aabbMax, true);
}

// Bullet's walk: a node's children go on the stack first then second, so the second is looked
// at first; a box is entered when the ray (grown by the query's own box) meets it before the
// length, read once, or at every node when `shortens`.
void BulletBroadphase::Walk(const btDbvtNode* root, const btVector3& from,
                            btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                            const btVector3& aabbMax, bool shortens) {
  if (!root) return;
  const btScalar length = callback.m_lambda_max;
  // A ray's own box is a point: a node's box is tested as it is.
  const bool point = aabbMin.isZero() && aabbMax.isZero();
  const btDbvtNode** stack = stack_.data();
  std::size_t depth = 0;
  stack[depth++] = root;
  btVector3 grown[2];
  do {
    const btDbvtNode* node = stack[--depth];
    const btVector3* bounds = &node->volume.Mins();
    assert(&node->volume.Maxs() == bounds + 1);
    if (!point) {
      grown[0] = node->volume.Mins() - aabbMax;
      grown[1] = node->volume.Maxs() - aabbMin;
      bounds = grown;
    }
    btScalar tmin = 1.f;
    if (!btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.f,
                    shortens ? callback.m_lambda_max : length))
      continue;
    if (node->isleaf()) {
      callback.process(static_cast<btBroadphaseProxy*>(node->data));
      continue;
    }
    if (depth + 2 > stack_.size()) {
      stack_.resize(stack_.size() * 2);
      stack = stack_.data();
    }
    stack[depth++] = node->childs[0];
    stack[depth++] = node->childs[1];
  } while (depth > 0);
}

void BulletBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Bullet tidies the fixed tree in its pass while this count is above zero, and sets it again
  // whenever a box settles into the tree.
  m_fixedleft = 0;
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

}  // namespace engine
