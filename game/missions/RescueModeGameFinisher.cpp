/*
 * Decides the win of the rescue mission at a trigger volume. FindHostages stores the three hostage
 * controllers once the level exists. While the player stands in the trigger after the guard's
 * death, OnTriggerStay shows the waiting text until HasAllHostagesArrived holds, then raises
 * GameFinished and starts the cut-scene. The mission's Failure raises the same static flag, so
 * either outcome closes the trigger.
 */
#include "missions/RescueModeGameFinisher.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/RescueHostageThirdPersonViewAfterRescued.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<RescueModeGameFinisher> RescueModeGameFinisher::Instance;
bool RescueModeGameFinisher::GameFinished = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RescueModeGameFinisher::Instance = nullptr;
  RescueModeGameFinisher::GameFinished = false;
});

bool IsPlayer(const engine::Collider* other) {
  return other && other->gameObject()->tag() == "Player";
}

void ShowWaitingText(bool show) {
  if (auto* hud = UIManagerGameplay::GetInstance(); hud && hud->WaitingForHostagesText)
    hud->WaitingForHostagesText->gameObject()->SetActive(show);
}

void ShowHostagePointer(bool show) {
  auto* level = RescueHostessLevel::GetInstance();
  if (!level) return;
  if (level->DistanceAndDirectionShower) level->DistanceAndDirectionShower->SetActive(show);
  if (level->DirectionShowerArrow3D) level->DirectionShowerArrow3D->SetActive(show);
}
}  // namespace

RescueModeGameFinisher* RescueModeGameFinisher::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<RescueModeGameFinisher>();
  return Instance.get();
}

void RescueModeGameFinisher::OnEnable() {
  // The flag is static and outlives the scene, so without this a replay would begin already
  // decided.
  GameFinished = false;
}

void RescueModeGameFinisher::Start() {
  StartCoroutine(FindHostages());
}

engine::Coroutine RescueModeGameFinisher::FindHostages() {
  while (!RescueHostessLevel::GetInstance()) co_await engine::NextFrame{};
  // Reads Hostess1 to Hostess3 and not AllHostages, because the level may be found before its
  // Start has filled that list.
  RescueHostessLevel* level = RescueHostessLevel::GetInstance();
  auto controller = [](const engine::Ref<engine::GameObject>& g) {
    return g ? g->GetComponent<HostessController>() : nullptr;
  };
  h1 = controller(level->Hostess1);
  h2 = controller(level->Hostess2);
  h3 = controller(level->Hostess3);
}

bool RescueModeGameFinisher::HasAllHostagesArrived() const {
  auto* level = RescueHostessLevel::GetInstance();
  if (level && level->TotalDeadHostages > 1) return false;
  GameManager* match = GameManager::GetInstance();
  if (!match || !match->Player) return false;
  const glm::vec3 user = match->Player->transform()->position();
  for (const auto* h : {&h1, &h2, &h3}) {
    // The dead are skipped, so with h2 dead only h1 and h3 are measured.
    if (!*h || (*h)->IsDead) continue;
    // The limit is exclusive: 3.4 m counts as arrived, exactly 3.5 m does not.
    if (engine::Vector3::Distance((*h)->transform()->position(), user) >= kArrived) return false;
  }
  return true;
}

void RescueModeGameFinisher::OnTriggerStay(engine::Collider* other) {
  if (!GuardKilled || GameFinished || !IsPlayer(other)) return;
  ShowWaitingText(true);
  ShowHostagePointer(false);
  if (!HasAllHostagesArrived()) return;
  ShowWaitingText(false);
  // Raised before the cut-scene starts, because this callback repeats while the player stays
  // inside.
  GameFinished = true;
  if (auto* view = RescueHostageThirdPersonViewAfterRescued::GetInstance())
    view->ShowThirdPersonView();
}

// Reverses the display changes of OnTriggerStay when the player walks off before the hostages have
// arrived.
void RescueModeGameFinisher::OnTriggerExit(engine::Collider* other) {
  if (!IsPlayer(other)) return;
  ShowWaitingText(false);
  ShowHostagePointer(true);
}
