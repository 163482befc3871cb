/*
 * Shoot casts a ray from the main camera through a screen point, and the spot it hits becomes the
 * aim for both the gun and a newly made projectile. Start must have stored the gun's local
 * position by then, because every completed shot restarts a coroutine that puts the gun back
 * there.
 */
#include "combat/ShootingScript.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"

engine::Ref<ShootingScript> ShootingScript::Instance;
bool ShootingScript::ToShoot = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  ShootingScript::Instance = nullptr;
  ShootingScript::ToShoot = false;
});
constexpr float kRange = 500.f;
}  // namespace

ShootingScript* ShootingScript::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ShootingScript>();
  return Instance.get();
}

void ShootingScript::Start() {
  if (Gun) _gunIntLocalPosition = Gun->transform()->localPosition();
}

void ShootingScript::Shoot(float x, float y) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // A ray that meets nothing within range ends the shot before the gun, the effects or a
  // projectile are touched.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({x, y, 0.f}), hit, kRange)) return;
  if (currentProjectile < 0 || currentProjectile >= static_cast<int>(projectiles.size())) return;

  if (Gun) Gun->transform()->LookAt(hit.point);
  const glm::vec3 from = spawnPosition ? spawnPosition->transform()->position() : glm::vec3(0.f);
  const glm::quat turn =
      spawnPosition ? spawnPosition->transform()->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
  engine::GameObject* projectile =
      engine::Instantiate(projectiles[static_cast<std::size_t>(currentProjectile)], from, turn);
  if (projectile) {
    projectile->SetActive(true);
    // Facing the hit point from its own spawn position makes the projectile's forward the
    // direction of the force below.
    projectile->transform()->LookAt(hit.point);
    if (auto* body = projectile->GetComponent<engine::Rigidbody>())
      body->AddForce(projectile->transform()->forward() * speed);
  }
  if (GunTipParticle) GunTipParticle->Play();
  if (Gun) {
    if (auto* animator = Gun->GetComponent<engine::Animator>())
      animator->Play(AnimationName, -1, 0.f);
  }
  if (GunFire) GunFire->Play();
  // A new shot cancels the pending reset: firing again after 0.3 s resets the gun at 0.8 s, not at
  // 0.5 s.
  StopCoroutine(RestoreGunPos);
  RestoreGunPos = StartCoroutine(GunRestoreToPos());
}

engine::Coroutine ShootingScript::GunRestoreToPos() {
  co_await engine::WaitForSeconds{0.5f};
  if (!Gun) co_return;
  Gun->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  Gun->transform()->SetLocalPosition(_gunIntLocalPosition);
}
