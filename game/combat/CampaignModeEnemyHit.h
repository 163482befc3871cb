#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Routes the user's hits on campaign targets: sniper-mission bots or soldiers.
class CampaignModeEnemyHit : public engine::Component {
 public:
  static engine::Ref<CampaignModeEnemyHit> Instance;
  static CampaignModeEnemyHit* GetInstance();

  std::string _levelMode;

  void Start() override;
  void EnemyHit(engine::GameObject* thisObject);
  void EnemyHitOnHead(engine::GameObject* thisObject);
};
