/*
 * Hands out bullets and muzzle flashes again once they are inactive, and makes a new one only when
 * none is free. The active state is the only mark of use, so a caller must switch on what it
 * receives before asking again, or it may get the same object twice. Flashes carry an end time and
 * need Tick to be called regularly to be hidden.
 */
#include "combat/BotShotPool.h"

#include <algorithm>

#include "combat/OponentsBullet.h"
#include "engine/Engine.h"

engine::GameObject* BotShotPool::TakeBullet(const engine::Prefab& bullet) {
  if (!bullet) return nullptr;
  // Objects taken down with their scene leave the pool.
  std::erase_if(_bullets, [](const engine::Ref<engine::GameObject>& b) { return !b; });
  // A free bullet is taken without comparing its prefab, so one pool has to be used with one kind
  // of bullet.
  for (auto& b : _bullets)
    if (!b->activeSelf()) {
      if (auto* flight = b->GetComponent<OponentsBullet>()) flight->Reuse();
      return b.get();
    }
  engine::GameObject* made = engine::Instantiate(bullet);
  if (!made) return nullptr;
  made->SetActive(false);
  if (auto* flight = made->GetComponent<OponentsBullet>()) flight->Pooled = true;
  _bullets.emplace_back(made);
  return made;
}

engine::GameObject* BotShotPool::ShowFlash(const engine::Prefab& flash, engine::GameObject* gunTip,
                                           float life) {
  if (!flash || !gunTip) return nullptr;
  std::erase_if(_flashes, [](const Flash& f) { return !f.object; });
  engine::GameObject* shown = nullptr;
  double until = engine::Time::timeExact + life;
  // A flash is reused only under the gun tip it was made for; another gun tip gets its own. Its
  // end time is renewed here, or Tick would hide it by the time of its last showing.
  for (Flash& f : _flashes)
    if (!f.object->activeSelf() && f.object->transform()->parent() == gunTip->transform()) {
      shown = f.object.get();
      f.until = until;
      break;
    }
  if (!shown) {
    shown = engine::Instantiate(flash, gunTip->transform());
    if (!shown) return nullptr;
    _flashes.push_back({shown, until});
  }
  shown->transform()->SetLocalPosition(glm::vec3(0.f));
  return shown;
}

void BotShotPool::Tick() {
  // The small slack keeps rounding from holding a flash for an extra frame: shown at 10.0 for 0.4
  // seconds, it ends at 10.4 even if the clock reads a hair less.
  for (Flash& f : _flashes)
    if (f.object && f.object->activeSelf() && engine::Time::timeExact + 1e-7 >= f.until)
      f.object->SetActive(false);
}
