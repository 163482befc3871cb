/*
 * Starts a tent's burn view the first time the player walks into its trigger: plays a sound, takes
 * the controls away, hands the view its three transforms and hides the pointer.
 */
#include "missions/FireModePositionGuide.h"

#include "combat/JoyStickTouchManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"
#include "missions/FireModeShowThirdPerson.h"
#include "missions/ShowDistanceAndDirection.h"

void FireModePositionGuide::OnTriggerEnter(engine::Collider* other) {
  // The latch is set once and not cleared here, so stepping in again does nothing.
  if (_soldierEntered || !other || !other->gameObject()->CompareTag(Constants::PlayersTag)) return;
  _soldierEntered = true;
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  _player = other->gameObject();
  if (GameManager* match = GameManager::GetInstance(); match && match->ControlButtonsObject)
    match->ControlButtonsObject->SetActive(false);
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetPlayerMovable(false);
    touch->ResetTheJoystickAndViewDrag();
    touch->_isScreenDragable = false;
  }
  // This circle's own transform marks where the soldier figure will stand, and its object is what
  // the view hides afterwards.
  if (auto* view = FireModeShowThirdPerson::GetInstance())
    view->ShowThirdPerson(TentTransform.get(), transform(), CameraTransform.get(), gameObject());
  if (auto* pointer = ShowDistanceAndDirection::GetInstance())
    pointer->ShowDistanceAndDirectionObject(false);
}
