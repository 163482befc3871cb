/*
 * Creates a fixed set of decals once and moves them from hit to hit. The list order is the order
 * of use: ShowDecal takes the front entry and rotates it to the back. A helper object is placed at
 * the hit and turned to the player, and the decal copies its rotation. Start must have run, as
 * ShowDecal does nothing without that helper.
 */
#include "combat/DecalsManager.h"

#include <algorithm>

#include "combat/DecalDestroyer.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "match/GameManager.h"

engine::Ref<DecalsManager> DecalsManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { DecalsManager::Instance = nullptr; });
}  // namespace

DecalsManager* DecalsManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<DecalsManager>();
  return Instance.get();
}

void DecalsManager::Start() {
  _transformToLookAt = engine::GameObject::Create("DecalAim");
  if (!CementDecalParticle) return;
  DecalsList.reserve(kDecals);
  for (int i = 0; i < kDecals; ++i) {
    engine::GameObject* decal = engine::Instantiate(CementDecalParticle);
    // A prefab that brings its own DecalDestroyer keeps the lifeTime set on it.
    if (!decal->GetComponent<DecalDestroyer>()) decal->AddComponent<DecalDestroyer>();
    decal->SetActive(false);
    DecalsList.emplace_back(decal);
  }
}

void DecalsManager::ShowDecal(std::string_view tag, glm::vec3 position, glm::vec3 /*normal*/) {
  ShowDecal(tag, position);
}

void DecalsManager::ShowDecal(std::string_view tag, glm::vec3 position) {
  if (!_transformToLookAt) return;
  engine::Transform* aim = _transformToLookAt->transform();
  aim->SetPosition(position);
  GameManager* game = GameManager::GetInstance();
  if (game && game->Player) aim->LookAt(game->Player->transform());
  // The helper has already been moved, so an Explosive hit updates the aim even though it leaves
  // no hole.
  if (tag == Constants::Explosive || DecalsList.empty()) return;
  engine::Ref<engine::GameObject> decal = DecalsList.front();
  // With A, B, C in the list the order becomes B, C, A, so A returns only after the other two.
  std::rotate(DecalsList.begin(), DecalsList.begin() + 1, DecalsList.end());
  if (!decal) return;
  // Switched off first so a decal still showing starts its time again.
  decal->SetActive(false);
  decal->transform()->SetPositionAndRotation(position, aim->rotation());
  decal->SetActive(true);
  _instantiatedObj = decal;
}
