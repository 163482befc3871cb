/*
 * Holds the chosen mode and both teams, and takes soldiers out of play and back in. RevivePlayer
 * starts a coroutine that hides a fallen soldier and later returns it. GameFinished clears the
 * field: a campaign freezes everyone first and hides them from a second coroutine, while a team
 * match hides them immediately. Start derives IsSniperMode from the mode and level type, so both
 * must be set before it runs.
 */
#include "match/GameModeManager.h"

#include "combat/BotsMovementController.h"
#include "combat/MonsterController.h"
#include "combat/RagDollDeactivator.h"
#include "combat/ReviveShaderManager.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "match/LevelDesigner.h"

std::string GameModeManager::GameMode;
bool GameModeManager::IsUsingHelmet = false;
bool GameModeManager::IsUsingKelvar = false;
bool GameModeManager::IsSniperMode = false;
engine::Ref<GameModeManager> GameModeManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  GameModeManager::GameMode.clear();
  GameModeManager::IsUsingHelmet = false;
  GameModeManager::IsUsingKelvar = false;
  GameModeManager::IsSniperMode = false;
  GameModeManager::Instance = nullptr;
});

// Gives null both for an empty slot and for an object without a MonsterController, so callers need
// one test.
MonsterController* SoldierOf(const engine::Ref<engine::GameObject>& g) {
  return g ? g->GetComponent<MonsterController>() : nullptr;
}
}  // namespace

GameModeManager* GameModeManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void GameModeManager::Start() {
  IsSniperMode =
      GameMode == Constants::GameModeCampaign && LevelDesigner::CurrentLevelType == "SniperMode";
}

void GameModeManager::RevivePlayer(engine::GameObject* thisSoldier) {
  if (thisSoldier) StartCoroutine(Revive(engine::Ref<engine::GameObject>(thisSoldier)));
}

// The ref is taken by value so that it lives in the coroutine across both waits. The soldier is
// gone for 5 s and is back 8.5 s after the call.
engine::Coroutine GameModeManager::Revive(engine::Ref<engine::GameObject> soldier) {
  co_await engine::WaitForSeconds{3.5f};
  // The soldier may have been destroyed during the wait, so the ref is tested after each one.
  if (!soldier) co_return;
  if (auto* movement = soldier->GetComponent<BotsMovementController>())
    for (auto& mesh : movement->AllSkinMeshRenderers)
      if (mesh) mesh->SetEnabled(false);
  soldier->SetActive(false);
  co_await engine::WaitForSeconds{5.f};
  if (!soldier) co_return;
  soldier->SetActive(true);
  if (auto* glow = soldier->GetComponent<ReviveShaderManager>()) glow->ShowGlowBorder();
  MonsterController* mc = soldier->GetComponent<MonsterController>();
  // Only opponents need a direction pointer, a ragdoll reset and their shadow back; a teammate is
  // done at this point.
  if (mc && mc->Team == Constants::OpponentsTeam) {
    if (auto* pointers = ShowOpponentsDirection::GetInstance())
      pointers->AddNewOpponentsPointer(soldier.get());
    if (auto* ragdoll = soldier->GetComponentInParent<RagDollDeactivator>())
      ragdoll->ReviveZombie();
    if (mc->_thisBaseOffsetManager) mc->_thisBaseOffsetManager->SetShadow(true);
  }
}

void GameModeManager::GameFinished() {
  if (GameMode == Constants::GameModeCampaign) {
    for (auto& opponent : OpponentsTeam)
      if (MonsterController* mc = SoldierOf(opponent)) {
        // Coroutines are stopped first, so no pending action of the soldier fires after its
        // component is switched off.
        mc->StopAllCoroutines();
        // Its agent would walk on without its soldier: the opponents stand still too.
        if (mc->ThisAgent && mc->ThisAgent->isOnNavMesh()) mc->ThisAgent->isStopped = true;
        mc->SetEnabled(false);
      }
    for (std::size_t i = 0; i < PlayersTeam.size(); ++i)
      if (MonsterController* mc = SoldierOf(PlayersTeam[i])) {
        mc->StopAllCoroutines();
        // Index 0 has its coroutines and component stopped like the rest, but its agent is left
        // alone.
        if (i > 0 && mc->ThisAgent && mc->ThisAgent->isOnNavMesh()) mc->ThisAgent->isStopped = true;
        mc->SetEnabled(false);
      }
    StartCoroutine(HideSoldiersAfterCampaign());
    return;
  }
  // A team match hides both teams at once, with no freeze before it. The second loop starts at 1,
  // so the first member of PlayersTeam stays visible.
  for (auto& opponent : OpponentsTeam)
    if (opponent) opponent->SetActive(false);
  for (std::size_t i = 1; i < PlayersTeam.size(); ++i)
    if (PlayersTeam[i]) PlayersTeam[i]->SetActive(false);
}

engine::Coroutine GameModeManager::HideSoldiersAfterCampaign() {
  // Leaves the frozen scene in view for 3 s, the same time a campaign win waits before its result
  // panel appears.
  co_await engine::WaitForSeconds{3.f};
  for (auto& opponent : OpponentsTeam)
    if (opponent) opponent->SetActive(false);
  for (std::size_t i = 1; i < PlayersTeam.size(); ++i)
    if (PlayersTeam[i]) PlayersTeam[i]->SetActive(false);
}
