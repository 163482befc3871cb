#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btEmptyShape;
class btOverlapFilterCallback;
class btRigidBody;

namespace engine {

class Collider;
class ContactTracker;
class GameObject;
class Rigidbody;
class Transform;

// The Bullet world behind colliders, bodies and queries: one per process, created on first use,
// gone with a runtime reset (so every test starts from an empty world). It registers the physics
// step with the runtime's fixed step. Only enabled colliders and bodies of active objects are in
// it; they leave it in their OnDisable or, failing that, their destructor, so Bullet never holds
// a pointer to a freed component.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static PhysicsWorld* IfExists();
  static void Destroy();
  ~PhysicsWorld();

  void AddCollider(Collider* c);
  // `notify`: deliver the exits of its contacts (false when freed by a reset).
  void RemoveCollider(Collider* c, bool notify);
  void AddBody(Rigidbody* rb);
  // `tidy`: also re-attach the colliders that belonged to it (false when freed by a reset).
  void RemoveBody(Rigidbody* rb, bool tidy);
  // A collider's size, centre or trigger flag changed, a collider or body joined or left the
  // object, or its layer, scale or parent changed: the object's shapes are made anew.
  void Rebuild(GameObject* g);
  // A collider or body is freed: what was kept for its return goes.
  void Forget(Collider* c);
  void Forget(Rigidbody* rb);
  // A body's mass, kinematic flag, gravity or constraints changed: the same Bullet body and
  // shapes are set up again, nothing is rebuilt.
  void Reconfigure(Rigidbody* rb);
  bool Contains(const Collider* c) const { return colliders_.count(const_cast<Collider*>(c)) > 0; }

  // Copies transforms that changed since the last look into the world: only the colliders and
  // bodies on or below the transforms that moved (the moved physics transforms), in creation
  // order, so a world where nothing with physics moved costs nothing to sync.
  void Sync();
  // One fixed step: sync, integrate, write poses back, deliver contacts.
  void Step(float dt);
  // Drops every contact pair so the layer matrix applies to pairs already touching.
  void RefilterPairs();
  static void SortByCreation(std::vector<GameObject*>& objects);

  btDiscreteDynamicsWorld* world() const { return world_.get(); }
  // The touching pairs the contact callbacks follow (those someone hears).
  std::size_t contactPairCount() const;

  // Value of a collision object's user index: which body a collider belongs to (0 = none).
  static int BodyKey(const Rigidbody* rb);

 private:
  PhysicsWorld();
  struct ColliderSlot {
    std::unique_ptr<btCollisionShape> child;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;  // null while it is its body's shape
    std::uint64_t stamp = 0;
    glm::vec3 scale{1.f};
    std::uint64_t shapeVersion = 0;  // the collider's shape version the shapes were made for
    int layer = 0;
    int bodyKey = 0;
  };
  struct BodySlot {
    std::unique_ptr<btRigidBody> body;
    Collider* primary = nullptr;
    std::uint64_t stamp = 0;
    int layer = 0;
  };
  void Detach(GameObject* g);
  void Attach(GameObject* g);
  void BuildShape(Collider* c, ColliderSlot& slot);
  void ConfigureBody(Rigidbody* rb, BodySlot& slot);
  void PlaceObject(Collider* c, ColliderSlot& slot);
  void RebuildSubtreeColliders(GameObject* g);
  void CollectMoved(Transform* t);
  void CollectOwn(Transform* t, int own);

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btEmptyShape> emptyShape_;
  std::unique_ptr<ContactTracker> contacts_;
  // Kept in creation order: the order colliders are moved in shapes Bullet's broadphase tree,
  // and with it the order of contacts, so it must not depend on addresses.
  struct ByCreation {
    bool operator()(const Collider* a, const Collider* b) const;
    bool operator()(const Rigidbody* a, const Rigidbody* b) const;
  };

  std::map<Collider*, ColliderSlot, ByCreation> colliders_;
  std::map<Rigidbody*, BodySlot, ByCreation> bodies_;
  // Bullet bodies (and collision objects) of colliders and bodies out of the world (disabled,
  // inactive), kept for when they come back: a pooled object enabled again gets its own body
  // back instead of a new one, and its shapes unless its size or scale changed meanwhile. Map
  // nodes move between a table and its parked one, so a trip out and back allocates nothing.
  std::map<Collider*, ColliderSlot, ByCreation> parkedColliders_;
  std::map<Rigidbody*, BodySlot, ByCreation> parkedBodies_;
  // Reused each sync and step, so steady frames allocate nothing.
  std::vector<Transform*> moved_;
  std::vector<std::pair<Collider*, ColliderSlot*>> movedColliders_;
  std::vector<std::pair<Rigidbody*, BodySlot*>> movedBodies_;
  std::vector<GameObject*> rebuild_;
  // The bodies as the step walks them, made again when one joins or leaves.
  struct SteppedBody {
    Rigidbody* rb;
    BodySlot* slot;
    bool moved;  // taken a move target this step
  };
  std::vector<SteppedBody> bodyList_;
  bool bodyListStale_ = true;
  std::vector<Collider*> attaching_;
  glm::vec3 gravity_{0.f};
};

}  // namespace engine
