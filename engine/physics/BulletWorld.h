#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet looks at the box of every awake collision object each step, and a collider without a
// body is always awake, though it moves only with its transform: Sync refreshes its box then.
// Only bodies are looked at here. Left alone, such colliders also never settle into the
// broadphase's tree of still objects, and every moving box is tested against all of them.
class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
  void addRigidBody(btRigidBody* b) override;
  void addRigidBody(btRigidBody* b, int group, int mask) override;
  void removeRigidBody(btRigidBody* b) override;

 protected:
  // Bullet's own walks every collision object, the many still colliders included, to find the
  // bodies. A kinematic body's velocities follow from its last and present poses alone, so a body
  // whose two poses are those of its last step gets that step's velocities again, as Bullet
  // would work them out, without working them out.
  void saveKinematicState(btScalar dt) override;

 private:
  struct Kinematics {
    btRigidBody* body = nullptr;
    bool known = false;  // from, to and dt are those the velocities were worked out for
    btScalar dt = 0;
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    btVector3 linear{0, 0, 0}, angular{0, 0, 0};
  };
  void Track(btRigidBody* b);
  // Every body in the world, in no particular order: each one's velocities are its own.
  std::vector<Kinematics> tracked_;
};

}  // namespace engine
