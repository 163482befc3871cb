/*
 * Turns the first collision into a single explosion. OnEnable prepares an inactive copy of the
 * effects, and Explode moves that copy to the grenade, reports the position to the match and
 * schedules both objects for removal. _exploded is shared by the contact and timer paths, so
 * whichever comes first wins.
 */
#include "combat/Grenade.h"

#include <string>

#include "core/Debugger.h"
#include "engine/Engine.h"
#include "engine/physics/Collision.h"
#include "match/GameManager.h"

namespace Ostrel {

void Grenade::OnEnable() {
  // One copy per grenade, however often it is shown again.
  if (effects_temp || !explosionEffects) return;
  effects_temp = engine::Instantiate(explosionEffects);
  effects_temp->SetActive(false);
}

void Grenade::OnCollisionEnter(const engine::Collision& collision) {
  if (_exploded) return;
  engine::GameObject* other = collision.gameObject();
  Debugger::Log("grenade collided at: " + (other ? other->name() : std::string()));
  Explode();
}

engine::Coroutine Grenade::Timer() {
  co_await engine::WaitForSeconds{explosionTimer};
  engine::Log::Info("Coroutine ended");
  if (!_exploded) Explode();
}

void Grenade::Explode() {
  // Set before anything else because the grenade stays in the scene for 2 s more and may touch
  // other things in that time.
  _exploded = true;
  engine::Transform* at = transform();
  if (effects_temp) {
    effects_temp->transform()->SetPositionAndRotation(at->position(), at->rotation());
    engine::Destroy(effects_temp.get(), kEffectsLifetime);
  }
  if (GameManager* game = GameManager::GetInstance()) game->Explosion(at->position(), true);
  engine::Destroy(gameObject(), kLifetimeAfterBurst);
}

}  // namespace Ostrel
