/*
 * Fills in one kill notice, tints its background by side and restarts the countdown that hides it
 * again.
 */
#include "combat/WhoKillsWhomManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void WhoKillsWhomManager::DisplayKillsStats(const std::string& killer,
                                            const std::string& deadSoldier, bool isOpponentDead) {
  if (Killer) Killer->text = killer;
  if (DeadSoldier) DeadSoldier->text = deadSoldier;
  if (BGImage) {
    engine::Color32 c = isOpponentDead ? BlueColor : RedColor;
    // Colour32 channels run from 0 to 255 and the image wants 0 to 1, so the alpha of 150 becomes
    // about 0.59.
    BGImage->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, kBackgroundAlpha / 255.f};
  }
  // The earlier countdown is stopped first; left running, it would hide this notice before its
  // full time is up.
  StopCoroutine(_closingCoroutene);
  _closingCoroutene = StartCoroutine(SetFalse());
}

engine::Coroutine WhoKillsWhomManager::SetFalse() {
  co_await engine::WaitForSeconds{kShowSeconds};
  gameObject()->SetActive(false);
}
