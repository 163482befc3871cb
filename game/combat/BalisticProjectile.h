#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

class SniperLevelBotsManager;

namespace Ostrel {

class Weapon;

// The user's pooled bullet: pushed along its forward direction when switched on, it tests the
// stretch it flew each frame and hands the first contact to its gun.
class BalisticProjectile : public engine::Component {
 public:
  float initialVelocity = 360.f;
  float airResistance = 0.1f;
  float time = 0.f;
  float livingTime = 1.f;
  glm::vec3 lastPosition{0.f};
  engine::Ref<Weapon> weapon;
  bool _isCampaignSniperMode = false;
  bool _isSniperBulletMissingTarget = false;
  engine::Ref<SniperLevelBotsManager> _missedPlayerForSniper;
  int _ignoreLayer = 2;

  // A shot from the pool: fresh flight from where the bullet now stands, even if it was
  // still flying from the last shot.
  void Launch();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void HandleSniperContact(const engine::RaycastHit& hit, bool& stop);
};

}  // namespace Ostrel
