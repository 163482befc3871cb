/*
 * Reacts to the player reaching the trigger while the tutorial runs: plays a sound, opens the
 * arrow guide and retires the trigger.
 */
#include "missions/HostageTutorialCollider.h"

#include "combat/JoyStickTouchManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AudioSource.h"
#include "missions/HostageRescueTutorial.h"

void HostageTutorialCollider::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->tag() != Constants::PlayersTag) return;
  auto* tutorial = HostageRescueTutorial::GetInstance();
  if (!tutorial || !tutorial->Running()) return;
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  // Movement returns when ArrowGuideOkayPressed closes the panel opened on the next line.
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetPlayerMovable(false);
  tutorial->ShowWayToThePrison();
  if (tutorial->JoystickDragGuide) tutorial->JoystickDragGuide->SetActive(false);
  // Keeps a second arrival from opening the guide again.
  gameObject()->SetActive(false);
}
