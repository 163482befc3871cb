/*
 * Builds the small physics scenes the tests share and records the contact callbacks they cause.
 * The helpers create a named object, place it and hand back the component a test goes on to use;
 * ContactLog, added to such an object, appends each callback to a vector the test owns. Several
 * logs may share one vector, which then shows the order of callbacks across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Adds no Rigidbody, so the result is a static collider, solid unless trigger is set.
inline engine::BoxCollider* Box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                                int layer = 0, bool trigger = false) {
  auto* g = engine::GameObject::Create(name);
  g->SetLayer(layer);
  g->transform()->SetPosition(at);
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

// Returns the body, not the collider; its sphere sits on the same object.
inline engine::Rigidbody* Ball(const std::string& name, const glm::vec3& at, float radius,
                               int layer = 0) {
  auto* g = engine::GameObject::Create(name);
  g->SetLayer(layer);
  g->transform()->SetPosition(at);
  g->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  return g->AddComponent<engine::Rigidbody>();
}

// Writes every contact callback it hears as "Hook:other".
class ContactLog : public engine::Component {
 public:
  // Borrowed from the test; while null, nothing is written, though collisions still fills.
  std::vector<std::string>* log = nullptr;
  std::vector<engine::Collision> collisions;
  void OnTriggerEnter(engine::Collider* o) override { Add("TriggerEnter", o); }
  void OnTriggerStay(engine::Collider* o) override { Add("TriggerStay", o); }
  void OnTriggerExit(engine::Collider* o) override { Add("TriggerExit", o); }
  void OnCollisionEnter(const engine::Collision& c) override {
    collisions.push_back(c);
    Add("CollisionEnter", c.collider.get());
  }
  void OnCollisionStay(const engine::Collision& c) override {
    Add("CollisionStay", c.collider.get());
  }
  void OnCollisionExit(const engine::Collision& c) override {
    Add("CollisionExit", c.collider.get());
  }

 private:
  // Yields lines such as "zone.TriggerEnter:player", with "?" for a null collider.
  void Add(const std::string& hook, engine::Collider* other) {
    if (log) log->push_back(name() + "." + hook + ":" + (other ? other->name() : "?"));
  }
};

}  // namespace physics_test
