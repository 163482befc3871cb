/*
 * Turns a campaign record's percentages into real values, then hands them to the match.
 * SetLevelsDifficultyValues does the first step and must run before
 * SetValuesForThisLevelwWhileGameStarts, which adjusts the stored life and health for a weak gun
 * and pushes them to the enemies, the health HUD and the player. The second step scales the stored
 * values in place, so each run needs freshly set ones.
 */
#include "match/LevelDifficultyManager.h"

#include <string>

#include "combat/MonsterController.h"
#include "combat/PlayersHealthManager.h"
#include "core/GunUpgradeDetail.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "frontend/LevelsListManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<LevelDifficultyManager> LevelDifficultyManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelDifficultyManager::Instance = nullptr; });

// Dividing by a float keeps the fraction: 50 gives 0.5, where integer division would give 0.
// Nothing is clamped, so 120 gives 1.2 and lands beyond the range's end.
float Percent(int value) {
  return static_cast<float>(value) / 100.f;
}
}  // namespace

LevelDifficultyManager* LevelDifficultyManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void LevelDifficultyManager::SetLevelsDifficultyValues(const LevelDetailsForCampaign& record) {
  OpponentsHaveFire = record.OpponentHasFire;
  NumberOfEnemies = record.NumberOfEnemies;
  // Linear between the limits, with the fraction cut off: 50 in a range of 100 to 300 gives 200.
  OpponentsLife = static_cast<int>(static_cast<float>(MinOpponentsLife) +
                                   Percent(record.OpponentsLife) *
                                       static_cast<float>(MaxOpponentsLife - MinOpponentsLife));
  PlayersHealth = static_cast<int>(static_cast<float>(MinPlayersHealth) +
                                   Percent(record.PlayersHealth) *
                                       static_cast<float>(MaxPlayersHealth - MinPlayersHealth));
  OpponentsSpeed =
      MinOpponentsSpeed + Percent(record.OpponentsSpeed) * (MaxOpponentsSpeed - MinOpponentsSpeed);
  // Counted down from the maximum: with 20 to 60, a record value of 25 gives 50. Visibility works
  // the same way.
  ZoomInLevel = MaxZoomInLevel - Percent(record.ZoomInLevel) * (MaxZoomInLevel - MinZoominLevel);
  Visibility = MaxVisibility - Percent(record.Visibility) * (MaxVisibility - MinVisibility);
  using Mode = LevelDetailsForCampaign::LevelMode;
  // Mode changes come after the interpolation, so they may leave the range: a sniper level halves
  // a life of 100 to 50.
  if (record.ModeForThisLevel == Mode::SniperMode)
    OpponentsLife = static_cast<int>(static_cast<float>(OpponentsLife) * 0.5f);
  else if (record.ModeForThisLevel == Mode::SafeGuard)
    PlayersHealth *= 2;
}

void LevelDifficultyManager::SetValuesForThisLevelwWhileGameStarts() {
  // A made-up level, or a record without the gun test, asks for no upgrade.
  int steps = 0;
  bool upgrade = false;
  LevelDetailsForCampaign* current = LevelDesigner::CurrentLevelDetails.get();
  auto* table = LevelsListManager::GetInstance();
  // The current record supplies only the level number; the gun test is taken from the table's own
  // entry. Any missing link leaves `upgrade` false and the values unscaled.
  if (current && table)
    if (LevelDetailsForCampaign* entry = table->LevelAt(current->ThisLevelNumber))
      if (auto* test = entry->GetComponent<GunUpgradeDetail>())
        upgrade = test->IsUpgradeNeeded(steps);
  // The life grows with the missing steps: 200 with two steps becomes 200 * 1.65 * 2 = 660. The
  // player's cut is the same for any step count: 1000 becomes 600.
  if (upgrade) {
    OpponentsLife =
        static_cast<int>(static_cast<float>(OpponentsLife) * 1.65f * static_cast<float>(steps));
    PlayersHealth = static_cast<int>(static_cast<float>(PlayersHealth) * 0.6f);
  }
  // A static, so this one value serves all enemies.
  MonsterController::EnemiesHealth = static_cast<float>(OpponentsLife);

  if (PlayersHealth < 1)
    engine::Log::Warning("LevelDifficultyManager: the user's health for this level is " +
                         std::to_string(PlayersHealth) + "; the health bars show empty");
  // The HUD and the player are each optional; a missing one is skipped without holding back the
  // other.
  if (auto* hud = PlayersHealthManager::GetInstance())
    hud->PlayersMaxhealth = static_cast<float>(PlayersHealth);
  if (auto* match = GameManager::GetInstance(); match && match->Player)
    if (auto* user = match->Player->GetComponent<MonsterController>())
      user->MainHealth = PlayersHealth;
}
