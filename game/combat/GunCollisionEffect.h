#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The one-particle bursts where a bullet meets metal, a wall or the ground, wood, or a soldier.
class GunCollisionEffect : public engine::Component {
 public:
  static engine::Ref<GunCollisionEffect> _instance;
  static GunCollisionEffect* GetInstance();

  engine::Ref<engine::ParticleSystem> MetalParticle, WallAndGroundParticle, WoodParticle;

  // "BLOOD" bursts on `enemy`, "Metal" the metal burst, anything else the wall-and-ground one.
  void CollisionDetected(std::string_view type, glm::vec3 position, engine::GameObject* bullet,
                         engine::GameObject* enemy);
  void BurstMetal(glm::vec3 position, engine::GameObject* bullet);
  void BurstCement(glm::vec3 position, engine::GameObject* bullet);
  void BurstBlood(glm::vec3 position, engine::GameObject* bullet, engine::GameObject* enemy);
  void BurstWood(glm::vec3 position, engine::GameObject* bullet);
  void ChangeTime();
};
