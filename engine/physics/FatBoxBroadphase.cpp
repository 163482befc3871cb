#include "engine/physics/FatBoxBroadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A move longer than this between two updates is a jump (a respawn, a warp), not a motion to
// make room for.
constexpr btScalar kJump = 2.f;

bool Inside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo,
            const btVector3& outerHi) {
  return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() &&
         hi.x() <= outerHi.x() && hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

btScalar Longest(const btVector3& v) {
  return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())});
}

}  // namespace

FatBoxBroadphase::FatBoxBroadphase() {
  // Records are reused as proxies come and go, so a steady world adds none.
  records_.reserve(512);
  free_.reserve(64);
}

btCollisionObject* FatBoxBroadphase::ObjectOf(btBroadphaseProxy* proxy) {
  return static_cast<btCollisionObject*>(proxy->m_clientObject);
}

btBroadphaseProxy* FatBoxBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                 int shapeType, void* userPtr,
                                                 int collisionFilterGroup, int collisionFilterMask,
                                                 btDispatcher* dispatcher) {
  btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
      aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
  int index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[static_cast<std::size_t>(index)];
  r.lastMin = aabbMin;
  r.lastMax = aabbMax;
  ObjectOf(proxy)->setUserIndex3(index);
  return proxy;
}

void FatBoxBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  btCollisionObject* o = ObjectOf(proxy);
  free_.push_back(o->getUserIndex3());
  o->setUserIndex3(-1);
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void FatBoxBroadphase::Restage(btDbvtProxy* p) {
  // Off its stage's list, then first on the present one's, as Bullet's own update does.
  btDbvtProxy*& from = m_stageRoots[p->stage];
  if (p->links[0])
    p->links[0]->links[1] = p->links[1];
  else
    from = p->links[1];
  if (p->links[1]) p->links[1]->links[0] = p->links[0];
  btDbvtProxy*& to = m_stageRoots[m_stageCurrent];
  p->links[0] = nullptr;
  p->links[1] = to;
  if (to) to->links[0] = p;
  to = p;
  p->stage = m_stageCurrent;
}

void FatBoxBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                               const btVector3& aabbMax, btDispatcher* dispatcher) {
  Record& r = records_[static_cast<std::size_t>(ObjectOf(proxy)->getUserIndex3())];
  const btVector3 moveMin = aabbMin - r.lastMin, moveMax = aabbMax - r.lastMax;
  r.lastMin = aabbMin;
  r.lastMax = aabbMax;
  // Still inside the box Bullet holds (fattened, or as made): nothing it answers can change.
  // Bullet keeps a proxy it hears of in its moving tree for two more steps, which its queries
  // walk first; one there stays, as Bullet would keep it, without a look at the tree.
  if (Inside(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    if (p->stage != STAGECOUNT) Restage(p);
    return;
  }
  btVector3 lo = aabbMin - btVector3(kMargin, kMargin, kMargin);
  btVector3 hi = aabbMax + btVector3(kMargin, kMargin, kMargin);
  if (std::max(Longest(moveMin), Longest(moveMax)) <= kJump) {
    for (int i = 0; i < 3; ++i) {
      lo[i] -= std::min(kMaxLead, std::max(btScalar(0), -moveMin[i]) * kLeadMoves);
      hi[i] += std::min(kMaxLead, std::max(btScalar(0), moveMax[i]) * kLeadMoves);
    }
  }
  btDbvtBroadphase::setAabb(proxy, lo, hi, dispatcher);
}

}  // namespace engine
