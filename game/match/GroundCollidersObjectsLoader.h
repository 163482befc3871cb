#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

// Collects, during a match's first 5 s, the colliders inside its zone, switches them off and
// hands them to the zone's GroundCollider. Zones load once per process (`Set`).
class GroundCollidersObjectsLoader : public engine::Component {
 public:
  static bool Set;

  std::vector<engine::Ref<engine::Collider>> ObjectsInThisArea1;
  std::vector<engine::Ref<engine::Collider>> AllObjects;

  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  engine::Coroutine Load();
  bool loading_ = false;
};
