#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

// Bullet's two-tree broadphase, finding what Bullet's finds, with less work:
// - A ray walks the trees as Bullet's does, node for node in the same order, but in the fixed
//   tree it reads the callback's `m_lambda_max` at every node rather than once: a callback that
//   shortens it as it finds nearer hits (the closest-hit query) is spared the still boxes that
//   lie wholly beyond. Bullet's own callbacks never change it, and walk exactly as before.
// - Bullet re-inserts a share of the fixed tree's leaves on every pass once anything has settled
//   into it, to tidy it; in a world of a few dozen still boxes, with soldiers' colliders settling
//   in and leaving again every frame, that costs more than the walks it saves. The tree keeps
//   the shape its inserts give it (so the walks may meet its boxes in another order than
//   Bullet's tidied tree would, never other boxes).
class BulletBroadphase : public btDbvtBroadphase {
 public:
  BulletBroadphase();
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

 private:
  // One walk at a time, on one stack, as Bullet's: a ray callback never walks the trees again.
  void Walk(const btDbvtNode* root, const btVector3& from, btBroadphaseRayCallback& callback,
            const btVector3& aabbMin, const btVector3& aabbMax, bool shortens);
  std::vector<const btDbvtNode*> stack_;
};

}  // namespace engine
