/*
 * Fades a canvas group in or out with a coroutine. Show and Hide stop the running fade before
 * starting their own, and the new one goes on from the current alpha, so turning back halfway
 * causes no jump.
 */
#include "frontend/DetailsHiderDuringRotation.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

engine::Ref<DetailsHiderDuringRotation> DetailsHiderDuringRotation::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DetailsHiderDuringRotation::Instance = nullptr; });
}

DetailsHiderDuringRotation* DetailsHiderDuringRotation::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<DetailsHiderDuringRotation>();
  return Instance.get();
}

void DetailsHiderDuringRotation::Show() {
  if (_fade) StopCoroutine(_fade);
  _fade = StartCoroutine(Fade(true));
}

void DetailsHiderDuringRotation::Hide() {
  if (_fade) StopCoroutine(_fade);
  _fade = StartCoroutine(Fade(false));
}

engine::Coroutine DetailsHiderDuringRotation::Fade(bool in) {
  if (!ArsenalCanvasGroup) co_return;
  // Switched before the first step, so the details take no input while they fade out.
  ArsenalCanvasGroup->interactable = in;
  // The group is tested again after each wait, since it may be gone by then.
  while (ArsenalCanvasGroup &&
         (in ? ArsenalCanvasGroup->alpha < 1.f : ArsenalCanvasGroup->alpha > 0.f)) {
    // At 0.02 seconds a frame, fading in adds 0.06, so a full fade takes 17 steps and the clamp
    // ends it at exactly 1.
    const float step = (in ? kFadeInPerSecond : -kFadeOutPerSecond) * engine::Time::deltaTime;
    ArsenalCanvasGroup->alpha = std::clamp(ArsenalCanvasGroup->alpha + step, 0.f, 1.f);
    co_await engine::NextFrame{};
  }
  _fade = {};
}
