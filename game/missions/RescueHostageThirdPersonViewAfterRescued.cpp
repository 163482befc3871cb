/*
 * Plays the ending of a won hostage level as one coroutine. CutScene first marks the match
 * finished and won and takes the controls away, then fades to black. Behind the black image it
 * hides the soldiers, puts the figure and the living hostages on the spots held by
 * RescueHostageThirdPersonPositions, and swaps cameras. It then fades back and reports the win to
 * GameFinishedManager. Scene references are tested before use, so a scene lacking a piece skips
 * that step.
 */
#include "missions/RescueHostageThirdPersonViewAfterRescued.h"

#include <algorithm>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PointerImageManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "missions/RescueHostageThirdPersonPositions.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<RescueHostageThirdPersonViewAfterRescued>
    RescueHostageThirdPersonViewAfterRescued::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { RescueHostageThirdPersonViewAfterRescued::Instance = nullptr; });

// Leaves the active state of g alone, so the caller must activate it where needed.
void MoveTo(engine::GameObject* g, const engine::Ref<engine::GameObject>& spot) {
  if (g && spot)
    g->transform()->SetPositionAndRotation(spot->transform()->position(),
                                           spot->transform()->rotation());
}
}  // namespace

RescueHostageThirdPersonViewAfterRescued* RescueHostageThirdPersonViewAfterRescued::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<RescueHostageThirdPersonViewAfterRescued>();
  return Instance.get();
}

void RescueHostageThirdPersonViewAfterRescued::Start() {
  Instance = this;
}

void RescueHostageThirdPersonViewAfterRescued::ShowThirdPersonView() {
  // Each call starts another cut-scene. The rescue point raises its GameFinished flag before
  // calling, which keeps it from asking twice.
  ++CutScenesStarted;
  StartCoroutine(CutScene());
}

void RescueHostageThirdPersonViewAfterRescued::SetBlackAlpha(float alpha) {
  if (!BlackOutImage) return;
  // The fade back starts from an i that has passed kFade, so alpha can exceed 1 before the clamp:
  // 1.12 / 1.1 is about 1.02.
  BlackOutImage->color = {0.f, 0.f, 0.f, std::clamp(alpha, 0.f, 1.f)};
}

engine::Coroutine RescueHostageThirdPersonViewAfterRescued::CutScene() {
  co_await engine::NextFrame{};
  GameManager* match = GameManager::GetInstance();
  if (match) match->IsGameFinished = true;
  GameManager::IsGameWon = true;
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->_isScreenDragable = false;
    touch->SetPlayerMovable(false);
  }
  if (auto* crosshair = engine::FindObjectOfType<PointerImageManager>())
    crosshair->SetPointerImage(false);
  if (match && match->ControlButtonsObject) match->ControlButtonsObject->SetActive(false);
  float i = 0.f;
  // Cleared before the image is activated, so it cannot flash at an earlier alpha.
  SetBlackAlpha(0.f);
  if (BlackOutImage) BlackOutImage->gameObject()->SetActive(true);
  // The value of i is kept after this loop; the fade back counts it down again, so both fades last
  // about as long.
  while (i < kFade) {
    SetBlackAlpha(i / kFade);
    i += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  SetBlackAlpha(1.f);

  // Iterates over a copy, so a change to AllPlayersList while soldiers are deactivated cannot
  // invalidate the loop.
  if (match)
    for (auto& soldier : std::vector<engine::Ref<MonsterController>>(match->AllPlayersList))
      if (soldier) soldier->gameObject()->SetActive(false);
  auto* places = RescueHostageThirdPersonPositions::GetInstance();
  if (places && ThirdPersonCamera) MoveTo(ThirdPersonCamera->gameObject(), places->CameraTransform);
  if (places) MoveTo(ThirdPersonSoldier.get(), places->ThirdPersonSoldiersTransform);
  if (ThirdPersonSoldier) ThirdPersonSoldier->SetActive(true);

  auto* level = RescueHostessLevel::GetInstance();
  // Copied because the loop suspends for a frame per hostage, and the level's list may change
  // meanwhile.
  const auto hostages = level ? level->AllHostages : std::vector<engine::Ref<HostessController>>{};
  for (std::size_t j = 0; j < hostages.size(); ++j) {
    if (!hostages[j]) continue;
    // The agent is switched off a frame before the move, so that navigation no longer steers the
    // hostage when it is placed. The hostage is tested again after the wait.
    if (auto* agent = hostages[j]->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    co_await engine::NextFrame{};
    // A scene with fewer spots than hostages leaves the rest where they stand.
    if (hostages[j] && !hostages[j]->IsDead && places && j < places->HostagesPositions.size())
      MoveTo(hostages[j]->gameObject(), places->HostagesPositions[j]);
  }

  if (MainCamera) MainCamera->SetEnabled(false);
  if (ThirdPersonCamera) {
    ThirdPersonCamera->SetEnabled(true);
    if (ThirdPersonSoldier) ThirdPersonCamera->transform()->LookAt(ThirdPersonSoldier->transform());
    ThirdPersonCamera->gameObject()->SetActive(true);
  }
  if (MainCanvas) MainCanvas->worldCamera = ThirdPersonCamera;
  // Alpha is still 1 here, so this wait passes in black; the picture returns in the loop below.
  co_await engine::WaitForSeconds{kView};
  while (i > 0.f) {
    SetBlackAlpha(i / kFade);
    i -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  SetBlackAlpha(0.f);
  co_await engine::WaitForSecondsRealtime{kBeforeWin};
  if (SuccessfulText) SuccessfulText->SetActive(true);
  if (auto* finish = GameFinishedManager::GetInstance()) finish->LevelCompleted();
  // The win has already been reported; the message stays up for this time alongside it.
  co_await engine::WaitForSeconds{kMessage};
  if (SuccessfulText) SuccessfulText->SetActive(false);
}
