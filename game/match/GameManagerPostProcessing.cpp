/*
 * Switches the effect under the current gun to its opposite state; without a gun or an effect,
 * nothing changes.
 */
#include "engine/core/GameObject.h"
#include "match/GameManager.h"
#include "match/MobilePostProcessing.h"

void GameManager::EnableOrDisablePostProcessing() {
  if (!CurrentWeaponGameObject) return;
  auto* effect = CurrentWeaponGameObject->GetComponentInChildren<MobilePostProcessing>(true);
  if (effect) effect->SetEnabled(!effect->enabled());
}
