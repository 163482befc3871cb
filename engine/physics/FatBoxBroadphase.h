#pragma once

#include <vector>

#include "engine/physics/BulletBroadphase.h"

namespace engine {

// The tree broadphase (with BulletBroadphase's cheaper walks), handed a fattened box for whatever
// moves. A soldier walking moves its colliders out of a tight box every frame, and each such move
// took the proxy out of the tree and put it back in (and, left alone for the two steps between
// frames, out of Bullet's moving tree into its still one and back again). Here a box that leaves
// what Bullet holds is handed over grown by a margin all round and stretched ahead of its last
// move; Bullet hears of the next move only once the true box leaves that one. In between, a proxy
// updated every step stays in the moving tree, as Bullet would keep it (queries walk that tree
// first, so equally near hits come in the order they did); one moved only between frames settles in
// the still tree and costs nothing.
//
// Only the tree's answers widen: every query and every pair it finds is tested against the
// true shape in its true pose, as it always was, so what meets what is decided as before. A
// proxy never moved keeps the box it was made with.
//
// Its proxies belong to collision objects of one world: each one's record sits at the index
// kept in the object's third user index, which nothing else uses.
class FatBoxBroadphase : public BulletBroadphase {
 public:
  FatBoxBroadphase();

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;

  // Room all round a moved box, and how many moves like its last one the box leaves room for
  // ahead of it (up to kMaxLead); a jump (a respawn, a warp) is given no lead.
  static constexpr btScalar kMargin = 0.1f;
  static constexpr btScalar kLeadMoves = 8.f;
  static constexpr btScalar kMaxLead = 2.f;

 private:
  struct Record {
    btVector3 lastMin{0, 0, 0}, lastMax{0, 0, 0};  // the true box of the last update
  };
  static btCollisionObject* ObjectOf(btBroadphaseProxy* proxy);
  void Restage(btDbvtProxy* p);
  std::vector<Record> records_;
  std::vector<int> free_;
};

}  // namespace engine
