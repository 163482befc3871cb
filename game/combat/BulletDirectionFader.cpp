/*
 * Each enable starts a countdown from 100 in steps of 5, one step per frame, then deactivates the
 * object.
 */
#include "combat/BulletDirectionFader.h"

#include "engine/core/GameObject.h"

void BulletDirectionFader::OnEnable() {
  StartCoroutine(Fade());
}

engine::Coroutine BulletDirectionFader::Fade() {
  for (int left = 100; left > 0; left -= 5) co_await engine::NextFrame{};
  gameObject()->SetActive(false);
}
