#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Ostrel {

// The shared impact effects of the scene: one working copy of each hit effect, reused for
// every hit, and the kit's decal pools per surface.
class HitFXManager : public engine::Component {
 public:
  static engine::Ref<HitFXManager> Instance;
  static HitFXManager* GetInstance();

  engine::Prefab concreteHitFX, woodHitFX, dirtHitFX, metalHitFX, bloodHitFX;
  engine::Ref<engine::ParticleSystem> objConcreteHitFX, objWoodHitFX, objDirtHitFX, objMetalHitFX,
      objBloodHitFX;
  std::shared_ptr<engine::AudioClip> impactSound;
  std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;
  int decalsPoolSizeForEachType = 0;
  engine::Prefab concreteDecal, woodDecal, dirtDecal, metalDecal;
  std::vector<engine::Ref<engine::GameObject>> concreteDecal_pool, woodDecal_pool, dirtDecal_pool,
      metalDecal_pool;
  // The next decal of each kit pool.
  int concreteDecalIndex = 0, woodDecalIndex = 0, dirtDecalIndex = 0, metalDecalIndex = 0;

  // The next decal of the pool for a hit tag ("Wood", "Dirt", "Metal", else concrete), the
  // pool's index moved on with wrap-around; null when that pool is empty.
  engine::GameObject* NextKitDecal(std::string_view tag);

  void Start() override;
};

}  // namespace Ostrel
