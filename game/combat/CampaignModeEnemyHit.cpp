/*
 * Passes a hit on to a component found on the struck object or its parents: SniperLevelBotsManager
 * in SniperMode, MonsterController otherwise. Head and body hits differ in the flag given to
 * BotHit or in the soldier method called, and only the body hit carries the bullet power. The mode
 * is read once in Start, so CurrentLevelType must be set by then.
 */
#include "combat/CampaignModeEnemyHit.h"

#include "combat/MonsterController.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "missions/SniperLevelBotsManager.h"

engine::Ref<CampaignModeEnemyHit> CampaignModeEnemyHit::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CampaignModeEnemyHit::Instance = nullptr; });
}  // namespace

CampaignModeEnemyHit* CampaignModeEnemyHit::GetInstance() {
  return engine::CachedInstance(Instance);
}

void CampaignModeEnemyHit::Start() {
  Instance = this;
  _levelMode = LevelDesigner::CurrentLevelType;
}

void CampaignModeEnemyHit::EnemyHit(engine::GameObject* thisObject) {
  if (!thisObject) return;
  if (_levelMode == "SniperMode") {
    if (auto* bot = thisObject->GetComponentInParent<SniperLevelBotsManager>()) bot->BotHit(false);
    return;
  }
  // The manager supplies both the bullet power and the player; without it the hit on a soldier is
  // dropped.
  GameManager* game = GameManager::GetInstance();
  if (auto* soldier = thisObject->GetComponentInParent<MonsterController>(); soldier && game)
    soldier->PlayerShut(static_cast<float>(game->_bulletPowerValue), game->Player.get());
}

void CampaignModeEnemyHit::EnemyHitOnHead(engine::GameObject* thisObject) {
  if (!thisObject) return;
  if (_levelMode == "SniperMode") {
    if (auto* bot = thisObject->GetComponentInParent<SniperLevelBotsManager>()) bot->BotHit(true);
    return;
  }
  GameManager* game = GameManager::GetInstance();
  if (auto* soldier = thisObject->GetComponentInParent<MonsterController>(); soldier && game)
    soldier->PlayerShutOnHead(game->Player.get());
}
