/*
 * Declares the shared decal pool: callers fetch it with GetInstance and report hits to ShowDecal,
 * once Start has filled it.
 */
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

// The bullet holes: ten decals reused oldest first, each turned to face the user.
class DecalsManager : public engine::Component {
 public:
  static constexpr int kDecals = 10;

  static engine::Ref<DecalsManager> Instance;
  static DecalsManager* GetInstance();

  engine::Prefab CementDecalParticle;
  // The front is the next decal to reuse, the back the one taken last.
  std::vector<engine::Ref<engine::GameObject>> DecalsList;
  engine::Ref<engine::GameObject> _transformToLookAt;
  engine::Ref<engine::GameObject> _instantiatedObj;

  // The normal has no effect, since decals face the player and not the surface.
  void ShowDecal(std::string_view tag, glm::vec3 position, glm::vec3 normal);
  void ShowDecal(std::string_view tag, glm::vec3 position);

  void Start() override;
};
