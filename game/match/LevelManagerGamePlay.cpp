#include "match/LevelManagerGamePlay.h"

#include <algorithm>
#include <string>

#include "combat/BotsShootController.h"
#include "combat/MonsterController.h"
#include "combat/OponentsBullet.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LivesAndKillsInLevelIndication.h"
#include "match/VoiceOverManager.h"

engine::Ref<LevelManagerGamePlay> LevelManagerGamePlay::Instance;
int LevelManagerGamePlay::CurrentLevel = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  LevelManagerGamePlay::Instance = nullptr;
  LevelManagerGamePlay::CurrentLevel = 0;
});
}  // namespace

LevelManagerGamePlay* LevelManagerGamePlay::GetInstance() {
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<LevelManagerGamePlay>();
}

void LevelManagerGamePlay::Start() {
  if (LevelDisplay) LevelDisplay->text = "Level: " + std::to_string(CurrentLevel);
  LivesAvailable = 4;
  if (KillsByKillsNeededObject)
    KillsByKillsNeededObject->SetActive(GameModeManager::GameMode == Constants::GameModeCampaign);
}

void LevelManagerGamePlay::SetCurrentLevel(int n) {
  CurrentLevel = n;
  if (auto* match = GameManager::GetInstance()) {
    match->WinCashValue = std::min(250 + 50 * n, 2000);
    match->WinGoldValue = std::min(30 + 5 * n, 200);
  }
  BulletDodgeDelay = 0.2f;
  OponentsBullet::DelayTime = BulletDodgeDelay;
  if (n >= 50) {
    ShootDelayTimeMin = 0.1f;
    ShootDelayTimeMax = 0.4f;
  } else {
    ShootDelayTimeMin = 0.2f - 0.002f * static_cast<float>(n);
    ShootDelayTimeMax = 0.6f - 0.004f * static_cast<float>(n);
  }
  MonsterController::ShootDelayTimeMin = ShootDelayTimeMin;
  MonsterController::ShootDelayTimeMax = ShootDelayTimeMax;
  BotsShootController::ShootDelayTimeMin = ShootDelayTimeMin;
  BotsShootController::ShootDelayTimeMax = ShootDelayTimeMax;
  MonsterController::MaxBulletInMagazine =
      n >= 50 ? 15.f : static_cast<float>(static_cast<int>(10.0 + 0.1 * static_cast<double>(n)));
  if (LevelDesigner::CurrentLevelDetails)
    KillsNeededThisLevel = LevelDesigner::CurrentLevelDetails->NumberOfEnemies;
  if (auto* indication = LivesAndKillsInLevelIndication::GetInstance()) {
    indication->AddNewKill(TotalKillsThisLevel, KillsNeededThisLevel);
    indication->SetTotalLives(LivesAvailable);
  }
}

int LevelManagerGamePlay::VoiceForRemaining(int remaining) {
  if (remaining == 2) return kTwoEnemiesLeftVoice;
  if (remaining == 1) return kOnlyOneLeftVoice;
  return -1;
}

void LevelManagerGamePlay::AddNewKills() {
  ++TotalKillsThisLevel;
  if (auto* indication = LivesAndKillsInLevelIndication::GetInstance())
    indication->AddNewKill(TotalKillsThisLevel, KillsNeededThisLevel);
  const int voice = VoiceForRemaining(KillsNeededThisLevel - TotalKillsThisLevel);
  if (voice >= 0)
    if (auto* announcer = VoiceOverManager::GetInstance()) announcer->PlayVoiceOverSound(voice);
}
