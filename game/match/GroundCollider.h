#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

// A ground zone: switches the colliders inside it on while the player's area trigger
// ("playerarea") is in the zone, and off when it leaves.
class GroundCollider : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider>> ObjectsInThisArea;
  bool Entered = false;
  bool Exited = false;
  // Check the player once on the first physics step after loading.
  bool StartIt = false;
  engine::Ref<engine::Collider> BulletCollider;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void SwitchColliders(bool on);
};
