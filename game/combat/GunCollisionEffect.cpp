/*
 * Emits one particle where a bullet lands. CollisionDetected chooses the burst from the surface
 * name; wood is not among its choices and needs a direct call to BurstWood. Metal, wall and wood
 * each reuse one particle system that is moved to the hit, while blood comes from a system found
 * through the enemy struck.
 */
#include "combat/GunCollisionEffect.h"

#include "combat/EnemyParticleGetter.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/ParticleSystem.h"

engine::Ref<GunCollisionEffect> GunCollisionEffect::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GunCollisionEffect::_instance = nullptr; });

// Negates each Euler angle: (10, 90, 0) becomes (-10, -90, 0). Without a bullet the result is
// zero.
glm::vec3 BackTurn(engine::GameObject* bullet) {
  return bullet ? -bullet->transform()->eulerAngles() : glm::vec3(0.f);
}
}  // namespace

GunCollisionEffect* GunCollisionEffect::GetInstance() {
  // A failed search leaves the reference null, so the next call searches again.
  if (!_instance) _instance = engine::FindObjectOfType<GunCollisionEffect>();
  return _instance.get();
}

void GunCollisionEffect::CollisionDetected(std::string_view type, glm::vec3 position,
                                           engine::GameObject* bullet, engine::GameObject* enemy) {
  if (type == Constants::BLOOD)
    BurstBlood(position, bullet, enemy);
  else if (type == Constants::METAL)
    BurstMetal(position, bullet);
  else
    BurstCement(position, bullet);
}

void GunCollisionEffect::BurstMetal(glm::vec3 position, engine::GameObject* bullet) {
  if (!MetalParticle) return;
  engine::Transform* t = MetalParticle->transform();
  // The shared system must be turned and placed before Emit, or the particle would start from the
  // previous hit.
  t->SetEulerAngles(BackTurn(bullet));
  t->SetPosition(position);
  MetalParticle->Emit(1);
}

void GunCollisionEffect::BurstCement(glm::vec3 position, engine::GameObject* bullet) {
  if (!WallAndGroundParticle) return;
  engine::Transform* t = WallAndGroundParticle->transform();
  t->SetPosition(position);
  t->SetEulerAngles(BackTurn(bullet));
  WallAndGroundParticle->Emit(1);
}

void GunCollisionEffect::BurstBlood(glm::vec3 position, engine::GameObject* bullet,
                                    engine::GameObject* enemy) {
  // No enemy, no getter on it or its parents, or no particle system each means no blood.
  auto* getter = enemy ? enemy->GetComponentInParent<EnemyParticleGetter>() : nullptr;
  engine::ParticleSystem* blood = getter ? getter->GetBloodParticle() : nullptr;
  if (!blood) return;
  engine::Transform* space = blood->transform();
  engine::ParticleSystem::EmitParams params;
  // The enemy's system is not moved, so the world hit point is converted into that system's own
  // space.
  params.position = space->InverseTransformPoint(position);
  params.rotation3D = space->InverseTransformDirection(BackTurn(bullet));
  blood->Emit(params, 1);
}

void GunCollisionEffect::BurstWood(glm::vec3 position, engine::GameObject* bullet) {
  if (!WoodParticle) return;
  engine::Transform* t = WoodParticle->transform();
  // Without a bullet the system keeps the rotation of its last use.
  if (bullet) t->LookAt(bullet->transform());
  t->SetPosition(position);
  WoodParticle->Emit(1);
}

void GunCollisionEffect::ChangeTime() {
  // timeScale is global, so this halts scaled time for the whole game and not just for these
  // bursts.
  engine::Time::timeScale = 0.f;
}
