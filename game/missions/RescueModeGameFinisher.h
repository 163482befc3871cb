#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "missions/HostessController.h"

namespace engine {
class ParticleSystem;
}

// The rescue point: the level is won when the user stands in it with every living hostage.
class RescueModeGameFinisher : public engine::Component {
 public:
  static constexpr float kArrived = 3.5f;

  static engine::Ref<RescueModeGameFinisher> Instance;
  static RescueModeGameFinisher* GetInstance();
  // The level has been decided (success here, failure by the mission).
  static bool GameFinished;

  bool GuardKilled = false;
  engine::Ref<engine::ParticleSystem> ThisParticle;
  engine::Ref<HostessController> h1, h2, h3;

  void OnEnable() override;
  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // At most one hostage dead and every living one within 3.5 m of the user.
  bool HasAllHostagesArrived() const;

 private:
  engine::Coroutine FindHostages();
};
