/*
 * Builds the impact effects once in Start, so that a hit reuses objects instead of creating them.
 * FillPool makes the inactive decals of each surface under a holder object, and WorkingCopy makes
 * one particle system per hit effect. NextKitDecal picks a pool by tag and lets Next walk round
 * it, so the oldest decal handed out is the one taken again.
 */
#include "combat/HitFXManager.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/ParticleSystem.h"

namespace Ostrel {

engine::Ref<HitFXManager> HitFXManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { HitFXManager::Instance = nullptr; });

void FillPool(const engine::Prefab& decal, int size, const std::string& holderName,
              std::vector<engine::Ref<engine::GameObject>>& pool) {
  // A missing prefab or a size of zero or less leaves the pool empty, and Next then answers null.
  if (!decal || size <= 0) return;
  engine::GameObject* holder = engine::GameObject::Create(holderName);
  pool.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    engine::GameObject* copy = engine::Instantiate(decal, holder->transform());
    copy->SetActive(false);
    pool.emplace_back(copy);
  }
}

void WorkingCopy(const engine::Prefab& fx, engine::Ref<engine::ParticleSystem>& into) {
  // A reference that is already filled is kept, so no second copy is made for it.
  if (!fx || into) return;
  engine::GameObject* copy = engine::Instantiate(fx);
  into = copy->GetComponentInChildren<engine::ParticleSystem>(true);
}

engine::GameObject* Next(std::vector<engine::Ref<engine::GameObject>>& pool, int& index) {
  if (pool.empty()) return nullptr;
  // An index set from outside the pool's range goes back to 0 before it is used as a subscript.
  if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
  engine::GameObject* decal = pool[static_cast<std::size_t>(index)].get();
  // With three decals, index 2 hands out the last one and wraps to 0.
  index = (index + 1) % static_cast<int>(pool.size());
  return decal;
}
}  // namespace

HitFXManager* HitFXManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void HitFXManager::Start() {
  FillPool(concreteDecal, decalsPoolSizeForEachType, "decalsPool_concrete", concreteDecal_pool);
  FillPool(woodDecal, decalsPoolSizeForEachType, "decalsPool_wood", woodDecal_pool);
  FillPool(dirtDecal, decalsPoolSizeForEachType, "decalsPool_dirt", dirtDecal_pool);
  FillPool(metalDecal, decalsPoolSizeForEachType, "decalsPool_metal", metalDecal_pool);
  WorkingCopy(concreteHitFX, objConcreteHitFX);
  WorkingCopy(woodHitFX, objWoodHitFX);
  WorkingCopy(dirtHitFX, objDirtHitFX);
  WorkingCopy(metalHitFX, objMetalHitFX);
  WorkingCopy(bloodHitFX, objBloodHitFX);
}

engine::GameObject* HitFXManager::NextKitDecal(std::string_view tag) {
  if (tag == Constants::WOOD) return Next(woodDecal_pool, woodDecalIndex);
  if (tag == "Dirt") return Next(dirtDecal_pool, dirtDecalIndex);
  if (tag == Constants::METAL) return Next(metalDecal_pool, metalDecalIndex);
  // Any tag not matched above, an empty one included, falls through to concrete. The decal comes
  // back as it is, so a new one is still inactive and the caller has to place and show it.
  return Next(concreteDecal_pool, concreteDecalIndex);
}

}  // namespace Ostrel
