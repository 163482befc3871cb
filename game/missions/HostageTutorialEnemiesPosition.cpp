/*
 * Spawns the tutorial's lone enemy at its marked spot, then activates it after a short delay. The
 * prefab comes from HostageRescueTutorial and the place from this component, so without either one
 * nothing is spawned.
 */
#include "missions/HostageTutorialEnemiesPosition.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "missions/HostageRescueTutorial.h"

engine::Ref<HostageTutorialEnemiesPosition> HostageTutorialEnemiesPosition::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HostageTutorialEnemiesPosition::Instance = nullptr; });

// Real seconds, as the drag guide may hold the game meanwhile.
constexpr float kEnemyDelay = 0.5f;

void EnableAgent(engine::GameObject& g) {
  if (auto* agent = g.GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(true);
}
}  // namespace

HostageTutorialEnemiesPosition* HostageTutorialEnemiesPosition::GetInstance() {
  return engine::CachedInstance(Instance);
}

void HostageTutorialEnemiesPosition::Start() {
  // Set before the early returns, so GetInstance can hand out the markers even when no enemy is
  // spawned.
  Instance = this;
  if (!HostageRescueTutorial::IsTutorialLevel() || !Enemy1Transform) return;
  auto* tutorial = HostageRescueTutorial::GetInstance();
  if (!tutorial || !tutorial->EnemySoldier) return;
  engine::Transform* spot = Enemy1Transform->transform();
  engine::GameObject* enemy =
      engine::Instantiate(tutorial->EnemySoldier, spot->position(), spot->rotation());
  EnableAgent(*enemy);
  _enemy = enemy;
  StartCoroutine(ActivateEnemy());
}

engine::Coroutine HostageTutorialEnemiesPosition::ActivateEnemy() {
  co_await engine::WaitForSecondsRealtime{kEnemyDelay};
  // Tested again because the reference may have become empty during the wait.
  if (!_enemy) co_return;
  _enemy->SetActive(true);
  // Enabled a second time in case the agent was switched off since the spawn.
  EnableAgent(*_enemy);
}
