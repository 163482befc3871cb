#include "combat/BloodOnCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

void BloodOnCamera::OnEnable() {
  StartCoroutine(Fade());
}

engine::Coroutine BloodOnCamera::Fade() {
  auto* image = GetComponent<engine::Image>();
  if (!image) co_return;
  image->color.a = kStartAlpha;
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    image->color.a -= kFadeStep;
    if (image->color.a <= 0.f) {
      // Hidden, not destroyed: a long fight reuses the same few copies.
      gameObject()->SetActive(false);
      co_return;
    }
  }
}
