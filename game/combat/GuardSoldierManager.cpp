/*
 * Sets up a guard as an enemy soldier and reports its death to the mission. Start finds the parent
 * mission for the current mode, adds the guard to the match's lists and gives its
 * MonsterController the enemy name, team, look, tags and health. GuardDied uses the mission found
 * there, so Start must have run before a death can be reported to it.
 */
#include "combat/GuardSoldierManager.h"

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "missions/FireModeManager.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/RescueHostessLevel.h"

namespace {
LevelDetailsForCampaign::LevelMode CurrentMode() {
  auto& level = LevelDesigner::CurrentLevelDetails;
  // Without a level the mode falls back to bomb defusal, which matches neither mission branch
  // here.
  return level ? level->ModeForThisLevel : LevelDetailsForCampaign::LevelMode::BombDefuse;
}
}  // namespace

void GuardSoldierManager::Start() {
  using Mode = LevelDetailsForCampaign::LevelMode;
  if (CurrentMode() == Mode::FireMode) _thisFireLevel = GetComponentInParent<FireModeManager>();
  if (CurrentMode() == Mode::Hostess)
    _thisHostessLevel = GetComponentInParent<RescueHostessLevel>();
  auto* soldier = GetComponent<MonsterController>();
  auto* mode = GameModeManager::GetInstance();
  // The object joins the opponents even if it has no MonsterController; the player list needs one.
  if (mode) mode->OpponentsTeam.emplace_back(gameObject());
  if (GameManager* game = GameManager::GetInstance(); game && soldier)
    game->AllPlayersList.emplace_back(soldier);
  if (!soldier) return;
  soldier->PlayersName = "Guard";
  if (mode) {
    if (soldier->MiniMapIndicator) soldier->MiniMapIndicator->SetSharedMaterial(mode->RedMaterial);
    if (soldier->SoldiersMesh) soldier->SoldiersMesh->SetSharedMaterial(mode->EnemyMaterial);
  }
  soldier->Team = std::string(Constants::OpponentsTeam);
  // Body and head get different tags, so a hit on one can be told from a hit on the other.
  if (soldier->BodyCollider)
    soldier->BodyCollider->gameObject()->SetTag(std::string(Constants::OpponentsTag));
  if (soldier->HeadCollider)
    soldier->HeadCollider->gameObject()->SetTag(std::string(Constants::OpponentsHead));
  soldier->MainHealth = static_cast<int>(MonsterController::EnemiesHealth);
  if (soldier->HealthSlider)
    soldier->HealthSlider->SetMaxValue(static_cast<float>(soldier->MainHealth));
}

// In the two mission modes the object is hidden 4 s after death, while the mission hears of it at
// once. A tutorial soldier reports to the tutorial instead of the hostage level. In other modes
// nothing happens.
void GuardSoldierManager::GuardDied() {
  using Mode = LevelDetailsForCampaign::LevelMode;
  if (CurrentMode() == Mode::FireMode) {
    StartCoroutine(SetObjectFalseAfterTime(4.f, gameObject()));
    if (_thisFireLevel) _thisFireLevel->TentGuardDied(GuardIndex);
  } else if (CurrentMode() == Mode::Hostess) {
    StartCoroutine(SetObjectFalseAfterTime(4.f, gameObject()));
    if (IsRescueHostageTutorialSoldier) {
      if (auto* tutorial = HostageRescueTutorial::GetInstance()) tutorial->TutorialEnemyDied();
    } else if (_thisHostessLevel) {
      _thisHostessLevel->GuardKilled();
    }
  }
}

// The reference is taken by value so it lives in the coroutine across the wait, and it is tested
// afterwards because the object may be gone by then.
engine::Coroutine GuardSoldierManager::SetObjectFalseAfterTime(
    float afterTime, engine::Ref<engine::GameObject> objectToSetFalse) {
  co_await engine::WaitForSeconds{afterTime};
  if (objectToSetFalse) objectToSetFalse->SetActive(false);
}
