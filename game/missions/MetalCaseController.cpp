/*
 * Starts the gate's animation, sound and loading display at once, then lets the hostages walk
 * three seconds later. OpenCase leaves the delayed part to the Release coroutine, which sets
 * StartMoving on each hostage in RescueHostessLevel's list and tells the distance display that
 * they are found. The ending depends on the level record: a first level of its type goes on in the
 * tutorial, otherwise the player gets movement and the pointer back here.
 */
#include "missions/MetalCaseController.h"

#include "combat/JoyStickTouchManager.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "match/LevelDesigner.h"
#include "match/LoadingAnimatinManager.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostessModeShowDistance.h"
#include "missions/HostessPositionsList.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<MetalCaseController> MetalCaseController::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MetalCaseController::Instance = nullptr; });
}  // namespace

MetalCaseController* MetalCaseController::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<MetalCaseController>();
  return Instance.get();
}

void MetalCaseController::OnEnable() {
  Instance = this;
}

void MetalCaseController::Start() {
  // OpenCase tests both components for null, so a gate lacking either one still frees the
  // hostages.
  _animator = GetComponent<engine::Animator>();
  _audioSource = GetComponent<engine::AudioSource>();
}

void MetalCaseController::OpenCase() {
  if (_animator) _animator->Play("Case Open");
  if (_audioSource) _audioSource->Play();
  if (auto* loading = LoadingAnimatinManager::Instance.get())
    loading->ShowLoadingObject(2.f, "Opening prison gate");
  StartCoroutine(Release());
}

engine::Coroutine MetalCaseController::Release() {
  co_await engine::WaitForSeconds{2.f};
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySoundClip(audio->FollowMe);
  // With the two seconds above, the hostages start three seconds after OpenCase and one second
  // after the FollowMe clip.
  co_await engine::WaitForSeconds{1.f};
  auto* level = RescueHostessLevel::GetInstance();
  if (!level) co_return;
  for (auto& h : level->AllHostages)
    if (h) h->StartMoving = true;
  if (level->_currentPositionList && level->_currentPositionList->GlowObject)
    level->_currentPositionList->GlowObject->SetActive(false);
  // A scene without the pointer still frees the hostages.
  if (auto* pointer = HostessModeShowDistance::GetInstance()) pointer->HostessFound = true;
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  // A missing record takes the else branch, as a later level would.
  if (record && record->IsFirstLevelOfThisType) {
    if (auto* tutorial = level->TutorialScript.get()) {
      tutorial->ShowWayToHelicopter();
      tutorial->StartPrisonGateOpened();
    }
  } else {
    if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetPlayerMovable(true);
    if (level->DistanceAndDirectionShower) level->DistanceAndDirectionShower->SetActive(true);
  }
}
