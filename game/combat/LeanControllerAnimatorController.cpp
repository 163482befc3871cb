/*
 * Plays the pose's clip as a one-shot on the object's own audio source. The method table exposes
 * the method under a text name, which has to stay equal to the one the animation uses.
 */
#include "combat/LeanControllerAnimatorController.h"

#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"

const engine::MethodTable* LeanControllerAnimatorController::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "PlaySitAndStandSound", &LeanControllerAnimatorController::PlaySitAndStandSound);
  return &table;
}

void LeanControllerAnimatorController::Start() {
  _thisAudioSource = GetComponent<engine::AudioSource>();
}

void LeanControllerAnimatorController::PlaySitAndStandSound() {
  if (_thisAudioSource && SitAndStandSound) _thisAudioSource->PlayOneShot(SitAndStandSound);
}
